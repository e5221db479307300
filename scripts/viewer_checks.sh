# SPDX-License-Identifier: MIT
# What the desktop checks share, sourced by them: a failure ends the check with the viewer's
# messages ($work/viewer.log), and expect compares what was read with what is expected,
# both one item a line.

fail() {
    echo "FAILED: $*" >&2
    echo "The viewer's messages:" >&2
    cat "$work/viewer.log" >&2
    exit 1
}
expect() {
    local what=$1 actual=$2 expected=$3
    [ "$actual" = "$expected" ] || fail "$what: got"$'\n'"$actual"$'\n'"expected"$'\n'"$expected"
    echo "ok: $what"
}
