#!/usr/bin/env bash
# CTest's emulator for the Windows build: runs a test program under Wine, in the build's own
# Wine prefix, with the Qt and MinGW DLLs on Wine's search path.
#
# usage: wine-test.sh BUILD PROGRAM.exe [ARGUMENT ...]
#
# Wine hands the Windows process no Unix variable named QT_*, but WINEQT_X as QT_X: the tests'
# QT_ settings go on that way. Qt's offscreen platform on Windows reads fonts only from
# QT_QPA_FONTDIR. Without the regular-expression JIT the programs do not hang at exit in Wine.
set -euo pipefail
bau=$1
shift
set -a
# shellcheck source=/dev/null
. "$bau/wine.env"
set +a
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
export QT_ENABLE_REGEXP_JIT=0
# A report of the cases per run, where the caller asks for them (a Windows path: one without a
# drive is taken as relative).
if [ -n "${KELVORA_GTEST_ERGEBNISSE:-}" ]; then
  mkdir -p "$KELVORA_GTEST_ERGEBNISSE"
  GTEST_OUTPUT="xml:Z:$KELVORA_GTEST_ERGEBNISSE/$(basename "$1" .exe)-$$.xml"
  export GTEST_OUTPUT
fi
# Where the tests find the Linux side of a Windows path (tests/support/pdfleser.h).
export KELVORA_WINE_LAUFWERKE=$WINEPREFIX/dosdevices
for name in $(compgen -e); do
  if [[ $name == QT_* ]]; then
    export "WINE$name=${!name}"
  fi
done
# Parallel tests share one prefix and its server: the first one makes the prefix. The server
# (kept for a while beyond the last test) and Wine's own services are started apart, not from
# a test's own wine, whose output pipes they would keep open until they end.
mkdir -p "$WINEPREFIX"
# shellcheck disable=SC2016
flock -o "$WINEPREFIX.lock" sh -c '[ -f "$WINEPREFIX/system.reg" ] || wine wineboot -i
  wineserver -p30 && wine wineboot || true' </dev/null >/dev/null 2>&1
exec wine "$@"
