#!/usr/bin/env bash
# Runs the full-disk case of a test program inside a private mount namespace, on a small
# tmpfs filled to the last byte. Exits 77 (skipped) where mounts are not allowed.
set -u
programm="$1"
unshare --mount --propagation private true 2>/dev/null || { echo "no mount namespace: skipped"; exit 77; }
ordner=$(mktemp -d)
trap 'rmdir "$ordner" 2>/dev/null' EXIT
unshare --mount --propagation private bash -c '
  mount -t tmpfs -o size=512k tmpfs "$1" || exit 77
  head -c 2M /dev/zero >"$1/fuellung" 2>/dev/null
  KELVORA_VOLLER_ORDNER="$1" "$2" --gtest_filter="*VollerDatentraeger*"
' bash "$ordner" "$programm"
