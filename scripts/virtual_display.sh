# SPDX-License-Identifier: MIT
# Sourced by the scripts that show the viewer under a virtual X server of its own.
# start_virtual_display SIZE makes a work folder ($work), starts the server on a free
# display and points DISPLAY and the desktop's folders at them; when the script exits,
# the viewer (its process id kept in $viewer), the server and the folder are gone.

stop_virtual_display() {
    [ -n "${viewer:-}" ] && kill "$viewer" 2>/dev/null || true
    [ -n "${server:-}" ] && kill "$server" 2>/dev/null || true
    rm -rf "$work"
}

start_virtual_display() {
    local size=$1
    work="$(mktemp -d)"
    trap stop_virtual_display EXIT
    Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$work/display" 2>/dev/null &
    server=$!
    while [ ! -s "$work/display" ]; do sleep 0.1; done
    export DISPLAY=":$(cat "$work/display")"
    # The dialogs' own settings and the desktop's sockets stay out of the user's home.
    mkdir -m 700 "$work/runtime"
    export XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime"
}
