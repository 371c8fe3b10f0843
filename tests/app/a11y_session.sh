#!/usr/bin/env bash
# Runs a command inside a private X server, session bus and accessibility bus, the way a
# screen reader meets the program. Usage: a11y_session.sh COMMAND...
set -u
tmp=$(mktemp -d)
cleanup() {
  for p in $(jobs -p); do kill -- -"$p" 2>/dev/null || kill "$p" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$tmp"
}
trap cleanup EXIT
set -m
export XDG_RUNTIME_DIR="$tmp/run"
mkdir -m 700 "$XDG_RUNTIME_DIR"

exec 3>"$tmp/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -dpi 96 -s 0 -nolisten tcp -noreset >"$tmp/xvfb.log" 2>&1 &
for _ in $(seq 100); do [ -s "$tmp/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n1 "$tmp/display")"

exec 4>"$tmp/bus"
dbus-daemon --session --nofork --print-address=4 >"$tmp/dbus.log" 2>&1 &
for _ in $(seq 100); do [ -s "$tmp/bus" ] && break; sleep 0.1; done
export DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$tmp/bus")

/usr/libexec/at-spi-bus-launcher --launch-immediately --a11y=1 >"$tmp/atspi.log" 2>&1 &
for _ in $(seq 100); do
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
    >/dev/null 2>&1 && break
  sleep 0.1
done

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8 LANG=C.UTF-8
"$@"
