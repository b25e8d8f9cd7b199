#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-builds Tarnwick for 64-bit Windows on Debian 12: Qt, libjpeg, libzip, zlib and libqrencode from Debian's
# source packages into a prefix kept between runs, then the programs, the installer and the zip.
#   scripts/build-windows.sh            the whole chain
#   scripts/build-windows.sh --deps     only the dependencies
# TARNWICK_WINDOWS_DEPS names the prefix (build/windows-deps), JOBS the parallel jobs (8).
set -euo pipefail
SRC=$(cd "$(dirname "$0")/.." && pwd)
export TARNWICK_WINDOWS_DEPS=${TARNWICK_WINDOWS_DEPS:-$SRC/build/windows-deps}
DEPS=$TARNWICK_WINDOWS_DEPS
SOURCES=$SRC/build/windows-sources
JOBS=${JOBS:-8}
TOOLCHAIN=$SRC/cmake/toolchain-mingw64.cmake
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO=sudo

say() { printf '== %s\n' "$*"; }
fail() { printf 'build-windows: %s\n' "$*" >&2; exit 1; }

for tool in x86_64-w64-mingw32-g++-posix makensis dpkg-source cmake ninja zip; do
  command -v $tool >/dev/null || fail "$tool is missing: run scripts/install-deps.sh --windows"
done

# apt-get source needs deb-src entries; without any, they are derived from the machine's own deb
# entries of this Debian release (same addresses and suites), kept outside the repository.
ensure_source_entries() {
  apt-get source --print-uris zlib >/dev/null 2>&1 && return
  local codename target tmp
  codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
  target=/etc/apt/sources.list.d/tarnwick-deb-src
  tmp=$(mktemp -d)
  shopt -s nullglob
  awk -v release="$codename" 'BEGIN { RS = ""; ORS = "\n\n" }
    /(^|\n)Enabled: *no/ { next }
    match($0, /(^|\n)Suites:[^\n]*/) {
      suites = substr($0, RSTART, RLENGTH); sub(/^\n/, "", suites)
      if (suites !~ ("^Suites: *" release "([ -]|$)") || $0 !~ /(^|\n)Types:[^\n]*deb( |\n|$)/) next
      sub(/(^|\n)Types:[^\n]*/, "\nTypes: deb-src"); sub(/^\n/, ""); print
    }' /etc/apt/sources.list.d/*.sources >"$tmp/entries.sources"
  awk -v release="$codename" '$1 == "deb" {
      n = 2; if ($2 ~ /^\[/) while ($n !~ /\]$/) n++
      if ($(n == 2 ? 3 : n + 2) ~ ("^" release "(-|$)")) { $1 = "deb-src"; print }
    }' /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null >"$tmp/entries.list" || true
  [ -s "$tmp/entries.sources" ] || [ -s "$tmp/entries.list" ] \
    || fail "no deb entry of Debian $codename found to derive a deb-src entry from"
  say "adding deb-src entries to $target.*"
  for kind in sources list; do
    [ -s "$tmp/entries.$kind" ] && $SUDO install -m 644 "$tmp/entries.$kind" "$target.$kind"
  done
  rm -r "$tmp"
  $SUDO apt-get update -qq
}

# The version apt-get source would fetch (its file name without the epoch, "+" written "%2b").
source_version() {
  apt-get source --print-uris "$1" | sed -n "s|^'[^']*/$1_\([^']*\)\.dsc'.*|\1|p" | head -n 1 \
    | sed 's/%2[bB]/+/g'
}

