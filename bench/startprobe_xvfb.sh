#!/usr/bin/env bash
# Runs startprobe on a real X display: one Xvfb of the given size for all runs of Kelvora and
# of both floors, interleaved.   bench/startprobe_xvfb.sh <startprobe> <WxH> [runs]
set -eu
probe="$1"
source "$(dirname "$0")/../tests/app/xvfb.sh"
starte_xvfb "$2"
echo "screen $2"
env -u QT_SCALE_FACTOR -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$probe" "${3:-21}"
