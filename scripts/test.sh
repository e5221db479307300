#!/usr/bin/env bash
# Sets up, builds and runs every test; the benchmarks are built and run once each at
# their smallest size, so that none can rot (no time is judged).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVFV_WARNINGS_AS_ERRORS=ON
cmake --build build/test
ctest --test-dir build/test --output-on-failure
