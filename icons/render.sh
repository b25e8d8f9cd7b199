#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the icons' PNG sizes of the hicolor theme from their SVG drawings (needs rsvg-convert,
# package librsvg2-bin); the PNGs are kept in the repository, so building needs no SVG renderer.
set -e
cd "$(dirname "$0")"
for icon in tarnwick report; do
  for size in 16 22 24 32 48 64 128 256; do
    mkdir -p "hicolor/${size}x${size}"
    rsvg-convert -w "$size" -h "$size" "$icon.svg" -o "hicolor/${size}x${size}/$icon.png"
  done
done
