#!/usr/bin/env bash
# Cross-builds Kelvora for Windows x64 on Debian 12 with MinGW-w64 (posix threads) against the
# Qt 6.4.2 of shared/toolchains, with its tests and benchmarks, then makes the portable folder,
# its zip Kelvora-<version>-windows-x64.zip and the installer Kelvora-Setup-<version>.exe.
#
# usage: scripts/windows/build.sh [--ohne-bench]
#   --ohne-bench   no benchmarks (they need Google Benchmark's Debian source package)
# env:   KELVORA_WINDOWS_BAU   build folder (default build/windows)
#        KELVORA_TOOLCHAINS    the folder with the Qt archive, its build script and the CMake
#                              toolchain file (default: shared/toolchains beside the checkout)
#        JOBS                  parallel jobs (default: the cores, at most 8)
set -euo pipefail
cd "$(dirname "$0")/../.."
quelle=$PWD
bench=ON
for a in "$@"; do
  case $a in
    --ohne-bench) bench=OFF ;;
    *) echo "usage: $0 [--ohne-bench]" >&2; exit 2 ;;
  esac
done

# The cross compiler, NSIS, and librsvg and icoutils for the icon.
scripts/deps.sh mingw-w64 g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix nsis \
  librsvg2-bin icoutils zip

bau=${KELVORA_WINDOWS_BAU:-$quelle/build/windows}
mkdir -p "$bau"
bau=$(cd "$bau" && pwd)
jobs=${JOBS:-$(( $(nproc) < 8 ? $(nproc) : 8 ))}
if [ -z "${KELVORA_TOOLCHAINS:-}" ]; then
  for d in "$quelle/../shared/toolchains" "$quelle/../../shared/toolchains"; do
    if [ -f "$d/toolchain-mingw64.cmake" ]; then
      KELVORA_TOOLCHAINS=$(cd "$d" && pwd)
      break
    fi
  done
