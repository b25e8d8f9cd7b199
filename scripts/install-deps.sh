#!/bin/sh
# Installs the Debian packages Tarnwick needs to build, run and test (only those missing).
set -e
PACKAGES="build-essential cmake ninja-build pkg-config qt6-base-dev qt6-base-dev-tools libgl-dev
  libjpeg62-turbo-dev libzip-dev fonts-liberation xvfb xauth poppler-utils
  qt6-translations-l10n libbenchmark-dev liblua5.4-dev mingw-w64"
missing=""
for p in $PACKAGES; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO=sudo
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq $missing
