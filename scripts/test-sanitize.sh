#!/usr/bin/env bash
# Builds the tests with AddressSanitizer, UndefinedBehaviorSanitizer and LeakSanitizer and runs
# them; any report fails the run. Then runs each fuzz target (answer parser, number texts and
# exact numbers, every exercise in the main window) for a bounded time.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKELVORA_SANITIZE=ON \
  -DKELVORA_BENCH=OFF >/dev/null
cmake --build build/asan
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:halt_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# The desktop tests start the program outside the sanitizer's view of the test; the package
# test would pack the instrumented binary.
ctest --test-dir build/asan --output-on-failure -j "$(nproc)" -E '^(package_test)$'
FUZZ_BUILD=build/fuzz fuzz/run.sh "${FUZZ_SEKUNDEN:-60}"
