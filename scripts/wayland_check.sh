#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Checks the viewer on Wayland: weston, on its X11 back end inside a virtual X server, asks
# the main window and then the About window to be maximised and then full screen (weston's
# Super+Shift+M and Super+Shift+F, as its title bar's button does). The viewer must go on
# running and its window come back as it was: the screen before and after each request is
# the same but for a line of text at most (Qt's own title bar draws its title a few pixels
# aside after full screen, and the other window's title may change with the focus).
# VFV_BUILD names a build folder that holds the viewer already (default: build/release,
# built here).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh xvfb xauth xdotool imagemagick fonts-dejavu-extra weston qt6-wayland
build=${VFV_BUILD:-build/release}
if [ -z "${VFV_BUILD:-}" ]; then
    cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DVFV_BUILD_BENCHMARKS=OFF
    cmake --build build/release --target vorlane-function-viewer
fi

source scripts/virtual_display.sh
start_virtual_display 1280x1024
weston --backend=x11-backend.so --shell=desktop-shell.so --socket=vfv-check --width=1200 --height=900 \
    >"$work/weston.log" 2>&1 &
compositor=$!
stop() {
    kill "$compositor" 2>/dev/null || true
    stop_virtual_display
}
trap stop EXIT
while [ ! -S "$XDG_RUNTIME_DIR/vfv-check" ]; do sleep 0.2; done

source scripts/viewer_checks.sh
# The screen below weston's panel, whose clock moves on.
screen() { import -window root -crop 1200x860+0+40 +repage "$1"; }

WAYLAND_DISPLAY=vfv-check QT_QPA_PLATFORM=wayland "$build/app/vorlane-function-viewer" 2>"$work/viewer.log" &
viewer=$!
sleep 3
xdotool windowfocus --sync "$(xdotool search --onlyvisible --class weston | head -1)"

# Maximise, then full screen, the window that has the focus in weston.
check_requests() {
    local window=$1 request what changed
    screen "$work/before.png"
    for request in "maximise super+shift+m" "full screen super+shift+f"; do
        what=${request% *}
        xdotool key "${request##* }"
        sleep 2
        kill -0 "$viewer" 2>/dev/null || fail "a $what request to the $window ended the viewer"
        screen "$work/after.png"
        compare "$work/before.png" "$work/after.png" -compose src "$work/changed.png" || true
        # The box around what changed, "WIDTHxHEIGHT"; "1x1" when nothing did.
        changed=$(convert "$work/changed.png" -trim -format '%wx%h' info: 2>/dev/null)
        [ "${changed#*x}" -le 16 ] ||
            fail "after a $what request to the $window the screen differs in a box of $changed pixels"
        echo "ok: a $what request to the $window: the viewer runs on, the window as it was (changed: $changed)"
    done
}

check_requests "main window"
# Help > About from the keyboard.
xdotool key F10 Right Return
sleep 1
check_requests "About window"
