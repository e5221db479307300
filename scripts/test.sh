#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Sets up, builds and runs every test in four builds: the normal build, then one built
# with AddressSanitizer and UndefinedBehaviorSanitizer; both with g++, then with clang.
# The load's tests, whose runner works on a thread, run once more built with clang's
# ThreadSanitizer.
# The benchmarks are built and run once each at their smallest size with g++, so that
# none can rot (no time is judged). Last, the library reader's tests on the portable
# platform sources under strict POSIX, the search tests on the scalar path, the Windows
# sources compiled by MinGW-w64, the searches' NEON path compiled for arm64, and each
# fuzzer for a minute.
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
# the install tree, the adwaita-qt style the drawing tests draw under, clang and its
# sanitizers' runtime for the second compiler, MinGW-w64 for the Windows sources, the arm64
# cross compiler for the NEON path.
scripts/setup.sh strace valgrind libbenchmark-dev desktop-file-utils appstream adwaita-qt6 clang-14 libclang-rt-14-dev \
    g++-mingw-w64-x86-64-posix g++-aarch64-linux-gnu
build_and_test build/test
build_and_test build/sanitize -DVFV_SANITIZE=ON
build_and_test build/clang -DCMAKE_CXX_COMPILER=clang++-14 -DVFV_BUILD_BENCHMARKS=OFF
build_and_test build/clang-sanitize -DCMAKE_CXX_COMPILER=clang++-14 -DVFV_BUILD_BENCHMARKS=OFF -DVFV_SANITIZE=ON

# The load's tests alone under ThreadSanitizer. Qt is not built with it, so what Qt does
# inside its own libraries is left unwatched (ignore_noninstrumented_modules); what the
# viewer's code and Qt's templates do on either thread is watched.
cmake -S . -B build/thread-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVFV_WARNINGS_AS_ERRORS=ON \
    -DCMAKE_CXX_COMPILER=clang++-14 -DVFV_BUILD_BENCHMARKS=OFF -DVFV_THREAD_SANITIZE=ON
cmake --build build/thread-sanitize --target load_tests
ctest --test-dir build/thread-sanitize --output-on-failure -L load

# The reader on the sources that macOS and the BSDs build (realloc where Linux remaps),
# with nothing of the C library that POSIX does not declare: its own tests, hostile files
# and the end of memory among them.
cmake -S . -B build/portable -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVFV_WARNINGS_AS_ERRORS=ON \
    -DVFV_BUILD_BENCHMARKS=OFF -DVFV_PORTABLE_PLATFORM=ON -DVFV_STRICT_POSIX=ON
cmake --build build/portable --target reader_tests
ctest --test-dir build/portable --output-on-failure -L reader
# The searches on the scalar path that arm64 and every processor without SSE2 take.
cmake -S . -B build/scalar -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVFV_WARNINGS_AS_ERRORS=ON \
    -DVFV_BUILD_BENCHMARKS=OFF -DVFV_SIMD=OFF
cmake --build build/scalar --target search_tests
ctest --test-dir build/scalar --output-on-failure -L search
# The Windows sources and the portable ones, compiled (not linked) against Windows' headers.
x86_64-w64-mingw32-g++-posix -std=c++20 -Wall -Wextra -Wpedantic -Werror -fsyntax-only \
    -I . library/platform/system_*_win.cpp library/platform/system_*_portable.cpp
# The searches' NEON path, compiled (not linked) for arm64 against the host's Qt headers,
# which hold nothing of the processor the search code uses.
qt_headers=$(qtpaths6 --query QT_INSTALL_HEADERS)
aarch64-linux-gnu-g++ -std=c++20 -Wall -Wextra -Wpedantic -Werror -fPIC -fsyntax-only -I . \
    -isystem "$qt_headers" -isystem "$qt_headers/QtCore" \
    library/search/*.cpp browser/logic/match_span.cpp
# Each fuzzer for a minute: neither can rot, and a shallow fault shows.
scripts/fuzz.sh -max_total_time=60