# Fetches the source package into the current folder: the version asked for (a second argument), or
# else the newest one whose files the mirror serves (a security archive may list sources it lacks).
fetch() {
  local version first=""
  if [ -n "${2:-}" ]; then
    apt-get source -qq --download-only "$1=$2" >>fetch.log 2>&1
    return
  fi
  for version in $(apt-cache showsrc "$1" | awk -v name="$1" '$1 == "Package:" { own = $2 == name }
      own && $1 == "Version:" { print $2 }' | sort -urV); do
    [ -n "$first" ] || first=$version
    rm -f ./*.dsc ./*.tar.*
    if apt-get source -qq --download-only "$1=$version" >>fetch.log 2>&1; then
      [ "$version" = "$first" ] || printf 'build-windows: the mirror lacks the source of %s %s: building %s\n' \
        "$1" "$first" "$version" >&2
      return 0
    fi
  done
  return 1
}

# Unpacks the source package into $SOURCES/package-version/source (patched, as Debian builds it)
# and prints that folder; a third argument asks apt-get for that exact version. When a mirror has
# the upstream tarball but not Debian's part, the upstream source is built as it is.
unpack() {
  local dir=$SOURCES/$1-$2 orig
  if [ ! -d "$dir/source" ]; then
    rm -rf "$dir" && mkdir -p "$dir"
    if (cd "$dir" && fetch "$1" "${3:-}"); then
      (cd "$dir" && dpkg-source -q -x ./*.dsc source >unpack.log 2>&1) || fail "cannot unpack the source of $1 $2"
    else
      orig=$(find "$dir" -maxdepth 1 -name '*.orig.tar.*' | head -n 1)
      [ -n "$orig" ] || fail "cannot fetch the source of $1 $2: see $dir/fetch.log"
      printf 'build-windows: Debian'"'"'s part of %s %s is missing on the mirror: building %s\n' \
        "$1" "$2" "$(basename "$orig")" >&2
      mkdir "$dir/source" && tar -xf "$orig" -C "$dir/source" --strip-components=1
    fi
  fi
  echo "$dir/source"
}

# A package is rebuilt when its stamp (its version and those it builds on) changes.
stamp_of() { echo "$DEPS/.stamps/$1"; }
current() { [ -f "$(stamp_of "$1")" ] && [ "$(cat "$(stamp_of "$1")")" = "$2" ]; }
mark() { mkdir -p "$DEPS/.stamps" && echo "$2" >"$(stamp_of "$1")"; }

# cross_build source build [target] -- configure options: configures and builds in $build, logging
# to $build.log.
cross_build() {
  local source=$1 build=$2 target=${3:-all}
  shift 4
  cmake -S "$source" -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$TOOLCHAIN" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$DEPS" "$@" >"$build.log" 2>&1 \
    && cmake --build "$build" -j"$JOBS" --target "$target" >>"$build.log" 2>&1 \
    || fail "the build in $build failed: see $build.log"
}

build_zlib() {
  local src build=$SOURCES/zlib-$1/build
  src=$(unpack zlib "$1")
  mkdir -p "$build"
  # Debian's source lacks the DLL's resource file: the static library is enough.
  cross_build "$src" "$build" zlibstatic --
  install -D -m 644 "$build/libzlibstatic.a" "$DEPS/lib/libz.a"
  install -D -m 644 -t "$DEPS/include" "$src/zlib.h" "$build/zconf.h"
}

build_libjpeg() {
  local src build=$SOURCES/libjpeg-turbo-$1/build
  src=$(unpack libjpeg-turbo "$1")
  mkdir -p "$build"
  cross_build "$src" "$build" all -- -DENABLE_SHARED=OFF -DWITH_TURBOJPEG=OFF -DWITH_SIMD=OFF
  cmake --install "$build" >>"$build.log"
}

build_libzip() {
  local src build=$SOURCES/libzip-$1/build
  src=$(unpack libzip "$1")
  mkdir -p "$build"
  cross_build "$src" "$build" all -- -DBUILD_SHARED_LIBS=OFF -DENABLE_WINDOWS_CRYPTO=ON -DENABLE_OPENSSL=OFF \
    -DENABLE_GNUTLS=OFF -DENABLE_MBEDTLS=OFF -DENABLE_COMMONCRYPTO=OFF -DENABLE_BZIP2=OFF \
    -DENABLE_LZMA=OFF -DBUILD_TOOLS=OFF -DBUILD_REGRESS=OFF -DBUILD_EXAMPLES=OFF -DBUILD_DOC=OFF \
    -DZLIB_LIBRARY="$DEPS/lib/libz.a" -DZLIB_INCLUDE_DIR="$DEPS/include"
  cmake --install "$build" >>"$build.log"
  # The static library needs zlib and the Windows crypto API, and its header must not ask for a DLL.
  sed -i -e 's/^Libs:.*/& -lz -lbcrypt/' -e 's/^Cflags:.*/& -DZIP_STATIC/' "$DEPS/lib/pkgconfig/libzip.pc"
}

build_qrencode() {
  local src build=$SOURCES/qrencode-$1/build
  src=$(unpack qrencode "$1")
  mkdir -p "$build"
  cross_build "$src" "$build" all -- -DBUILD_SHARED_LIBS=OFF -DWITH_TOOLS=OFF -DWITH_TESTS=OFF
  cmake --install "$build" >>"$build.log"
}

build_qtbase() {
  local src build=$SOURCES/qt6-base-$1/build
  src=$(unpack qt6-base "$1" "$1")
  mkdir -p "$build"
  # Debian's source has no tablet headers; OpenGL stays on (the platform plugin needs it).
  cross_build "$src" "$build" all -- -DQT_HOST_PATH=/usr \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake -DQT_BUILD_EXAMPLES=OFF \
    -DQT_BUILD_TESTS=OFF -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DINPUT_openssl=no \
    -DFEATURE_tabletevent=OFF
  cmake --install "$build" >>"$build.log"
}

build_dependencies() {
  ensure_source_entries
  mkdir -p "$SOURCES" "$DEPS"
  # The cross Qt must be the version of the host's Qt tools (moc, rcc, uic).
  local qt zlib jpeg zip qr
  qt=$(dpkg-query -W -f='${source:Version}' qt6-base-dev-tools 2>/dev/null) \
    || fail "qt6-base-dev-tools is missing: run scripts/install-deps.sh"
  zlib=$(source_version zlib)
  jpeg=$(source_version libjpeg-turbo)
  zip=$(source_version libzip)
  qr=$(source_version qrencode)
  current zlib "$zlib" || { say "zlib $zlib"; build_zlib "$zlib"; mark zlib "$zlib"; }
  current libjpeg-turbo "$jpeg" || { say "libjpeg-turbo $jpeg"; build_libjpeg "$jpeg"; mark libjpeg-turbo "$jpeg"; }
  current libzip "$zip zlib $zlib" || { say "libzip $zip"; build_libzip "$zip"; mark libzip "$zip zlib $zlib"; }
  current qrencode "$qr" || { say "qrencode $qr"; build_qrencode "$qr"; mark qrencode "$qr"; }
  current qt6-base "$qt" || { say "qt6-base $qt (about 15 minutes)"; build_qtbase "$qt"; mark qt6-base "$qt"; }
  # Qt's Russian catalogue, of the host's Qt of the same version, where the cross-built Qt looks for
  # it when the suites run (the installed program has its own copy).
  install -D -m 644 -t "$DEPS/translations" /usr/share/qt6/translations/qtbase_ru.qm
}

build_programs() {
  say "Tarnwick"
  cmake --preset windows >"$SRC/build/windows.log" 2>&1 \
    && cmake --build --preset windows -j"$JOBS" >>"$SRC/build/windows.log" 2>&1 \
    || fail "the Windows build failed: see build/windows.log"
}

# The installed tree, the installer made from it and the same tree as a portable zip.
package() {
  local version stage=$SRC/build/windows/stage out=$SRC/build/windows-release list
  version=$(sed -n 's/^project(Tarnwick VERSION \([0-9.]*\).*/\1/p' "$SRC/CMakeLists.txt")
  rm -rf "$stage" "$out" && mkdir -p "$out"
  cmake --install "$SRC/build/windows" --prefix "$stage" --strip >/dev/null
  # The uninstaller removes exactly these files and then the folders they leave empty.
  list=$SRC/build/windows/installed-files.nsh
  (cd "$stage" && find . -type f | sort | sed 's|^\./||; s|/|\\|g; s|.*|  Delete "$INSTDIR\\&"|'
   find . -mindepth 1 -type d | sort -r | sed 's|^\./||; s|/|\\|g; s|.*|  RMDir "$INSTDIR\\&"|') >"$list"
  say "installer"
  makensis -V2 -DVERSION="$version" -DSTAGE="$stage" -DFILES="$list" \
    -DOUTFILE="$out/Tarnwick-$version-win64-setup.exe" "$SRC/packaging/windows/tarnwick.nsi" \
    >"$SRC/build/windows-nsis.log" 2>&1 || fail "makensis failed: see build/windows-nsis.log"
  say "portable zip"
  ln -s "$stage" "$out/Tarnwick-$version"
  (cd "$out" && zip -qr "Tarnwick-$version-win64.zip" "Tarnwick-$version" && rm "Tarnwick-$version")
  ls -l "$out"
}

build_dependencies
[ "${1:-}" = --deps ] && exit 0
build_programs
package
