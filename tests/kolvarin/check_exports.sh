#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that the shared library exports exactly one function, "kolvarin".
set -eu
exports=$(nm -D --defined-only "$1" | awk '{print $3}')
[ "$exports" = kolvarin ] || { echo "FAIL: exports are:" $exports | cut -c1-300; exit 1; }
echo "exports exactly kolvarin"
