#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a C++ source of the tree differs from .clang-format and names the files; format them
# with clang-format -i <file>...
cd "$1" || exit 1
files=$(git ls-files '*.cpp' '*.h' '*.c' 2>/dev/null) ||
  files=$(find . -name build -prune -o \( -name '*.cpp' -o -name '*.h' -o -name '*.c' \) -print)
bad=$(echo "$files" | xargs clang-format --dry-run 2>&1 | sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: warning:.*/\1/p' | sort -u)
if [ -n "$bad" ]; then
  echo "Not formatted (clang-format -i):"
  echo "$bad"
  exit 1
fi
