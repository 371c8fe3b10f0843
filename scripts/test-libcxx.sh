#!/usr/bin/env bash
# Builds with clang and libc++ instead of libstdc++ and runs the tests that need no Qt (Debian's
# Qt is built against libstdc++ and cannot be linked here); the exercises are posed on a
# stand-in for the toolkit layer. The table of known test codes must give the same exercises
# as the g++ build.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh libc++-dev libc++abi-dev
cmake -S . -B build/libcxx -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-14 \
  -DCMAKE_CXX_FLAGS=-stdlib=libc++ -DKELVORA_OHNE_QT=ON >/dev/null
cmake --build build/libcxx
# The tests must really run on libc++, not on a libstdc++ that slipped in.
for t in build/libcxx/tests/testrun/testcode_test build/libcxx/tests/exercises/base/zufall_test; do
  # Read whole first: grep -q ending early would fail the pipe under pipefail.
  bibliotheken=$(ldd "$t")
  grep -q 'libc++\.so' <<<"$bibliotheken" || { echo "$t is not linked with libc++" >&2; exit 1; }
  if grep -q 'libstdc++' <<<"$bibliotheken"; then echo "$t also loads libstdc++" >&2; exit 1; fi
done
ctest --test-dir build/libcxx --output-on-failure -j "${CTEST_PARALLEL_LEVEL:-$(nproc)}"
