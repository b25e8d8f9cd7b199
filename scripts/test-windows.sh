#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Tests the Windows build under Wine: the cross-built suites run by ctest under wine64 on a virtual
# display (in the C and the Russian locale), then a smoke test there: the installer run silently in
# a new Wine prefix, the program started from the Start menu in a fresh user folder, a document
# added and saved as PDF, the program closed and its book on disk. Screenshots go to
# build/windows-smoke.
#   scripts/test-windows.sh [--suites | --smoke]
set -euo pipefail
SRC=$(cd "$(dirname "$0")/.." && pwd)
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
WINESERVER=$(command -v wineserver || echo /usr/lib/wine/wineserver)
fail() { printf 'test-windows: %s\n' "$*" >&2; exit 1; }
say() { printf '== %s\n' "$*"; }

for tool in wine Xvfb openbox xdotool xwd xwdtopnm pnmtopng pdftotext; do
  command -v $tool >/dev/null || fail "$tool is missing: run scripts/install-deps.sh --windows"
done
"$SRC/scripts/build-windows.sh"

# A virtual display with a window manager, which makes windows active at once: the suites of
# windows wait for that.
start_display() {
  rm -f "$1"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$1" >/dev/null 2>&1 &
  XVFB=$!
  trap '"$WINESERVER" -k 2>/dev/null || true; kill $XVFB 2>/dev/null || true' EXIT
  while [ ! -s "$1" ]; do sleep 0.2; done
  export DISPLAY=:$(cat "$1")
  openbox >/dev/null 2>&1 &
}

# A Wine prefix made once; the form's faces as the Linux build has them, the metric-compatible
# Liberation fonts (Windows has Times New Roman and Arial themselves).
make_prefix() {
  [ -d "$WINEPREFIX" ] && return
  wineboot -i >/dev/null 2>&1
  "$WINESERVER" -w
  for face in 'Times New Roman:Liberation Serif' 'Arial:Liberation Sans'; do
    wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "${face%%:*}" /d "${face#*:}" /f >/dev/null 2>&1
  done
}

# The suites run one at a time on the virtual display with Qt's windows platform: Qt's offscreen
# platform for Windows makes no window active, which the suites of windows wait for, and suites of
# windows side by side take the activation from each other.
suites() {
  say "suites under Wine, one at a time on the virtual display (log in build/windows-suites.log)"
  export WINEPREFIX=$SRC/build/windows-wine
  start_display "$SRC/build/windows-wine.display"
  make_prefix
  # One Wine server and its services for all the suites, started apart from them: a suite starting
  # while the last one's server shuts down can fail before it runs, and services a suite started
  # would hold its output open until ctest's timeout.
  "$WINESERVER" -p || true
  wineboot >/dev/null 2>&1 || true
  local status=0
  ctest --preset windows --timeout 300 >"$SRC/build/windows-suites.log" 2>&1 || status=$?
  "$WINESERVER" -k || true
  sed -n '/tests passed/,$p' "$SRC/build/windows-suites.log"
  return $status
}

shot() { xwd -root -silent | xwdtopnm 2>/dev/null | pnmtopng >"$1"; }
# The first window whose title matches, waited for up to a minute (a search fails when a window
# goes away under it: it is asked again).
window() {
  local id
  for _ in $(seq 120); do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.5
  done
}
# Clicks at a point of a window's client area.
click() { xdotool mousemove --window "$1" "$2" "$3" click 1; sleep 0.5; }

# Wine draws no content into the program's modal windows on Xvfb (its own file dialog included),
# but they take keys: those steps go blind, the main window and the editor are looked at.
smoke_steps() {
  local dir=$1 installed menu main guide book editor pdf folder
  say "silent install"
  wine "$(ls "$SRC"/build/windows-release/Tarnwick-*-win64-setup.exe)" /S
  installed="$WINEPREFIX/drive_c/Program Files/Tarnwick"
  menu='C:\ProgramData\Microsoft\Windows\Start Menu\Programs\Tarnwick\Tarnwick.lnk'
  [ -f "$installed/tarnwick.exe" ] || fail "the installer put no tarnwick.exe into Program Files"
  say "first start from the Start menu"
  (cd "$dir" && wine start "$menu")
  main=$(window 'Платежное поручение')
  [ -n "$main" ] || fail "no main window"
  folder=$HOME/Tarnwick
  [ -f "$folder/Bankplat.bds" ] && [ -f "$folder/Платежка.frd" ] || fail "NEW.EXE did not fill $folder"
  sleep 2
  guide=$(window 'Первый запуск')
  if [ -n "$guide" ]; then
    xdotool windowfocus --sync "$guide"
    xdotool key Escape
  fi
  sleep 3
  shot "$dir/shots/main.png"
  say "a document added"
  xdotool windowfocus --sync "$main"
  xdotool key ctrl+n
  book=$(window '^Книга$')
  [ -n "$book" ] || fail "no book dialog"
  xdotool windowfocus --sync "$book"
  xdotool key Return
  editor=$(window '^ПЛАТЕЖНОЕ ПОРУЧЕНИЕ$')
  [ -n "$editor" ] || fail "no editor"
  xdotool windowfocus --sync "$editor"
  click "$editor" 745 186 && xdotool type --delay 50 '1500' && xdotool key Tab
  click "$editor" 162 260 && xdotool type --delay 50 '7707083893' && xdotool key Tab
  xdotool key ctrl+s
  sleep 1
  shot "$dir/shots/editor.png"
  say "saved as PDF"
  click "$editor" 21 10
  xdotool key Down Down Down Down Down Down Return
  pdf=$(window '^Сохранить в PDF$')
  [ -n "$pdf" ] || fail "no file dialog for the PDF"
  xdotool windowfocus --sync "$pdf"
  xdotool key Return
  pdf=$HOME/'Платежное поручение N 000001.pdf'
  timeout 30 sh -c "while [ ! -s \"$pdf\" ]; do sleep 0.5; done" || fail "no PDF written"
  sleep 1
  pdftotext "$pdf" - | grep -q 'Одна тысяча пятьсот рублей 00 копеек' || fail "the PDF lacks the amount in words"
  pdftoppm -r 80 -png -singlefile "$pdf" "$dir/shots/pdf"
  say "exit"
  xdotool windowfocus --sync "$editor"
  xdotool key alt+F4
  sleep 1
  xdotool windowfocus --sync "$main"
  xdotool key alt+F4
  timeout 60 "$WINESERVER" -w || fail "the program did not end"
  grep -q '7707083893' "$folder"/Document/*.ptd || fail "the book on disk lacks the document"
  say "uninstall"
  wine "$installed/Uninstall.exe" /S
  timeout 60 "$WINESERVER" -w
  [ ! -e "$installed/tarnwick.exe" ] || fail "the uninstaller left the program"
  ls "$folder"/Document/*.ptd >/dev/null || fail "the uninstaller removed the books"
  say "smoke test passed: screenshots in $dir/shots"
}

smoke() {
  say "smoke test under Wine and Xvfb"
  local dir=$SRC/build/windows-smoke
  rm -rf "$dir" && mkdir -p "$dir/home" "$dir/shots"
  # A new user: Wine links a prefix's Documents to the home folder's, so that is fresh too.
  export HOME=$dir/home WINEPREFIX=$dir/wine LC_ALL=ru_RU.UTF-8
  [ -n "${XVFB:-}" ] || start_display "$dir/display"
  make_prefix
  smoke_steps "$dir"
}

case "${1:-}" in
  --suites) suites ;;
  --smoke) smoke ;;
  *) suites && smoke ;;
esac
