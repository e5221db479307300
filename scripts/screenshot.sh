#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Writes docs/screenshot.png: the viewer under a virtual X server with the sample
# library loaded through File > Load, a category chosen, the function list narrowed by
# a search and one function's text and description shown. Driven by keystrokes on the
# real program, as a user would.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh xvfb xauth xdotool imagemagick fonts-dejavu-extra
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DVFV_BUILD_BENCHMARKS=OFF
cmake --build build/release --target vorlane-function-viewer sample_library

output="$PWD/docs/screenshot.png"
source scripts/virtual_display.sh
start_virtual_display 1024x768
# No desktop's dialog in place of Qt's own open dialog, which the keystrokes below drive.
unset QT_QPA_PLATFORMTHEME XDG_CURRENT_DESKTOP XDG_SESSION_DESKTOP DESKTOP_SESSION GNOME_DESKTOP_SESSION_ID \
    KDE_FULL_SESSION

(cd build/release/samples && exec ../app/vorlane-function-viewer) &
viewer=$!

# With no window manager nobody activates windows, so each one is given the focus.
focus() {
    local window
    window="$(xdotool search --sync --onlyvisible --name "$1" | head -1)"
    xdotool windowfocus --sync "$window"
    echo "$window"
}
keys() { xdotool key --delay 60 "$@"; }

main="$(focus '^Vorlane Tarvos Function Viewer$')"
# File > Load: the menus have no access keys, so the menu opens with a click.
xdotool mousemove --window "$main" 15 10 click 1
sleep 0.5
keys Down Return
focus '^Load Function Library$' >/dev/null
sleep 0.5
keys Return
while xdotool search --onlyvisible --name '^Load Function Library$' >/dev/null; do sleep 0.1; done

focus '^Vorlane Tarvos Function Viewer$' >/dev/null
keys ctrl+l Tab Down Down Down Down    # category "Inventory", from its search box
keys shift+Tab shift+Tab Down space    # search style "InStr"
keys ctrl+l
xdotool type --delay 60 item
keys Down Down Down Down Down Down Down # the seventh match, "ItemPrice"
sleep 0.5
xdotool mousemove 1000 760             # no tool tip over the lists
sleep 0.3
import -window "$main" "$output"
echo "Wrote $output"
