#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails unless the C library has the locale named (such as ru_RU.UTF-8); scripts/install-deps.sh --test makes it.
name=$(echo "$1" | sed 's/UTF-8$/utf-\\?8/I; s/\./\\./')
locale -a | grep -qix "$name" && exit 0
echo "locale $1 is missing: run scripts/install-deps.sh --test" >&2
exit 1
