#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-builds Kolvarin.dll for 32-bit Windows and checks that it exports exactly "kolvarin" as a
# __stdcall function removing 24 bytes of arguments, and that a caller imports it by that name.
# Exits 77 (skipped) when the mingw-w64 cross compiler is missing.
set -eu
T=i686-w64-mingw32
command -v $T-g++ >/dev/null 2>&1 || { echo "$T-g++ not found: check skipped"; exit 77; }
SRC=$(cd "$(dirname "$0")/.." && pwd)
BUILD=${1:-$SRC/build/mingw}
fail() { echo "FAIL: $*"; exit 1; }

cmake -S "$SRC/kolvarin" -B "$BUILD" -DCMAKE_TOOLCHAIN_FILE="$SRC/cmake/toolchain-mingw32.cmake" \
  -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$BUILD" >/dev/null
DLL=$BUILD/Kolvarin.dll

exports=$($T-objdump -p "$DLL" | sed -n '/^\[Ordinal\/Name Pointer\] Table/,/^$/p' | awk '/\[ *[0-9]+\]/ {print $NF}')
[ "$exports" = kolvarin ] || fail "export table holds '$exports', not exactly 'kolvarin'"

$T-nm "$BUILD/libKolvarin.dll.a" | grep -q ' T _kolvarin@24$' || fail "import library lacks _kolvarin@24"

rets=$($T-objdump -d --no-show-raw-insn "$DLL" | awk '/<_kolvarin@24>:/ {f = 1; next} f && /^$/ {exit} f && /\tret/')
[ -n "$rets" ] || fail "no return found in kolvarin"
echo "$rets" | grep -qv 'ret *\$0x18' && fail "kolvarin returns without removing 24 bytes: $rets"

# A caller links at load time through the import library and imports "kolvarin" from Kolvarin.dll.
printf '#include "kolvarin/kolvarin.h"\nint main() { char b[1000]; kolvarin(1.5, 4, 2, 2, b); return b[0]; }\n' \
  >"$BUILD/caller.cpp"
$T-g++ -I"$SRC" -o "$BUILD/caller.exe" "$BUILD/caller.cpp" -L"$BUILD" -lKolvarin
imports=$($T-objdump -p "$BUILD/caller.exe" | awk '/DLL Name:/ {dll = $3} dll == "Kolvarin.dll" && NF == 3 && $1 ~ /^[0-9a-f]+$/ {print $3}')
[ "$imports" = kolvarin ] || fail "caller imports '$imports' from Kolvarin.dll"

echo "Kolvarin.dll exports exactly 'kolvarin', __stdcall (ret \$0x18), imported by name"
