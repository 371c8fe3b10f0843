#!/usr/bin/env bash
# The sanitizer stage, all of it built with clang (the test stage builds with g++), so that both
# compilers build the whole tree. Any report fails the run:
#   1. every test built with AddressSanitizer, UndefinedBehaviorSanitizer and LeakSanitizer;
#   2. the tests that pack pictures on the worker thread (label bildpacker) built with
#      ThreadSanitizer, with a planted race that must be reported (tests/README.md);
#   3. each fuzz target for a bounded time (FUZZ_SEKUNDEN in all, default 180; fuzz/run.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
clang=clang++-14
# The time of each part, for the log.
fertig() { echo "== $1 done after $SECONDS s"; }

cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER="$clang" \
  -DKELVORA_SANITIZE=address,undefined -DKELVORA_BENCH=OFF >/dev/null
cmake --build build/asan
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:halt_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# The package test would pack the instrumented binary.
ctest --test-dir build/asan --output-on-failure -j "$(nproc)" -E '^(package_test)$'
fertig "AddressSanitizer and UndefinedBehaviorSanitizer"

cmake -S . -B build/tsan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER="$clang" \
  -DKELVORA_SANITIZE=thread -DKELVORA_BENCH=OFF >/dev/null
cmake --build build/tsan
ctest --test-dir build/tsan --output-on-failure -j "$(nproc)" -L bildpacker
fertig ThreadSanitizer

FUZZ_BUILD=build/fuzz fuzz/run.sh "${FUZZ_SEKUNDEN:-180}"
fertig Fuzzing
