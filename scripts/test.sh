#!/usr/bin/env bash
# Sets up, builds and runs every test twice: in the normal build, then in one built
# with AddressSanitizer and UndefinedBehaviorSanitizer. The benchmarks are built and run
# once each at their smallest size, so that none can rot (no time is judged); then each
# fuzzer runs for a minute.
set -euo pipefail
cd "$(dirname "$0")/.."

build_and_test() {
    local folder=$1
    shift
    cmake -S . -B "$folder" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVFV_WARNINGS_AS_ERRORS=ON \
        -DVFV_BUILD_BENCHMARKS=ON "$@"
    cmake --build "$folder"
    ctest --test-dir "$folder" --output-on-failure
}

# The tools the tests run besides the build's own: strace and valgrind for the scripted
# session, Google Benchmark for the benchmarks' smoke run, the desktop's validators for
# the install tree.
scripts/setup.sh strace valgrind libbenchmark-dev desktop-file-utils appstream
build_and_test build/test
build_and_test build/sanitize -DVFV_SANITIZE=ON
# Each fuzzer for a minute: neither can rot, and a shallow fault shows.
scripts/fuzz.sh -max_total_time=60
