#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Sets up, builds and starts the viewer beside the sample library VorlaneJ.vfv.
set -euo pipefail
cd "$(dirname "$0")/.."

# Only what the viewer and its install need: the benchmarks would need Google Benchmark.
scripts/build_viewer.sh build/release
# Started beside the sample library: File > Load proposes it and one Enter opens it.
cd build/release/samples
exec ../app/vorlane-function-viewer
