#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Debian package build/release/vorlane-function-viewer_<version>_amd64.deb
# and checks it with lintian, showing every tag it finds (informational, pedantic and
# experimental ones too): any error or warning fails the script.
set -euo pipefail
cd "$(dirname "$0")/.."

# dpkg-shlibdeps (in dpkg-dev) works out the package's library dependencies.
scripts/setup.sh dpkg-dev lintian
# The package holds what an install copies, which is what the run command builds.
scripts/build_viewer.sh build/release
(cd build/release && cpack -G DEB)

package="$(ls -t build/release/vorlane-function-viewer_*.deb | head -1)"
lintian --fail-on error,warning --display-info --pedantic --display-experimental --info "$package"
echo "Checked $package"
