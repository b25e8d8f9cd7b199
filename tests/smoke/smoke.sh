#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the built program as a user would, in an empty folder beside the data preparer, on a
# virtual display: the preparer fills the folder, the main window appears, the system asks the
# program to end (as at logout), and the program writes its settings and exits with 0.
#   smoke.sh <tarnwick> <NEW.EXE>
set -u
PROGRAM="$1"
PREPARER="$2"
FOLDER=$(mktemp -d)
trap 'rm -rf "$FOLDER"' EXIT
cp "$PREPARER" "$FOLDER/NEW.EXE"
cd "$FOLDER" || exit 1

fail() {
  echo "smoke: $*"
  ls -la "$FOLDER"
  exit 1
}

# Runs inside the virtual display (the suites' offscreen platform is not wanted here): the program,
# its window found by title, then SIGTERM.
cat > "$FOLDER/session.sh" <<'SESSION'
QT_QPA_PLATFORM=xcb "$1" > program.log 2>&1 &
pid=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name 'Платежное поручение' | head -n 1)
[ -n "$window" ] || { kill -9 $pid; echo "no main window"; exit 3; }
xdotool getwindowname "$window" > title.txt
sleep 1
kill -TERM $pid
timeout 60 sh -c "while kill -0 $pid 2>/dev/null; do sleep 0.2; done" || { kill -9 $pid; echo "no exit"; exit 4; }
wait $pid
SESSION
before=$(date +%s)
sleep 1
LC_ALL=C.UTF-8 xvfb-run -a sh "$FOLDER/session.sh" "$PROGRAM"
status=$?
[ "$status" -eq 0 ] || { cat program.log 2>/dev/null; fail "exit status $status"; }
grep -q 'Платежное поручение' title.txt || fail "title $(cat title.txt)"
for f in setyp.ini settebl.ini settebl2.ini Bankplat.bds Nalog.bds BANC3.BAS Платежка.frd Document; do
  [ -e "$f" ] || fail "$f missing"
done
# The settings are written at exit.
[ "$(stat -c %Y setyp.ini)" -ge "$before" ] || fail "setyp.ini not written at exit"
leftovers=$(find . -name '*.tmp' -o -name '*.bad*')
[ -z "$leftovers" ] || fail "left behind: $leftovers"
echo "smoke: the program started, showed its main window and ended cleanly"
