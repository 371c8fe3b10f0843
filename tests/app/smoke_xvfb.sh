#!/usr/bin/env bash
# Starts the real program in a real X window under Xvfb and waits for its window "Kelvora".
# Also checks that without any display the program says that it needs a graphical session.
set -u
programm="$1"

ausgabe=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$programm" 2>&1)
status=$?
if [ "$status" -eq 0 ] || ! grep -q "grafische Sitzung" <<<"$ausgabe"; then
  echo "without a display: status $status, output: $ausgabe"
  exit 1
fi

tmp=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; wait 2>/dev/null; rm -rf "$tmp"' EXIT
exec 3>"$tmp/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -dpi 96 -s 0 -nolisten tcp -noreset >"$tmp/xvfb.log" 2>&1 &
for _ in $(seq 100); do [ -s "$tmp/display" ] && break; sleep 0.1; done
nummer=$(head -n1 "$tmp/display")
[ -n "$nummer" ] || { echo "Xvfb did not start"; cat "$tmp/xvfb.log"; exit 1; }
export DISPLAY=":$nummer"
env -u QT_QPA_PLATFORM QT_QPA_PLATFORM=xcb "$programm" >"$tmp/prog.log" 2>&1 &
pid=$!
for _ in $(seq 150); do
  if xwininfo -root -tree 2>/dev/null | grep -q '"Kelvora"'; then
    kill -0 "$pid" 2>/dev/null || { echo "program exited"; exit 1; }
    echo "window Kelvora is up"
    exit 0
  fi
  kill -0 "$pid" 2>/dev/null || { echo "program exited early"; cat "$tmp/prog.log"; exit 1; }
  sleep 0.1
done
echo "no window titled Kelvora"; xwininfo -root -tree; cat "$tmp/prog.log"
exit 1
