#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Sets up (scripts/setup.sh) and builds, in Release, what the viewer needs to run and to
# be installed from the folder (default build/release): the program, the sample library
# and the compressed manual page and changelog, so that `cmake --install` of the folder
# installs the whole tree.
# No tests, no benchmarks. VFV_BUILD_JOBS limits the build's parallel jobs.
set -euo pipefail
cd "$(dirname "$0")/.."
folder=${1:-build/release}

scripts/setup.sh

cmake -S . -B "$folder" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVFV_BUILD_BENCHMARKS=OFF
cmake --build "$folder" ${VFV_BUILD_JOBS:+-j "$VFV_BUILD_JOBS"} --target installable_tree
