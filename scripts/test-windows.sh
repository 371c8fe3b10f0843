#!/usr/bin/env bash
# The Windows build under Wine: cross-builds the program and its tests (scripts/windows/build.sh,
# without the benchmarks), runs the tests under Wine in a fresh prefix, then installs the
# installer silently into another fresh prefix, starts the installed kelvora.exe on Xvfb until
# its window is there, and uninstalls it silently again.
#
# env: KELVORA_WINDOWS_BAU (build folder, default build/windows), JOBS (default: the cores, at
#      most 8)
set -euo pipefail
cd "$(dirname "$0")/.."
start=$(date +%s)
schritt() { echo "== $1 ($(($(date +%s) - start)) s)"; }

scripts/deps.sh wine wine64
scripts/windows/build.sh --ohne-bench
bau=$(cd "${KELVORA_WINDOWS_BAU:-build/windows}" && pwd)
version=$(sed -n 's/^project(kelvora VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
jobs=${JOBS:-$(($(nproc) < 8 ? $(nproc) : 8))}
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="

tmp=$(mktemp -d)
xvfb_pid=
aufraeumen() {
  for p in "$bau/wine-tests" "$bau/wine-installer"; do
    WINEPREFIX=$p wineserver -k 2>/dev/null || true
  done
  [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$tmp"
}
trap aufraeumen EXIT

# Fresh prefixes: nothing of an earlier run may help a test.
neues_prefix() {
  WINEPREFIX=$1 wineserver -k 2>/dev/null || true
  rm -rf "$1" "$1.lock"
  mkdir -p "$1"
  WINEPREFIX=$1 wine wineboot -i </dev/null >/dev/null 2>&1
}

schritt "Tests under Wine"
neues_prefix "$bau/wine-tests"
rm -rf "$bau/ergebnisse"
# Each run's cases as GoogleTest's XML report (scripts/windows/wine-test.sh names the files), for
# the count below.
export KELVORA_GTEST_ERGEBNISSE=$bau/ergebnisse
status=0
ctest --test-dir "$bau/kelvora" -j "$jobs" --output-on-failure || status=$?
unset KELVORA_GTEST_ERGEBNISSE
python3 - "$bau/ergebnisse" <<'EOF'
import glob, re, sys, xml.etree.ElementTree as ET
laeufe = faelle = fehler = ausgelassen = 0
for datei in sorted(glob.glob(sys.argv[1] + "/*.xml")):
    # GoogleTest under Windows writes a parameter's non-ASCII bytes as they come.
    roh = open(datei, "rb").read()
    try:
        text = roh.decode("utf-8")
    except UnicodeDecodeError:
        text = roh.decode("latin-1")
    wurzel = ET.fromstring(re.sub(r"^<\?xml[^>]*\?>", "", text))
    laeufe += 1
    faelle += int(wurzel.get("tests"))
    fehler += int(wurzel.get("failures")) + int(wurzel.get("errors"))
    ausgelassen += int(wurzel.get("disabled"))
    ausgelassen += sum(int(s.get("skipped", 0)) for s in wurzel.iter("testsuite"))
print(f"Under Wine: {laeufe} test runs, {faelle} cases; {faelle - fehler - ausgelassen} of them "
      f"passed, {fehler} failed, {ausgelassen} skipped")
EOF
[ "$status" -eq 0 ] || exit "$status"

schritt "Installer, silently, into a fresh prefix"
export WINEPREFIX=$bau/wine-installer
neues_prefix "$WINEPREFIX"
wine "$bau/Kelvora-Setup-$version.exe" /S </dev/null
wineserver -w
benutzer=$(find "$WINEPREFIX/drive_c/users" -mindepth 1 -maxdepth 1 -type d ! -name Public |
  head -1)
ziel=$benutzer/AppData/Local/Programs/Kelvora
verknuepfung="$benutzer/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Kelvora.lnk"
for f in "$ziel/kelvora.exe" "$ziel/platforms/qwindows.dll" "$ziel/fonts/FreeSans.ttf" \
  "$ziel/Kelvora entfernen.exe" "$verknuepfung"; do
  [ -f "$f" ] || { echo "the installer left no ${f#"$WINEPREFIX"/}"; exit 1; }
done
grep -q 'Uninstall\\\\Kelvora\]' "$WINEPREFIX/user.reg" ||
  { echo "no entry under the installed apps"; exit 1; }

schritt "The installed program on Xvfb"
exec 3>"$tmp/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -dpi 96 -nolisten tcp -noreset >"$tmp/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$tmp/display" ] && break; sleep 0.1; done
DISPLAY=":$(head -n1 "$tmp/display")"
export DISPLAY
# Only Wine's own fonts, as on a Windows PC without Debian's: the program brings its own. Only
# its own DLLs: the prefix knows no other folder.
printf '<?xml version="1.0"?>\n<fontconfig></fontconfig>\n' >"$tmp/fonts.conf"
(cd "$ziel" && FONTCONFIG_FILE=$tmp/fonts.conf exec wine kelvora.exe) >"$tmp/kelvora.log" 2>&1 &
kelvora_pid=$!
fenster=
for _ in $(seq 600); do
  if xwininfo -root -tree 2>/dev/null | grep -q '"Kelvora"'; then
    fenster=$(xwininfo -name Kelvora | sed -n 's/^ *Width: \([0-9]*\)/\1/p; s/^ *Height: /x/p' |
      tr -d '\n')
    break
  fi
  kill -0 "$kelvora_pid" 2>/dev/null || break
  sleep 0.1
done
if [ -z "$fenster" ]; then
  echo "no window titled Kelvora"
  xwininfo -root -tree || true
  cat "$tmp/kelvora.log"
  exit 1
fi
echo "window Kelvora is up, $fenster pixels"
if command -v import >/dev/null; then
  import -window root "$bau/kelvora-wine.png" && echo "screen: $bau/kelvora-wine.png"
fi
wineserver -k
wait "$kelvora_pid" 2>/dev/null || true

schritt "Uninstaller, silently"
wine "$ziel/Kelvora entfernen.exe" /S </dev/null
# The uninstaller runs on as a copy of itself: wait for every process of the prefix.
wineserver -w
[ ! -e "$ziel" ] || { echo "left behind:"; find "$ziel"; exit 1; }
[ ! -e "$verknuepfung" ] || { echo "the Start-menu entry is left"; exit 1; }
! grep -q 'Uninstall\\\\Kelvora\]' "$WINEPREFIX/user.reg" ||
  { echo "the entry under the installed apps is left"; exit 1; }
schritt "Windows stage passed"
