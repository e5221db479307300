#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Writes docs/search-boxes/<style>-<font>.png: the main window with the function search
# focused and holding accented capitals and descenders, under Fusion, Windows, Adwaita and
# Adwaita-Dark, with Qt's default desktop font and with a 15 pt one set as a desktop sets
# it (qt6ct), to be looked at: every box framed, the focused one marked, no letter cut, the
# captions in one size. VFV_BUILD names a build folder that holds the viewer already
# (default: build/release, built here).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh xvfb xauth xdotool imagemagick adwaita-qt6 qt6ct fonts-dejavu-extra
build=${VFV_BUILD:-build/release}
if [ -z "${VFV_BUILD:-}" ]; then
    cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DVFV_BUILD_BENCHMARKS=OFF
    cmake --build build/release --target vorlane-function-viewer
fi

output="$PWD/docs/search-boxes"
mkdir -p "$output"
source scripts/virtual_display.sh
start_virtual_display 1280x1024
mkdir -p "$XDG_CONFIG_HOME/qt6ct"

for style in Fusion Windows Adwaita Adwaita-Dark; do
    for font in default 15pt; do
        theme=""
        if [ "$font" = 15pt ]; then
            theme=qt6ct
            printf '[Appearance]\nstyle=%s\n[Fonts]\ngeneral="DejaVu Sans,15"\nfixed="DejaVu Sans Mono,15"\n' \
                "$style" >"$XDG_CONFIG_HOME/qt6ct/qt6ct.conf"
        fi
        QT_QPA_PLATFORMTHEME=$theme QT_STYLE_OVERRIDE=$style "$build/app/vorlane-function-viewer" &
        viewer=$!
        main="$(xdotool search --sync --onlyvisible --name '^Vorlane Tarvos Function Viewer$' | head -1)"
        xdotool windowfocus --sync "$main"
        xdotool key ctrl+l
        xdotool key Eacute Aring space g j p q y
        sleep 0.5
        import -window "$main" "$output/${style,,}-$font.png"
        kill "$viewer"
        wait "$viewer" 2>/dev/null || true
        viewer=""
    done
done
echo "Wrote $output/*.png"
