#!/usr/bin/env bash
# Sets up, builds and starts the viewer beside the sample library VorlaneJ.vfv.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
# Only what the viewer needs: the benchmarks would need Google Benchmark.
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DVFV_BUILD_BENCHMARKS=OFF
cmake --build build/release --target vorlane-function-viewer sample_library
# Started beside the sample library: File > Load proposes it and one Enter opens it.
cd build/release/samples
exec ../app/vorlane-function-viewer
