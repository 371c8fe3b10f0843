#!/bin/sh
# Builds the answer-parser fuzz target with clang (libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs it for a bounded time. Any crash, sanitizer report,
# leak or broken invariant makes this script fail.
#   fuzz/run.sh [seconds]          default 60
#   FUZZ_BUILD=<dir>               where the binary, the grown corpus and findings go
#   FUZZ_JOBS=<n>                  parallel fuzzing processes (default 1)
set -eu

sekunden=${1:-60}
hier=$(cd "$(dirname "$0")" && pwd)
repo=$(dirname "$hier")
build=${FUZZ_BUILD:-$repo/build-fuzz}
jobs=${FUZZ_JOBS:-1}
cxx=${FUZZ_CXX:-clang++-14}

mkdir -p "$build/corpus" "$build/funde"
"$cxx" -std=c++20 -g -O1 -Wall -Wextra \
    -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer \
    -I"$repo/src" \
    "$hier/tfunktion_fuzz.cpp" "$repo/src/parser/tfunktion.cpp" \
    -o "$build/tfunktion_fuzz"

# The grown corpus lives in the build dir; the checked-in seeds are read, never written.
parallel=
if [ "$jobs" -gt 1 ]; then
    # Each job logs to fuzz-<n>.log in the current directory.
    cd "$build"
    parallel="-jobs=$jobs -workers=$jobs"
fi
status=0
# shellcheck disable=SC2086
"$build/tfunktion_fuzz" "$build/corpus" "$hier/corpus" \
    -max_total_time="$sekunden" -max_len=4096 -timeout=10 -rss_limit_mb=2048 $parallel \
    -dict="$hier/tfunktion.dict" -artifact_prefix="$build/funde/" -print_final_stats=1 || status=$?

if [ -n "$(ls -A "$build/funde")" ]; then
    echo "findings in $build/funde:" >&2
    ls -l "$build/funde" >&2
    exit 1
fi
exit $status
