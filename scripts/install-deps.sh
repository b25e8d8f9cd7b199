#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages Tarnwick needs (only those missing) with apt-get, through sudo when
# not run as root:
#   install-deps.sh          what building and running the program need
#   install-deps.sh --test   that, and what the tests, the benchmarks and the package need, with
#                            the Russian locale the tests also run under
set -e
PACKAGES="build-essential cmake ninja-build pkg-config qt6-base-dev qt6-base-dev-tools libgl-dev
  libjpeg62-turbo-dev libzip-dev libqrencode-dev fonts-liberation fonts-dejavu-core qt6-translations-l10n
  shared-mime-info"
TEST_PACKAGES="xvfb xauth xdotool poppler-utils locales libbenchmark-dev liblua5.4-dev mingw-w64
  libreoffice-writer-nogui dpkg-dev appstream desktop-file-utils lintian clang-format zbar-tools"
[ "${1:-}" = "--test" ] && PACKAGES="$PACKAGES $TEST_PACKAGES"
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
[ "${1:-}" = "--test" ] || exit 0
if ! locale -a | grep -qix 'ru_RU\.utf-\?8'; then
  $SUDO sed -i 's/^# *\(ru_RU\.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  grep -qx 'ru_RU.UTF-8 UTF-8' /etc/locale.gen || echo 'ru_RU.UTF-8 UTF-8' | $SUDO tee -a /etc/locale.gen >/dev/null
  $SUDO locale-gen
fi
