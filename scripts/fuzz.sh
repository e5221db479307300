#!/usr/bin/env bash
# Builds the library reader's fuzzer with clang and runs it on a corpus seeded with
# small library files. Extra arguments go to libFuzzer, for example -max_total_time=1800
# or -runs=10000000. Findings (crash-*, leak-*, oom-*) land in build/fuzz/findings/.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh clang-14 libclang-rt-14-dev
cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++-14 -DVFV_BUILD_FUZZERS=ON
cmake --build build/fuzz --target library_reader_fuzzer write_seed_corpus

corpus=build/fuzz/corpus
findings=build/fuzz/findings
mkdir -p "$corpus" "$findings"
build/fuzz/fuzz/write_seed_corpus "$corpus"

export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:print_stacktrace=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
exec build/fuzz/fuzz/library_reader_fuzzer "$corpus" \
    -artifact_prefix="$findings/" -max_len=65536 -malloc_limit_mb=64 -rss_limit_mb=512 -timeout=10 "$@"
