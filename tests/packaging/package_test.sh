#!/usr/bin/env bash
# Validates the desktop entry and the AppStream metadata, builds the Debian package and checks
# what it would install and which packages it depends on, unpacked into a scratch root; lintian
# must find nothing to report at the error and warning levels (no tag is overridden).
set -euo pipefail
quelle="$1"
bau="$2"

desktop-file-validate "$quelle/data/de.kelvora.Kelvora.desktop"
appstreamcli validate --no-net --pedantic "$quelle/data/de.kelvora.Kelvora.metainfo.xml"

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
(cd "$tmp" && cpack --config "$bau/CPackConfig.cmake" -B "$tmp/out" >"$tmp/cpack.log" 2>&1) ||
  { cat "$tmp/cpack.log"; exit 1; }
paket=$(ls "$tmp"/out/kelvora_*.deb)
echo "package: $(basename "$paket")"

dpkg-deb -x "$paket" "$tmp/root"
for datei in usr/bin/kelvora usr/share/applications/de.kelvora.Kelvora.desktop \
  usr/share/icons/hicolor/scalable/apps/de.kelvora.Kelvora.svg \
  usr/share/metainfo/de.kelvora.Kelvora.metainfo.xml usr/share/doc/kelvora/copyright \
  usr/share/doc/kelvora/changelog.gz usr/share/man/man1/kelvora.1.gz \
  usr/share/man/de/man1/kelvora.1.gz; do
  [ -e "$tmp/root/$datei" ] || { echo "missing in package: $datei"; exit 1; }
done
# Nothing but the program's own files: no bundled libraries.
if dpkg-deb -c "$paket" | grep -E '\.so(\.|$)'; then echo "bundled libraries"; exit 1; fi

abh=$(dpkg-deb -f "$paket" Depends)
echo "Depends: $abh"
for lib in libqt6widgets6 libqt6gui6 libqt6core6 libstdc++6 libc6 libxcb1 fonts-liberation2 fonts-freefont-ttf; do
  grep -q "$lib" <<<"$abh" || { echo "dependency $lib not declared"; exit 1; }
done
# The unpacked binary finds all its libraries on this system.
if ldd "$tmp/root/usr/bin/kelvora" | grep -q "not found"; then ldd "$tmp/root/usr/bin/kelvora"; exit 1; fi
# The manual pages in both languages read as such.
for seite in usr/share/man/man1/kelvora.1.gz usr/share/man/de/man1/kelvora.1.gz; do
  lexgrog "$tmp/root/$seite" | grep -q "kelvora - " || { echo "no whatis entry in $seite"; exit 1; }
done

# Any error or warning fails; overrides are ignored, so none can hide one.
if ! bericht=$(lintian --fail-on error,warning --no-override --info "$paket" 2>&1); then
  echo "lintian:"
  grep -v "root privileges" <<<"$bericht"
  exit 1
fi
grep -E '^[A-Z]: ' <<<"$bericht" || echo "lintian: nothing to report"
echo "package ok"
