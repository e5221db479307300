#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs the scripted session under strace and fails if any file is opened for writing,
# except by the platform on its own behalf. The session gets a fresh home of its own,
# so those exceptions can be named exactly:
#   /dev/*                          terminals and /dev/null, which are not files
#   fontconfig's cache files        the system's font caches, when fontconfig refreshes one:
#                                   HASH-ARCH.cache-N and CACHEDIR.TAG, written through
#                                   .TMP-*, .NEW and .LCK files beside them; wherever
#                                   fontconfig keeps them (in the home, or in
#                                   /var/cache/fontconfig when it runs as root while fonts
#                                   are being installed), so they are known by name
#   $XDG_CONFIG_HOME/QtProject.conf Qt's open dialog writing the view it showed, with its
#                                   lock file; QSettings writes both as unnamed temporary files
#                                   (O_TMPFILE) in $XDG_CONFIG_HOME and links them in place
#   $XDG_RUNTIME_DIR/*              the platform's per-user runtime folder
# Usage: no_file_written.sh SESSION_DRIVER LIBRARY_FILE
set -euo pipefail

driver=$1
library=$2

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME=$work/home
export XDG_CONFIG_HOME=$HOME/.config
export XDG_CACHE_HOME=$HOME/.cache
export XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$HOME" && mkdir -m 0700 "$XDG_RUNTIME_DIR"
# LeakSanitizer cannot run under a tracer; the plain session test looks for leaks.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0

trace=$work/opens.log
strace -f -qq -o "$trace" -e trace=open,openat,openat2,creat "$driver" "$library"

writes=$(grep -E 'creat\(|O_WRONLY|O_RDWR|O_CREAT|O_TRUNC' "$trace" || true)
font_cache_file='([0-9a-f]{32}-[a-z0-9]+\.cache-[0-9]+|CACHEDIR\.TAG)(\.TMP-[^"/]*|\.NEW|\.LCK)?'
platform="\"(/dev/|[^\"]*/$font_cache_file\"|$XDG_CONFIG_HOME/QtProject\\.conf|$XDG_RUNTIME_DIR/)"
unnamed="\"$XDG_CONFIG_HOME\", O_RDWR\\|O_CLOEXEC\\|O_TMPFILE,"
unexpected=$(grep -Ev "$platform|$unnamed" <<<"$writes" || true)
if [ -n "$unexpected" ]; then
    echo "The session opened files for writing:"
    echo "$unexpected"
    exit 1
fi
# Unnamed files only reach a name by linking; what the home holds now shows where they went.
left=$(find "$HOME" -type f -regextype posix-extended ! -regex ".*/$font_cache_file" \
    ! -path "$XDG_CONFIG_HOME/QtProject.conf" ! -path "$XDG_CONFIG_HOME/QtProject.conf.lock")
if [ -n "$left" ]; then
    echo "The session left files in its home:"
    echo "$left"
    exit 1
fi
echo "No file opened for writing but the platform's own ($(grep -c . <<<"$writes" || true) opens):"
echo "$writes"
