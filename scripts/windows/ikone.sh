#!/usr/bin/env bash
# The program's icon for Windows: the SVG drawn at the sizes Explorer, the task bar and the
# Start menu ask for (librsvg's rsvg-convert), packed into one .ico (icoutils' icotool), the
# largest as PNG inside as Windows expects it.
#
# usage: ikone.sh ICON.svg OUT.ico
set -euo pipefail
svg=$1
ico=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
bilder=()
for n in 16 20 24 32 40 48 64; do
  rsvg-convert -w "$n" -h "$n" "$svg" -o "$tmp/$n.png"
  bilder+=("$tmp/$n.png")
done
rsvg-convert -w 256 -h 256 "$svg" -o "$tmp/256.png"
icotool -c -o "$ico" "${bilder[@]}" -r "$tmp/256.png"
