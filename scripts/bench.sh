#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Sets up, builds the benchmarks in Release and runs them all; arguments go to Google
# Benchmark (e.g. --benchmark_filter=Keystroke or --benchmark_format=json).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh libbenchmark-dev
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DVFV_BUILD_BENCHMARKS=ON
cmake --build build/release --target vfv_benchmarks vfv_peak_memory
QT_QPA_PLATFORM=offscreen exec build/release/bench/vfv_benchmarks "$@"
