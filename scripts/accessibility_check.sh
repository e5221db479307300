#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Checks what a screen reader reads and hears of the main window, through the screen
# readers' bus (AT-SPI) of a virtual X server, under the adwaita-qt style, which turns Qt's
# Alt navigation off: every name and description is plain text; before any load the
# function list tells how to load a library; F10 opens the File menu and Escape gives the
# focus back; after a click each list keeps its own description; a search that matches
# nothing announces the list's new description, and so does the search emptied again, and
# shows a notification that says it. Orca runs beside it, speaking into its debug file,
# and must have said the load hint and that no function matches.
# VFV_BUILD names a build folder that holds the viewer already (default: build/release,
# built here).
set -euo pipefail
cd "$(dirname "$0")/.."

# A bus of its own, so that the screen readers' registry is this run's alone.
if [ -z "${VFV_CHECK_BUS:-}" ]; then
    scripts/setup.sh xvfb xauth xdotool x11-utils fonts-dejavu-extra dbus-daemon at-spi2-core python3-pyatspi \
        gir1.2-atspi-2.0 adwaita-qt6 orca
    if [ -z "${VFV_BUILD:-}" ]; then
        cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DVFV_BUILD_BENCHMARKS=OFF
        cmake --build build/release --target vorlane-function-viewer sample_library
    fi
    exec env VFV_CHECK_BUS=1 dbus-run-session -- "$0" "$@"
fi

build=${VFV_BUILD:-build/release}
read_tree="$PWD/scripts/accessible_tree.py"
source scripts/virtual_display.sh
start_virtual_display 1280x1024

source scripts/viewer_checks.sh
window='Vorlane Tarvos Function Viewer'
no_markup() {
    local texts
    texts=$("$read_tree" texts "$window")
    if grep -q '<' <<<"$texts"; then fail "$1: markup in what a screen reader reads:"$'\n'"$texts"; fi
    echo "ok: $1: no markup"
}
description_of() { "$read_tree" texts "$window" | sed -n "s/^$1: //p"; }

folder="$work/libraries"
mkdir -p "$folder"
cp "$build/samples/VorlaneJ.vfv" "$folder/"

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_STYLE_OVERRIDE=Adwaita QT_QPA_PLATFORMTHEME=
viewer_program="$PWD/$build/app/vorlane-function-viewer"
(cd "$folder" && exec "$viewer_program") 2>"$work/viewer.log" &
viewer=$!
main="$(xdotool search --sync --onlyvisible --name "^$window\$" | head -1)"
# Orca's debug file holds every line it speaks ("SPEECH OUTPUT: '...'"), with or without a
# speech server.
orca --replace --debug-file="$work/orca.log" --user-prefs "$work/orca" >/dev/null 2>&1 &
orca=$!
trap 'kill "$orca" 2>/dev/null || true; stop_virtual_display' EXIT
sleep 5
xdotool windowfocus --sync "$main"

no_markup "before any load"
expect "the empty function list's description" "$(description_of 'list: Functions')" \
    "No library loaded yet. Choose File > Load to open one."

xdotool key F10
sleep 0.5
expect "F10 under Adwaita: the File menu on screen" "$("$read_tree" open-menu)" "Load
Quit"
xdotool key Escape
sleep 0.5
expect "Escape: the focus back" "$("$read_tree" focused "$window")" "list: Functions"

# File > Load from the keyboard; Qt's own dialog proposes the sample, Enter opens it.
xdotool key F10 Down Return
sleep 1
xdotool key Return
expect "the sample loaded" "$("$read_tree" rows Categories | head -1)" "Actors"
own=$(description_of 'list: Functions')

xdotool windowfocus --sync "$main"
xdotool key ctrl+l Down Return
sleep 0.5
no_markup "after a function is chosen, its name the list's tool tip"
expect "the function list's own description" "$(description_of 'list: Functions')" "$own"

"$read_tree" description-events 4 >"$work/description-events" &
listener=$!
"$read_tree" notification-events 4 >"$work/notification-events" &
notifications=$!
sleep 1
xdotool windowfocus --sync "$main"
xdotool key ctrl+l q z BackSpace BackSpace
wait "$listener" "$notifications"
expect "what a screen reader is told as the search matches nothing, then all" \
    "$(grep '^list: Functions' "$work/description-events")" \
    "list: Functions: No function matches the search.
list: Functions: $own"
expect "the notification that says so, wherever the focus is" "$(cat "$work/notification-events")" \
    "No function matches the search."
said=$(sed -nE "s/.*SPEECH OUTPUT: '(.*)' ?\{'established.*/\1/p" "$work/orca.log")
for line in "No library loaded yet. Choose File > Load to open one." "notification No function matches the search."; do
    grep -qxF "$line" <<<"$said" || fail "Orca did not say \"$line\"; it said:"$'\n'"$said"
    echo "ok: Orca said \"$line\""
done