fi
toolchains=${KELVORA_TOOLCHAINS:?no shared/toolchains found; set KELVORA_TOOLCHAINS}
toolchain=$toolchains/toolchain-mingw64.cmake
version=$(sed -n 's/^project(kelvora VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
[ -n "$version" ] || { echo "no version in CMakeLists.txt" >&2; exit 1; }
triple=x86_64-w64-mingw32
objdump=$triple-objdump
strip=$triple-strip
beginn=$(date +%s)
schritt() { echo "== $1 ($(( $(date +%s) - beginn )) s)"; }

# Qt for Windows: the archive unpacked, or where it is missing built from Debian's source.
qt=$bau/qt/qt-6.4.2-mingw64
if [ ! -f "$qt/bin/Qt6Core.dll" ]; then
  rm -rf "$bau/qt"
  mkdir -p "$bau/qt"
  if [ -f "$toolchains/qt-6.4.2-mingw64.tar.xz" ]; then
    schritt "Qt: unpacking the archive"
    tar xJf "$toolchains/qt-6.4.2-mingw64.tar.xz" -C "$bau/qt"
  else
    schritt "Qt: building it from Debian's source (takes long)"
    WORK=$bau/qt-bau JOBS=$jobs "$toolchains/build-qt-mingw.sh" "$qt"
  fi
fi

cmake_windows=(-G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release
  -DCMAKE_CROSSCOMPILING_EMULATOR= -DCMAKE_INSTALL_PREFIX="$bau/zusatz")

# GoogleTest from Debian's source, static, into the tree of extra Windows libraries.
if [ ! -f "$bau/zusatz/lib/libgtest.a" ]; then
  schritt "GoogleTest"
  cmake -S /usr/src/googletest -B "$bau/googletest" "${cmake_windows[@]}" -DBUILD_GMOCK=OFF \
    >/dev/null
  cmake --build "$bau/googletest" -j "$jobs" >/dev/null
  cmake --install "$bau/googletest" >/dev/null
fi

# Google Benchmark: Debian ships no source of it in a binary package; its source package, as
# Debian builds the Linux library, comes through a private deb-src list in the build folder.
if [ "$bench" = ON ] && [ ! -f "$bau/zusatz/lib/libbenchmark.a" ]; then
  schritt "Google Benchmark"
  bversion=$(dpkg-query -W -f='${source:Version}' libbenchmark-dev)
  apt=$bau/apt-quellen
  aptopt=(-o Dir::Etc::SourceList=/dev/null -o Dir::Etc::SourceParts="$apt"
    -o Dir::State::Lists="$apt/lists")
  if [ ! -d "$apt/lists" ]; then
    mkdir -p "$apt/lists/partial"
    printf "Types: deb-src\nURIs: %s\nSuites: bookworm\nComponents: main\nSigned-By: %s\n" \
      "$(sed -n 's/^URIs: //p' /etc/apt/sources.list.d/debian.sources | head -1)" \
      /usr/share/keyrings/debian-archive-keyring.gpg > "$apt/quelle.sources"
    apt-get "${aptopt[@]}" update -qq
  fi
  rm -rf "$bau/benchmark-quelle"
  mkdir -p "$bau/benchmark-quelle"
  (cd "$bau/benchmark-quelle" &&
    apt-get "${aptopt[@]}" source -qq "benchmark=$bversion" >/dev/null 2>&1)
  bquelle=$(find "$bau/benchmark-quelle" -mindepth 1 -maxdepth 1 -type d -name 'benchmark-*')
  # Debian's patches leave the version to the build, as its own rules do.
  cmake -S "$bquelle" -B "$bau/benchmark" "${cmake_windows[@]}" -DGIT_VERSION="${bversion%%-*}" \
    -DBENCHMARK_ENABLE_TESTING=OFF \
    -DBENCHMARK_ENABLE_GTEST_TESTS=OFF -DBENCHMARK_ENABLE_WERROR=OFF \
    -DBENCHMARK_ENABLE_INSTALL=ON >/dev/null
  cmake --build "$bau/benchmark" -j "$jobs" >/dev/null
  cmake --install "$bau/benchmark" >/dev/null
fi

# The fonts the layout is made for, as Debian ships them; the tests read them on Qt's
# offscreen platform, the program from "fonts" beside it.
schriftdateien=()
while IFS= read -r f; do
  schriftdateien+=("$f")
done < <(dpkg -L fonts-freefont-ttf fonts-liberation2 |
  grep -E '/(FreeSans[A-Za-z]*|LiberationSans-[A-Za-z]*)\.ttf$' | sort)
rm -rf "$bau/schriften"
mkdir -p "$bau/schriften"
cp "${schriftdateien[@]}" "$bau/schriften/"

# Where the runtime DLLs lie: Qt's, then those of the compiler and of the MinGW runtime.
dll_orte=("$qt/bin")
while IFS= read -r d; do
  [ -d "$d" ] && dll_orte+=("$(realpath "$d")")
done < <($triple-g++-posix -print-search-dirs | sed -n 's/^libraries: =//p' | tr ':' '\n')
windowspfad() { local p; for p in "$@"; do printf 'Z:%s;' "${p//\//\\}"; done; }
printf 'WINEPREFIX=%q\nWINEPATH=%q\nQT_QPA_FONTDIR=%q\n' "$bau/wine-tests" \
  "$(windowspfad "${dll_orte[@]}")" "$bau/schriften" > "$bau/wine.env"

schritt "Kelvora (program, tests$([ "$bench" = ON ] && echo ", benchmarks"))"
cmake -S "$quelle" -B "$bau/kelvora" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
  -DCMAKE_BUILD_TYPE=Release -DQT_MINGW_PREFIX="$qt" -DMINGW_EXTRA_ROOTS="$bau/zusatz" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DKELVORA_BENCH="$bench" \
  "-DCMAKE_CROSSCOMPILING_EMULATOR=$quelle/scripts/windows/wine-test.sh;$bau" >/dev/null
cmake --build "$bau/kelvora" -j "$jobs"

# The DLLs a PE file imports that lie in one of the places above, and theirs in turn; a name
# found in none of them is Windows' own.
dll_huelle() {
  local -A gesehen=()
  local offen=("$@") datei name ort
  while [ ${#offen[@]} -gt 0 ]; do
    datei=${offen[-1]}
    unset 'offen[-1]'
    while IFS= read -r name; do
      [ -z "${gesehen[${name,,}]:-}" ] || continue
      gesehen[${name,,}]=1
      for ort in "${dll_orte[@]}"; do
        if [ -f "$ort/$name" ]; then
          echo "$ort/$name"
          offen+=("$ort/$name")
          break
        fi
      done
    done < <($objdump -p "$datei" | sed -n 's/^[[:space:]]*DLL Name: //p')
  done | sort -u
}

schritt "Portable folder"
name=Kelvora-$version-windows-x64
paket=$bau/paket
ordner=$paket/$name
rm -rf "$paket"
mkdir -p "$ordner"/{platforms,styles,fonts,translations,Lizenzen/Qt,Lizenzen/Debian}
cp "$bau/kelvora/src/app/kelvora.exe" "$ordner/"
# The window platform and the native look; the program loads no other plugin.
cp "$qt/plugins/platforms/qwindows.dll" "$ordner/platforms/"
cp "$qt/plugins/styles/qwindowsvistastyle.dll" "$ordner/styles/"
laufzeit=$(dll_huelle "$ordner/kelvora.exe" "$ordner/platforms/qwindows.dll" \
  "$ordner/styles/qwindowsvistastyle.dll")
# shellcheck disable=SC2086
cp $laufzeit "$ordner/"
# Reproducible packages: every file, and the time stamp inside each PE file, dated to the
# last commit.
stempel=$(git log -1 --format=%ct 2>/dev/null || date +%s)
SOURCE_DATE_EPOCH=$stempel "$strip" --strip-unneeded "$ordner"/*.exe "$ordner"/*.dll \
  "$ordner"/*/*.dll
cp "${schriftdateien[@]}" "$ordner/fonts/"
# Qt's own buttons and boxes in German, as on Debian (qt6-translations-l10n).
cp /usr/share/qt6/translations/qtbase_de.qm "$ordner/translations/"
printf '[Paths]\r\nPrefix = .\r\nPlugins = .\r\nTranslations = translations\r\n' > "$ordner/qt.conf"
sed "s/@VERSION@/$version/g; s/\$/\r/" scripts/windows/LIESMICH.txt > "$ordner/LIESMICH.txt"
# The licences: Kelvora's, Qt's, and Debian's copyright files of the packages the fonts, the
# translations and the MinGW runtime come from.
sed 's/$/\r/' LICENSE > "$ordner/Lizenzen/Kelvora-GPL-3.0.txt"
sed 's/$/\r/' data/copyright > "$ordner/Lizenzen/Kelvora-copyright.txt"
for f in "$qt"/LICENSES/*; do
  sed 's/$/\r/' "$f" > "$ordner/Lizenzen/Qt/$(basename "$f" .txt).txt"
done
for p in $(for f in $laufzeit "${schriftdateien[@]}" /usr/share/qt6/translations/qtbase_de.qm; do
             dpkg -S "$f" 2>/dev/null | cut -d: -f1
           done | sort -u); do
  sed 's/$/\r/' "/usr/share/doc/$p/copyright" > "$ordner/Lizenzen/Debian/$p.txt"
done

find "$ordner" -exec touch -h -d "@$stempel" {} +
zip=$bau/$name.zip
rm -f "$zip"
# In sorted order.
(cd "$paket" && find "$name" | LC_ALL=C sort | zip -q -X -9 "$zip" -@)

schritt "Installer"
# The installer's file list and the uninstaller's, from the portable folder.
{
  echo '!macro KELVORA_DATEIEN'
  (cd "$ordner" && find . -type d | LC_ALL=C sort) | while IFS= read -r d; do
    d=${d#./}; d=${d#.}
    echo "  SetOutPath \"\$INSTDIR${d:+\\${d//\//\\}}\""
    find "$ordner/$d" -mindepth 1 -maxdepth 1 -type f | LC_ALL=C sort | sed 's/.*/  File "&"/'
  done
  echo '!macroend'
  echo '!macro KELVORA_ENTFERNEN'
  (cd "$ordner" && find . -type f | LC_ALL=C sort) | while IFS= read -r f; do
    f=${f#./}
    echo "  Delete \"\$INSTDIR\\${f//\//\\}\""
  done
  (cd "$ordner" && find . -mindepth 1 -type d | LC_ALL=C sort -r) | while IFS= read -r d; do
    d=${d#./}
    echo "  RMDir \"\$INSTDIR\\${d//\//\\}\""
  done
  echo '!macroend'
} > "$paket/dateien.nsh"
kbyte=$(du -sk "$ordner" | cut -f1)
setup=$bau/Kelvora-Setup-$version.exe
makensis -V2 -INPUTCHARSET UTF8 -DVERSION="$version" -DDATEIEN="$paket/dateien.nsh" \
  -DIKONE="$bau/kelvora/kelvora.ico" -DGROESSE="$kbyte" -DAUSGABE="$setup" \
  scripts/windows/kelvora.nsi
touch -d "@$stempel" "$setup"

schritt "Done"
ls -l "$zip" "$setup"
