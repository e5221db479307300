#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Writes docs/scaled/main-<factor>.png and docs/scaled/about-<factor>.png: the main
# window and the About window as Qt draws them at the scale factors 1, 1.25, 1.5 and 2
# (QT_SCALE_FACTOR), under a virtual X server, to be looked at: every caption, circle,
# box and frame drawn whole. The same under the adwaita-qt style, which GNOME users
# install so that Qt programs match, in docs/scaled/adwaita/.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh xvfb xauth xdotool imagemagick adwaita-qt6
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DVFV_BUILD_BENCHMARKS=OFF
cmake --build build/release --target vorlane-function-viewer

output="$PWD/docs/scaled"
mkdir -p "$output"
source scripts/virtual_display.sh
start_virtual_display 1600x1200

# A point of the window, from device-independent pixels to the screen's.
scaled() { awk -v at="$1" -v factor="$factor" 'BEGIN { print int(at * factor) }'; }
window() { xdotool search --sync --onlyvisible --name "$1" | head -1; }

# The style Qt picks with no desktop (Fusion), and Adwaita.
for style in "" Adwaita; do
    folder="$output${style:+/${style,,}}"
    mkdir -p "$folder"
    for factor in 1 1.25 1.5 2; do
        QT_STYLE_OVERRIDE=$style QT_SCALE_FACTOR=$factor build/release/app/vorlane-function-viewer &
        viewer=$!
        main="$(window '^Vorlane Tarvos Function Viewer$')"
        xdotool windowfocus --sync "$main"
        sleep 0.5
        import -window "$main" "$folder/main-$factor.png"
        # Help > About: the menus have no access keys; File opens with a click, Right moves on.
        xdotool mousemove --window "$main" "$(scaled 15)" "$(scaled 10)" click 1
        sleep 0.3
        xdotool key Right Return
        about="$(window '^Brought to you by ')"
        sleep 0.5
        import -window "$about" "$folder/about-$factor.png"
        kill "$viewer"
        wait "$viewer" 2>/dev/null || true
        viewer=""
    done
done
echo "Wrote $output/main-*.png, $output/about-*.png and the same in $output/adwaita/"
