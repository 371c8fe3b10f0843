#!/usr/bin/env bash
# Runs the cases of a test program that need a file system of their own, inside a private
# mount namespace: a small tmpfs filled to the last byte, and a read-only one (which refuses
# root too, as a folder's permissions do not). Exits 77 (skipped) where mounts are not allowed.
set -u
programm="$1"
unshare --mount --propagation private true 2>/dev/null || { echo "no mount namespace: skipped"; exit 77; }
voll=$(mktemp -d)
nurlesen=$(mktemp -d)
trap 'rmdir "$voll" "$nurlesen" 2>/dev/null' EXIT
unshare --mount --propagation private bash -c '
  mount -t tmpfs -o size=512k tmpfs "$1" || exit 77
  head -c 2M /dev/zero >"$1/fuellung" 2>/dev/null
  mount -t tmpfs -o ro,size=64k tmpfs "$2" || exit 77
  KELVORA_VOLLER_ORDNER="$1" KELVORA_SCHREIBGESCHUETZTER_ORDNER="$2" "$3" \
    --gtest_filter="*VollerDatentraeger*:*SchreibgeschuetzterOrdner*"
' bash "$voll" "$nurlesen" "$programm"
