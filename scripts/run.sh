#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Tarnwick and starts it in its program folder (default ~/Tarnwick, or $1).
# The folder is created on the first run and kept; the data preparer NEW.EXE fills what it lacks.
# Installs only what building and running need (scripts/test.sh installs the rest).
set -e
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
FOLDER="${1:-$HOME/Tarnwick}"
"$ROOT/scripts/install-deps.sh"
cd "$ROOT"
cmake --preset app >/dev/null
cmake --build --preset app -j "$(nproc)" --target tarnwick preparer Report
mkdir -p -- "$FOLDER"
cp "$ROOT/build/app/preparer/NEW.EXE" "$FOLDER/NEW.EXE"
ln -sf "$ROOT/build/app/designer/Report.exe" "$FOLDER/Report.exe"
cd -- "$FOLDER"
exec "$ROOT/build/app/app/tarnwick"
