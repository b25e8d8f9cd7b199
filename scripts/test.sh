#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Tarnwick in the given preset (default or asan) and runs every test headless.
set -e
PRESET="${1:-default}"
cd "$(dirname "$0")/.."
scripts/install-deps.sh --test
cmake --preset "$PRESET"
cmake --build --preset "$PRESET" -j "$(nproc)"
ctest --preset "$PRESET" -j "$(nproc)"
