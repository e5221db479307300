#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Checks File > Load with the desktop's own Open dialog: the viewer under a virtual X
# server with Qt's GTK platform theme (QT_QPA_PLATFORMTHEME=gtk3), driven by xdotool
# and read through the screen readers' bus (AT-SPI). The GTK file chooser must open in
# the viewer's folder with VorlaneJ.vfv selected, list only .vfv files under the first
# filter and every file under "All Files", and the file chosen in it must load. On the
# way it checks what a screen reader hears of the main window and of a search box that
# steers its list, and the window's class and icon. Writes docs/gtk-open-dialog.png.
set -euo pipefail
cd "$(dirname "$0")/.."

# A bus of its own, so that the screen readers' registry is this run's alone.
if [ -z "${VFV_CHECK_BUS:-}" ]; then
    scripts/setup.sh xvfb xauth xdotool x11-utils imagemagick fonts-dejavu-extra dbus-daemon at-spi2-core \
        qt6-gtk-platformtheme python3-pyatspi gir1.2-atspi-2.0
    cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DVFV_BUILD_BENCHMARKS=OFF
    cmake --build build/release --target vorlane-function-viewer sample_library make_sample_library
    exec env VFV_CHECK_BUS=1 dbus-run-session -- "$0" "$@"
fi

output="$PWD/docs/gtk-open-dialog.png"
read_tree="$PWD/scripts/accessible_tree.py"
source scripts/virtual_display.sh
start_virtual_display 1280x1024

source scripts/viewer_checks.sh
click() { xdotool mousemove $1 click 1; }

# The folder the viewer starts in: the sample, a second library to choose, and two
# files that are no library.
folder="$work/libraries"
mkdir -p "$folder"
cp build/release/samples/VorlaneJ.vfv "$folder/"
printf '[Checks]\nfunction ChosenFile\n| ChosenFile()\n' >"$work/chosen.txt"
build/release/tools/make_sample_library "$work/chosen.txt" "$folder/Chosen.vfv"
echo "no extension" >"$folder/README"
echo "another extension" >"$folder/notes.txt"

export QT_QPA_PLATFORMTHEME=gtk3 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

viewer_program="$PWD/build/release/app/vorlane-function-viewer"
(cd "$folder" && exec "$viewer_program") 2>"$work/viewer.log" &
viewer=$!

main="$(xdotool search --sync --onlyvisible --name '^Vorlane Tarvos Function Viewer$' | head -1)"
expect "window class" "$(xprop -id "$main" WM_CLASS)" \
    'WM_CLASS(STRING) = "vorlane-function-viewer", "VorlaneFunctionViewer"'
xprop -id "$main" _NET_WM_ICON | grep -q 'Icon (32 x 32)' || fail "the window has no 32 px icon"
echo "ok: window icon"
expect "what a screen reader reads" "$("$read_tree" controls 'Vorlane Tarvos Function Viewer')" \
    "list: Functions
label: Functions:
list: Categories
radio button: First Letters
radio button: InStr
label: Search Style:
text: Function search
text: Category search
check box: Categories:
list: The function
label: The Function:
list: Description
label: Vorlane description of Function (if exists)"

# File > Load: the menus have no access keys, so the menu opens with a click.
xdotool windowfocus --sync "$main"
xdotool mousemove --window "$main" 15 10 click 1
sleep 0.5
xdotool key Down Return

expect "first filter: the .vfv files, the proposed one selected" "$("$read_tree" files | LC_ALL=C sort)" \
    "*VorlaneJ.vfv
Chosen.vfv"
xdotool mousemove 1279 1023 # no tool tip in the picture
sleep 0.5
import -window root -crop "$("$read_tree" geometry 'file chooser' 'Load Function Library')" +repage "$output"

click "$("$read_tree" centre 'combo box' 'Vorlane Function Viewer Files ')"
sleep 0.5
xdotool key Down Return
sleep 1
expect "\"All Files\": every file" "$("$read_tree" files | tr -d '*' | LC_ALL=C sort)" \
    "Chosen.vfv
README
VorlaneJ.vfv
notes.txt"

click "$("$read_tree" centre 'table cell' 'Chosen.vfv')"
sleep 0.3
click "$("$read_tree" centre 'push button' 'Open')"
expect "categories of the chosen file" "$("$read_tree" rows Categories)" "Checks"
expect "functions of the chosen file" "$("$read_tree" rows Functions)" "ChosenFile"

# The function search steers its list: a screen reader is told of the row it selects, and
# only the box itself reports the focus.
"$read_tree" focus-events 3 >"$work/focus-events" &
listener=$!
sleep 1
xdotool windowfocus --sync "$main"
xdotool key ctrl+l Down
wait "$listener"
expect "what gains the focus as the search box moves the selection" "$(cat "$work/focus-events")" \
    "text: Function search
list item: ChosenFile"
expect "what reports the focus" "$("$read_tree" focused 'Vorlane Tarvos Function Viewer')" "text: Function search"
echo "Wrote $output"
