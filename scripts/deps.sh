#!/usr/bin/env bash
# Installs what Kelvora needs to build, run and test on Debian 12, and the packages named as
# arguments, only when something is missing.
# Quiet when everything is already there. Needs root (or sudo) for apt-get.
set -euo pipefail

pakete=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-translations-l10n libgl-dev
  libgtest-dev googletest libbenchmark-dev
  clang-14 libclang-rt-14-dev clang-format
  xvfb xauth x11-utils xdotool dbus-x11 at-spi2-core python3-pyatspi
  fonts-dejavu-core fonts-liberation2 fonts-freefont-ttf desktop-file-utils appstream dpkg-dev file poppler-utils
  libxcb1-dev libxcb-randr0-dev x11-xserver-utils lintian
  # a FUSE-mounted exFAT image for the save that a signal ends (tests/app/beenden_beim_speichern.sh)
  exfatprogs exfat-fuse fuse3
)
# A stage script may need more: its packages come as arguments.
pakete+=("$@")

fehlend=()
for p in "${pakete[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    fehlend+=("$p")
  fi
done
[ ${#fehlend[@]} -eq 0 ] && exit 0

echo "Installing: ${fehlend[*]}"
als_root=()
[ "$(id -u)" -eq 0 ] || als_root=(sudo)
export DEBIAN_FRONTEND=noninteractive
# Another install may hold the package lock (parallel builds on one machine): wait for it.
warten=(-o DPkg::Lock::Timeout=600)
"${als_root[@]}" apt-get "${warten[@]}" update -qq
"${als_root[@]}" apt-get "${warten[@]}" install -y -qq --no-install-recommends "${fehlend[@]}" >/dev/null
