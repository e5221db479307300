#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Sets up, builds and runs every test in four builds: the normal build, then one built
# with AddressSanitizer and UndefinedBehaviorSanitizer; both with g++, then with clang.
# The tests of code on threads of its own (the load, the read ahead, split searches) run
# once more built with clang's ThreadSanitizer.
# The benchmarks are built and run once each at their smallest size with g++, so that
# none can rot (no time is judged). Last, the library reader's tests on the portable
# platform sources under strict POSIX, the search tests on the scalar path, the Windows
# sources compiled by MinGW-w64, the searches' NEON path compiled for arm64, and each
# fuzzer for a minute.
# A failure does not stop the run: the last line counts every test and step, "N passed,
# M failed", and the status is 1 when any failed.
set -uo pipefail
cd "$(dirname "$0")/.."

passed=0
failed=0
failures=()

pass() { passed=$((passed + ${2:-1})); }
fail() {
    failed=$((failed + ${2:-1}))
    failures+=("$1")
}

# Runs a step that counts as one: a set-up, a compilation, a fuzzer's run.
step() {
    local name=$1
    shift
    if "$@"; then pass "$name"; else fail "$name"; fi
}

# Runs CTest and counts its tests from its summary, "98% tests passed, 1 tests failed out of 50".
run_ctest() {
    local folder=$1 log summary total failed_tests
    shift
    log="$folder/ctest-summary.log"
    ctest --test-dir "$folder" --output-on-failure "$@" | tee "$log"
    summary=$(grep -E '^[0-9]+% tests passed, [0-9]+ tests? failed out of [0-9]+' "$log" | tail -1)
    if [ -z "$summary" ]; then
        fail "$folder: CTest gave no summary"
        return
    fi
    total=${summary##* out of }
    failed_tests=$(sed -E 's/.*, ([0-9]+) tests? failed.*/\1/' <<<"$summary")
    pass "$folder" $((total - failed_tests))
    [ "$failed_tests" -eq 0 ] || fail "$folder: $failed_tests of $total tests" "$failed_tests"
}

build_and_test() {
    local folder=$1
    shift
    if cmake -S . -B "$folder" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVFV_WARNINGS_AS_ERRORS=ON \
        -DVFV_BUILD_BENCHMARKS=ON "$@" && cmake --build "$folder"; then
        run_ctest "$folder"
    else
        fail "$folder: build"
    fi
}

# libFuzzer ends with pages of statistics and its recommended dictionary: those stay in
# the fuzzer's log, and only its last status line is shown, or the log's end when it fails.
fuzz_for_a_minute() {
    local fuzzer=$1 log="build/fuzz-$1.log"
    mkdir -p build
    if scripts/fuzz.sh "$fuzzer" -max_total_time=60 >"$log" 2>&1; then
        echo "fuzzer $fuzzer: $(grep -E '^Done [0-9]+ runs' "$log" | tail -1)"
    else
        tail -n 60 "$log"
        return 1
    fi
}

# Configures a build of its own and builds only the target, then runs the tests of the label.
build_and_test_label() {
    local folder=$1 label=$2 target=$3
    shift 3
    if cmake -S . -B "$folder" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVFV_WARNINGS_AS_ERRORS=ON \
        -DVFV_BUILD_BENCHMARKS=OFF "$@" && cmake --build "$folder" --target "$target"; then
        run_ctest "$folder" -L "$label"
    else
        fail "$folder: build"
    fi
}

# The searches' NEON path, compiled (not linked) for arm64 against the host's Qt headers,
# which hold nothing of the processor the search code uses.
compile_for_arm64() {
    local qt_headers
    qt_headers=$(qtpaths6 --query QT_INSTALL_HEADERS) &&
        aarch64-linux-gnu-g++ -std=c++20 -Wall -Wextra -Wpedantic -Werror -fPIC -fsyntax-only -I . \
            -isystem "$qt_headers" -isystem "$qt_headers/QtCore" \
            library/search/*.cpp browser/logic/match_span.cpp
}

# The tools the tests run besides the build's own: strace and valgrind for the scripted
# session, Google Benchmark for the benchmarks' smoke run, the desktop's validators for
# the install tree, the adwaita-qt style the drawing tests draw under, clang and its
# sanitizers' runtime for the second compiler, MinGW-w64 for the Windows sources, the arm64
# cross compiler for the NEON path.
step "set-up" scripts/setup.sh strace valgrind libbenchmark-dev desktop-file-utils appstream adwaita-qt6 clang-14 \
    libclang-rt-14-dev g++-mingw-w64-x86-64-posix g++-aarch64-linux-gnu
build_and_test build/test
build_and_test build/sanitize -DVFV_SANITIZE=ON
build_and_test build/clang -DCMAKE_CXX_COMPILER=clang++-14 -DVFV_BUILD_BENCHMARKS=OFF
build_and_test build/clang-sanitize -DCMAKE_CXX_COMPILER=clang++-14 -DVFV_BUILD_BENCHMARKS=OFF -DVFV_SANITIZE=ON

# The tests of code on threads alone under ThreadSanitizer. Qt is not built with it, so what Qt does
# inside its own libraries is left unwatched (ignore_noninstrumented_modules); what the
# viewer's code and Qt's templates do on either thread is watched.
build_and_test_label build/thread-sanitize threads thread_tests -DCMAKE_CXX_COMPILER=clang++-14 -DVFV_THREAD_SANITIZE=ON

# The reader on the sources that macOS and the BSDs build (realloc where Linux remaps),
# with nothing of the C library that POSIX does not declare: its own tests, hostile files
# and the end of memory among them.
build_and_test_label build/portable reader reader_tests -DVFV_PORTABLE_PLATFORM=ON -DVFV_STRICT_POSIX=ON
# The searches on the scalar path that arm64 and every processor without SSE2 take.
build_and_test_label build/scalar search search_tests -DVFV_SIMD=OFF
# The Windows sources and the portable ones, compiled (not linked) against Windows' headers.
step "Windows sources" x86_64-w64-mingw32-g++-posix -std=c++20 -Wall -Wextra -Wpedantic -Werror -fsyntax-only \
    -I . library/platform/system_*_win.cpp library/platform/system_*_portable.cpp
step "arm64 searches" compile_for_arm64
# Each fuzzer for a minute: neither can rot, and a shallow fault shows.
step "fuzzer reader" fuzz_for_a_minute reader
step "fuzzer logic" fuzz_for_a_minute logic

for failure in "${failures[@]}"; do
    echo "FAILED: $failure"
done
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
