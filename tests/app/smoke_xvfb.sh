#!/usr/bin/env bash
# Starts the real program in a real X window under Xvfb and waits for its window "Kelvora",
# which on this 1920x1080 screen must come up at twice its size (at least 2 x 648 pixels).
# Also checks that without any display, with a display where no X server answers, with a
# platform that cannot start and with one that finds no screen, the program says so in its own
# words and ends with status 2, and that SIGTERM ends the program with status 0.
set -u
programm="$1"

source "$(dirname "$0")/xvfb.sh"

# Runs the program with the given environment changes; it must end with status 2 and print
# the given text, and none of Qt's own last words.
erwarte_abbruch() {
  local text="$1"
  shift
  local ausgabe status
  ausgabe=$(env "$@" "$programm" 2>&1)
  status=$?
  if [ "$status" -ne 2 ] || ! grep -qF "$text" <<<"$ausgabe" || grep -q "Reinstalling" <<<"$ausgabe"; then
    echo "with $*: status $status, output: $ausgabe"
    exit 1
  fi
}

erwarte_abbruch "grafische Sitzung" -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM

# A display number with no server behind it.
frei=99
while [ -e "/tmp/.X$frei-lock" ] || [ -e "/tmp/.X11-unix/X$frei" ]; do frei=$((frei + 1)); done
erwarte_abbruch "Kelvora kann die Anzeige :$frei nicht öffnen" -u WAYLAND_DISPLAY \
  -u QT_QPA_PLATFORM DISPLAY=":$frei"
erwarte_abbruch "Kelvora cannot open the display :$frei" -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
  DISPLAY=":$frei"
# With the user's own scale no X server is asked first: Qt's platform fails, and the program
# still says it in its words.
erwarte_abbruch "Kelvora kann die Anzeige :$frei nicht öffnen" -u WAYLAND_DISPLAY \
  -u QT_QPA_PLATFORM DISPLAY=":$frei" QT_SCALE_FACTOR=2
# Wayland without Qt's plugin for it (or, where it is installed, without a compositor).
erwarte_abbruch "Qt-Plattform „wayland“" DISPLAY=":$frei" QT_QPA_PLATFORM=wayland \
  WAYLAND_DISPLAY="kelvora-keine-$$"
# A platform that starts but finds no screen: the frame buffer without a frame buffer device.
erwarte_abbruch "Die Qt-Plattform „linuxfb“ findet keinen Bildschirm" \
  QT_QPA_PLATFORM="linuxfb:fb=$tmp/kein-framebuffer"
[ -e /dev/fb0 ] || erwarte_abbruch "Die Qt-Plattform „linuxfb“ findet keinen Bildschirm" \
  QT_QPA_PLATFORM=linuxfb

starte_xvfb 1920x1080
env -u QT_QPA_PLATFORM -u QT_SCALE_FACTOR -u WAYLAND_DISPLAY "$programm" >"$tmp/prog.log" 2>&1 &
pid=$!
for _ in $(seq 150); do
  if xwininfo -root -tree 2>/dev/null | grep -q '"Kelvora"'; then
    kill -0 "$pid" 2>/dev/null || { echo "program exited"; exit 1; }
    breite=$(xwininfo -name Kelvora | sed -n 's/^ *Width: //p')
    [ "$breite" -ge 1296 ] || { echo "window Kelvora is $breite pixels wide, not scaled"; exit 1; }
    echo "window Kelvora is up, $breite pixels wide"
    # The session ends: the program quits by itself, as its window's close would.
    kill -TERM "$pid"
    for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$pid" 2>/dev/null && { echo "still running after SIGTERM"; exit 1; }
    wait "$pid"
    status=$?
    [ "$status" -eq 0 ] || { echo "status $status after SIGTERM"; cat "$tmp/prog.log"; exit 1; }
    exit 0
  fi
  kill -0 "$pid" 2>/dev/null || { echo "program exited early"; cat "$tmp/prog.log"; exit 1; }
  sleep 0.1
done
echo "no window titled Kelvora"; xwininfo -root -tree; cat "$tmp/prog.log"
exit 1
