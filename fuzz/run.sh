#!/bin/sh
# Builds the fuzz targets with clang (libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer
# over every library of the program) and runs each for a bounded time, one after the other:
#   tfunktion_fuzz  the five entries of the answer parser
#   zahltext_fuzz   number texts, exact numbers and fractions against their digit rules
#   aufgaben_fuzz   every exercise in the real main window, answered with fuzzed text and clicks
# Any crash, sanitizer report, leak or broken property makes this script fail.
#   fuzz/run.sh [seconds] [target...]   the seconds in all (default 180), shared by the targets
#                                       (default all three) by weight: the exercise target 5,
#                                       the others 2 each, so 40, 40 and 100 seconds by default.
#                                       It runs about a hundred inputs a second against the
#                                       parser's hundred thousand and still finds new paths at
#                                       the end of its time, where the parser's edges are all
#                                       found in the first second.
#   FUZZ_BUILD=<dir>                    where the build, the grown corpora and findings go
#   FUZZ_JOBS=<n>                       parallel fuzzing processes per target (default 1)
#   FUZZ_CXX=<compiler>                 default clang++-14
set -eu

sekunden=${1:-180}
[ $# -gt 0 ] && shift
ziele=${*:-tfunktion_fuzz zahltext_fuzz aufgaben_fuzz}

gewicht() {
    if [ "$1" = aufgaben_fuzz ]; then echo 5; else echo 2; fi
}
summe=0
for ziel in $ziele; do summe=$((summe + $(gewicht "$ziel"))); done
hier=$(cd "$(dirname "$0")" && pwd)
repo=$(dirname "$hier")
build=${FUZZ_BUILD:-$repo/build-fuzz}
mkdir -p "$build"
build=$(cd "$build" && pwd)
jobs=${FUZZ_JOBS:-1}
cxx=${FUZZ_CXX:-clang++-14}

cmake -S "$hier" -B "$build/cmake" -G Ninja -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_BUILD_TYPE=None \
    >/dev/null
# shellcheck disable=SC2086
cmake --build "$build/cmake" --target $ziele

# fontconfig's own losses under Qt's font database are not ours (see lsan.supp).
export LSAN_OPTIONS="suppressions=$hier/lsan.supp:print_suppressions=0"
status=0
for ziel in $ziele; do
    name=${ziel%_fuzz}
    mkdir -p "$build/corpus/$name" "$build/funde/$name"
    parallel=
    if [ "$jobs" -gt 1 ]; then
        parallel="-jobs=$jobs -workers=$jobs"
    fi
    woerter=
    [ "$name" = zahltext ] || woerter="-dict=$hier/tfunktion.dict"
    zeit=$((sekunden * $(gewicht "$ziel") / summe))
    [ "$zeit" -gt 0 ] || zeit=1
    echo "== $ziel for $zeit s"
    # The grown corpus lives in the build dir; the checked-in seeds are read, never written.
    # With several jobs each logs to fuzz-<n>.log in its findings directory.
    # shellcheck disable=SC2086
    (cd "$build/funde/$name" && "$build/cmake/$ziel" "$build/corpus/$name" "$hier/corpus/$name" \
        -max_total_time="$zeit" -max_len=4096 -timeout=10 -rss_limit_mb=2048 $parallel \
        $woerter -artifact_prefix="$build/funde/$name/" -print_final_stats=1) || status=1
    if ls "$build/funde/$name" | grep -qv '^fuzz-[0-9]*\.log$'; then
        echo "findings of $ziel in $build/funde/$name:" >&2
        ls -l "$build/funde/$name" >&2
        status=1
    fi
done
exit $status
