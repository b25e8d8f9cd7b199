#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages Tarnwick needs to build, run and test (only those missing), and the
# Russian locale the tests also run under. With --windows, also what the Windows build and its
# tests under Wine need (scripts/build-windows.sh, scripts/test-windows.sh).
set -e
PACKAGES="build-essential cmake ninja-build pkg-config qt6-base-dev qt6-base-dev-tools libgl-dev
  libjpeg62-turbo-dev libzip-dev fonts-liberation xvfb xauth poppler-utils locales
  qt6-translations-l10n libbenchmark-dev liblua5.4-dev mingw-w64 libreoffice-writer-nogui
  dpkg-dev appstream desktop-file-utils lintian clang-format"
if [ "$1" = --windows ]; then
  PACKAGES="$PACKAGES g++-mingw-w64-x86-64-posix nsis wine wine64 xvfb xdotool x11-apps netpbm zip"
fi
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO=sudo
missing=""
for p in $PACKAGES; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq $missing
fi
if ! locale -a | grep -qix 'ru_RU\.utf-\?8'; then
  $SUDO sed -i 's/^# *\(ru_RU\.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  grep -qx 'ru_RU.UTF-8 UTF-8' /etc/locale.gen || echo 'ru_RU.UTF-8 UTF-8' | $SUDO tee -a /etc/locale.gen >/dev/null
  $SUDO locale-gen
fi
