#!/usr/bin/env bash
# Runs the signal test's save case on an exFAT stick, as most USB sticks are formatted: there
# the save file cannot be unnamed and lies beside the target as "a.pdf.XXXXXX" while it is
# written. The stick is an image on a loop device, mounted through FUSE inside a private mount
# namespace. Exits 77 (skipped) where the tools, FUSE, loop devices or mounts are not there.
set -u
programm="$1"
for werkzeug in mkfs.exfat mount.exfat-fuse losetup unshare; do
  command -v "$werkzeug" >/dev/null || { echo "no $werkzeug: skipped"; exit 77; }
done
[ -c /dev/fuse ] || { echo "no /dev/fuse: skipped"; exit 77; }
unshare --mount --propagation private true 2>/dev/null || { echo "no mount namespace: skipped"; exit 77; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
truncate -s 64M "$tmp/stick.img"
mkfs.exfat "$tmp/stick.img" >/dev/null 2>&1 || { echo "mkfs.exfat failed: skipped"; exit 77; }
mkdir "$tmp/stick"
unshare --mount --propagation private bash -c '
  geraet=$(losetup --find --show "$1" 2>/dev/null) || { echo "no loop device: skipped"; exit 77; }
  trap "umount \"$2\" 2>/dev/null; losetup -d \"$geraet\"" EXIT
  mount.exfat-fuse "$geraet" "$2" >/dev/null 2>&1 || { echo "no FUSE mount: skipped"; exit 77; }
  KELVORA_EXFAT_ORDNER="$2" "$3" --gtest_filter="Speichern.*"
  status=$?
  # Whatever the test saw, nothing may be left on the stick.
  if [ -n "$(ls -A "$2")" ]; then
    echo "left on the stick:"; ls -la "$2"
    status=1
  fi
  exit $status
' bash "$tmp/stick.img" "$tmp/stick" "$programm"
