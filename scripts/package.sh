#!/usr/bin/env bash
# Builds the Debian package build/release/vorlane-function-viewer_<version>_amd64.deb.
set -euo pipefail
cd "$(dirname "$0")/.."

# dpkg-shlibdeps works out the package's library dependencies.
scripts/setup.sh dpkg-dev
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build/release
cd build/release
cpack -G DEB
