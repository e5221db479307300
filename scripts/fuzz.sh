#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the fuzzers with clang and runs them, each on a corpus seeded with small library
# files: the library reader's on the files themselves, the window logic's on the files
# followed by runs of user actions.
#   scripts/fuzz.sh [reader|logic] [libFuzzer arguments]
# Without a name both run, one after the other, each with the arguments, for example
# -max_total_time=1800 or -runs=10000000. Findings (crash-*, leak-*, oom-*) land in
# build/fuzz/findings/<fuzzer>/.
set -euo pipefail
cd "$(dirname "$0")/.."

fuzzers=(library_reader main_window_logic)
case "${1:-}" in
reader) fuzzers=(library_reader); shift ;;
logic) fuzzers=(main_window_logic); shift ;;
esac

scripts/setup.sh clang-14 libclang-rt-14-dev
cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++-14 -DVFV_BUILD_FUZZERS=ON
cmake --build build/fuzz --target library_reader_fuzzer main_window_logic_fuzzer write_seed_corpus

build/fuzz/fuzz/write_seed_corpus build/fuzz/corpus/library_reader build/fuzz/corpus/main_window_logic

export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:print_stacktrace=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
for fuzzer in "${fuzzers[@]}"; do
    findings=build/fuzz/findings/$fuzzer
    mkdir -p "$findings"
    build/fuzz/fuzz/${fuzzer}_fuzzer "build/fuzz/corpus/$fuzzer" \
        -artifact_prefix="$findings/" -max_len=65536 -malloc_limit_mb=64 -rss_limit_mb=2048 -timeout=10 "$@"
done
