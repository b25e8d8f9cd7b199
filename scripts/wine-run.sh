#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a cross-built QtTest suite under Wine with the Qt, Kolvarin and mingw-w64 run-time DLLs and
# Qt's plugins taken from where they were built: ctest's emulator in the windows preset.
set -e
ROOT=$(cd "$(dirname "$0")/.." && pwd)
DEPS=${TARNWICK_WINDOWS_DEPS:-$ROOT/build/windows-deps}
export WINEPREFIX="${WINEPREFIX:-$ROOT/build/windows-wine}"
export WINEDEBUG="${WINEDEBUG:--all}"
# No prompts to install Wine's .NET and browser engine into a new prefix.
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"
# Wine shows the Unix root as drive Z:.
windows() { printf 'Z:%s' "$1" | tr / '\\'; }
gcc=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-libgcc-file-name)")
WINEPATH="$(windows "$DEPS/bin");$(windows "$ROOT/build/windows/kolvarin");$(windows "$gcc")"
export WINEPATH="$WINEPATH;$(windows /usr/x86_64-w64-mingw32/lib)"
QT_PLUGIN_PATH=$(windows "$DEPS/plugins")
export QT_PLUGIN_PATH
# Qt's offscreen platform for Windows never makes a window active, which the suites of windows
# need: given a display, the suites run on the windows platform there.
if [ -n "${DISPLAY:-}" ] && [ "${QT_QPA_PLATFORM:-}" = offscreen ]; then
  export QT_QPA_PLATFORM=windows
fi
# Under Wine a suite's report does not reach a pipe: it goes through a file.
report=$(mktemp)
status=0
wine "$@" -o "$report,txt" || status=$?
cat "$report"
rm -f "$report"
exit $status
