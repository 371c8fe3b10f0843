#!/usr/bin/env bash
# Installs the dependencies, builds Kelvora and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DKELVORA_TESTS=OFF -DKELVORA_BENCH=OFF >/dev/null
cmake --build build/release --target kelvora
exec build/release/src/app/kelvora "$@"
