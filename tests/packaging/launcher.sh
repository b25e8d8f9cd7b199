#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The launcher's options, its exit statuses, and a folder whose name starts with "-".
#   launcher.sh <configured launcher>
LAUNCHER="$1"
fail() { echo "launcher: $*"; exit 1; }
out=$(sh "$LAUNCHER" --help) || fail "--help failed"
echo "$out" | grep -q '^Usage: tarnwick' || fail "--help prints: $out"
[ "$(sh "$LAUNCHER" --version)" = "tarnwick $2" ] || fail "--version prints: $(sh "$LAUNCHER" --version)"
sh "$LAUNCHER" --bogus 2>/dev/null; [ $? -eq 2 ] || fail "an unknown option does not end with 2"
sh "$LAUNCHER" one two 2>/dev/null; [ $? -eq 2 ] || fail "two folders do not end with 2"
HOME=$(mktemp -d)
trap 'rm -rf "$HOME"' EXIT
cd "$HOME" || exit 1
# The programs are not installed beside a launcher in the build tree: the start itself fails, after
# the folder was made.
sh "$LAUNCHER" -- -folder 2>/dev/null && fail "started without its programs"
[ -d ./-folder ] && [ -L ./-folder/Report.exe ] || fail "the folder -folder was not made"
echo "launcher: options, statuses and folder names right"
