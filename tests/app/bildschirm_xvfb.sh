#!/usr/bin/env bash
# In one Xvfb, changes what the X server says about its screen (work area, Xft.dpi, RandR
# monitors and the primary output) and checks each time that the free area read before the
# application exists is the one Qt's xcb platform reports.
set -u
vergleich="$1"

source "$(dirname "$0")/xvfb.sh"
starte_xvfb 1920x1080
unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_ENABLE_HIGHDPI_SCALING QT_FONT_DPI

fehler=0
pruefe() {
  local ergebnis
  ergebnis=$("$vergleich" 2>&1)
  local status=$?
  echo "$1: $ergebnis"
  [ $status -eq 0 ] || fehler=1
}

pruefe "one monitor"
xprop -root -format _NET_WORKAREA 32c -set _NET_WORKAREA "0, 30, 1920, 1050"
pruefe "with a panel"
echo "Xft.dpi:	144" | xrdb -nocpp -merge
pruefe "panel and Xft.dpi 144"
echo "Xft.dpi:	192" | xrdb -nocpp -merge
pruefe "panel and Xft.dpi 192"
xrdb -remove
xrandr --setmonitor links 1280/340x1024/270+0+0 none
xrandr --setmonitor rechts 640/170x1080/286+1280+0 none
pruefe "three monitors, none primary, with a panel"
xrandr --output screen --primary
pruefe "three monitors, the output primary"
QT_RELY_ON_NET_WORKAREA_ATOM=1 pruefe "three monitors, work area relied on"
xrandr --delmonitor links
xrandr --delmonitor rechts
xrandr --output screen --off 2>/dev/null
pruefe "every output off"
exit $fehler
