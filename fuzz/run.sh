#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs every fuzz driver of a build for a bounded time, all at once, seeded from data/ and the test
# fixtures; fails when any of them finds a crash, a sanitizer report, a hang or too much memory.
#   fuzz/run.sh [build-dir] [seconds]        (default: build/asan, 20 s each)
set -e
cd "$(dirname "$0")/.."
BUILD="${1:-build/asan}"
SECONDS_EACH="${2:-20}"
FINDINGS="$BUILD/fuzz/findings"

seeds() {
  case "$1" in
    gridtable) echo data/DIF.ptd data/*.bds tests/gridtable/fixtures ;;
    printform) echo data/*.frd tests/printform/fixtures/form.frd ;;
    template) echo data/Chablons tests/printform/fixtures/short.DEC ;;
    setyp) echo data/setyp.ini ;;
    settebl) echo data/settebl.ini data/settebl2.ini ;;
    bookrecord) echo ;;
    script) echo ;;
    bankexchange) echo tests/bankexchange/golden ;;
    rtf) echo data/help ;;
    ed807) echo tests/refdb/fixtures ;;
    bankdirectory) echo data/BANC3.BAS ;;
    database) echo data/*.bds ;;
    jpeg) echo ;;
    formfile) echo data/*.frd tests/printform/fixtures/form.frd tests/designer/fixtures ;;
  esac
}

# A small quarantine, so that the memory an input adds is the memory it takes.
export ASAN_OPTIONS="detect_leaks=1:allocator_may_return_null=1:quarantine_size_mb=32"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
pids=""
for driver in "$BUILD"/fuzz/fuzz_*; do
  [ -f "$driver" ] && [ -x "$driver" ] || continue
  case "$driver" in *_libfuzzer) continue ;; esac
  name="${driver##*/fuzz_}"
  dict=""
  [ -f "fuzz/dictionaries/$name.dict" ] && dict="--dict=fuzz/dictionaries/$name.dict"
  # Help topics are small files of the program's own, and a document of many megabytes takes the
  # rich text layer longer than any time limit under the sanitizers: no large inputs there.
  large=""
  [ "$name" = rtf ] && large="--max-large-size=262144"
  # shellcheck disable=SC2046
  "$driver" --seconds="$SECONDS_EACH" --findings="$FINDINGS" $dict $large "fuzz/corpus/$name" $(seeds "$name") &
  pids="$pids $!"
done
[ -n "$pids" ] || { echo "no fuzz drivers in $BUILD/fuzz" >&2; exit 1; }
status=0
for pid in $pids; do
  wait "$pid" || status=1
done
[ "$status" -eq 0 ] || echo "fuzzing found faults; the inputs are in $FINDINGS" >&2
exit "$status"
