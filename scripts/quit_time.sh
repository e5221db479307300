#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Measures how long the viewer's process lives on after File > Quit and after its window
# is closed, with the sample and with a library of 1,000,000 functions loaded, and after
# its window is closed while its load hangs in a read that never returns (preloaded, as a
# network drive that went away), before the progress shows and with it shown: the real
# program under a virtual X server, driven by xdotool, the clock running from the event
# sent to the process gone. VIEWER=<program> measures another build of it.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${RUNS:-5}

scripts/setup.sh libbenchmark-dev xvfb xauth xdotool python3
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DVFV_BUILD_BENCHMARKS=ON
cmake --build build/release --target vorlane-function-viewer sample_library vfv_write_library stuck_reads_preload
viewer_program="${VIEWER:-$PWD/build/release/app/vorlane-function-viewer}"

source scripts/virtual_display.sh
start_virtual_display 1024x768
unset QT_QPA_PLATFORMTHEME XDG_CURRENT_DESKTOP XDG_SESSION_DESKTOP DESKTOP_SESSION KDE_FULL_SESSION
big="$work/million.vfv"
build/release/bench/vfv_write_library 1000000 "$big"

now() { date +%s%N; }
# "Open" is the title a build before the dialog had one of its own shows.
dialog_title='^(Load Function Library|Open)$'
main_window() { xdotool search --sync --onlyvisible --name '^Vorlane Tarvos Function Viewer$' 2>/dev/null | head -1; }
# What a window manager sends when the user closes a window, WM_DELETE_WINDOW; prints the
# time it is sent.
close_window() {
    python3 - "$1" <<'PYTHON'
import ctypes, sys, time
x = ctypes.CDLL("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x.XInternAtom.restype = ctypes.c_ulong
x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
x.XFlush.argtypes = [ctypes.c_void_p]
class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5), ("pad", ctypes.c_long * 12)]
display = x.XOpenDisplay(None)
event = ClientMessage(type=33, window=int(sys.argv[1]), format=32,
                      message_type=x.XInternAtom(display, b"WM_PROTOCOLS", 0))
event.data[0] = x.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
print(time.time_ns())
x.XSendEvent(display, int(sys.argv[1]), 0, 0, ctypes.byref(event))
x.XFlush(display)
PYTHON
}

# One run: start the viewer, load the file through File > Load (Qt's own dialog), end it
# the given way; prints the milliseconds from the event to the process gone.
measure() {
    local file=$1 way=$2 window dialog start
    (cd "$(dirname "$file")" && exec env "${viewer_environment[@]}" "$viewer_program") 2>/dev/null &
    viewer=$!
    window="$(main_window)"
    xdotool windowfocus --sync "$window"
    xdotool mousemove --window "$window" 15 10 click 1
    sleep 0.3
    xdotool key Down Return
    xdotool search --sync --onlyvisible --name "$dialog_title" >/dev/null 2>&1 || true
    # Keys sent before the dialog has settled are lost, so they are sent again until it goes.
    while dialog="$(xdotool search --onlyvisible --name "$dialog_title" 2>/dev/null | head -1)" && [ -n "$dialog" ]; do
        xdotool windowfocus --sync "$dialog" 2>/dev/null || true
        sleep 0.5
        xdotool key ctrl+a
        xdotool type "$(basename "$file")"
        xdotool key Return
        for _ in $(seq 20); do
            xdotool search --onlyvisible --name "$dialog_title" >/dev/null 2>&1 || break
            sleep 0.05
        done
    done
    # The load ends while the window is busy; a menu opens only after it.
    sleep "$3"
    xdotool windowfocus --sync "$window"
    if [ "$way" = quit ]; then
        xdotool mousemove --window "$window" 15 10 click 1
        sleep 0.3
        xdotool key Down Down
        start=$(now)
        xdotool key Return
    else
        start=$(close_window "$window")
    fi
    wait "$viewer"
    echo $((($(now) - start) / 1000000))
}

viewer_environment=()
for library in "sample:$PWD/build/release/samples/VorlaneJ.vfv:1" "1,000,000 functions:$big:6"; do
    IFS=: read -r label file settle <<<"$library"
    for way in quit close; do
        times=()
        for _ in $(seq "$runs"); do times+=("$(measure "$file" "$way" "$settle")"); done
        echo "$label, $way: ${times[*]} ms"
    done
done

stuck="$work/stuck.vfv"
cp build/release/samples/VorlaneJ.vfv "$stuck"
viewer_environment=(LD_PRELOAD="$PWD/build/release/tests/support/libstuck_reads_preload.so" VFV_STUCK_FILE="$stuck")
for settle in 0.1 1; do
    times=()
    for _ in $(seq "$runs"); do times+=("$(measure "$stuck" close "$settle")"); done
    echo "read never returning, closed after $settle s: ${times[*]} ms"
done
