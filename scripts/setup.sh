#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the Debian packages that building and running the viewer need, when any is
# missing; other scripts name the extra packages they need (test tools, packaging
# tools) as arguments.
set -euo pipefail

packages=(
    g++ cmake ninja-build pkg-config
    qt6-base-dev qt6-qpa-plugins libgl-dev
    # Qt's CMake package looks for it and warns when it is missing.
    libxkbcommon-dev
    libqt6svg6
    fonts-dejavu-core fonts-dejavu-extra
    "$@"
)

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

# The process that holds one of the package manager's locks, as "PID command", or nothing.
# apt and dpkg lock with fcntl, which the kernel lists in /proc/locks by inode.
lock_holder() {
    local lock inode pid
    for lock in /var/lib/dpkg/lock-frontend /var/lib/dpkg/lock /var/lib/apt/lists/lock /var/cache/apt/archives/lock; do
        inode=$(stat -c %i "$lock" 2>/dev/null) || continue
        pid=$(awk -v inode="$inode" '{ split($6, id, ":"); if (id[3] == inode) { print $5; exit } }' /proc/locks)
        if [ -n "$pid" ]; then
            echo "$pid $(tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null)"
            return
        fi
    done
}

# Another apt or an unattended upgrade may be at work: wait for it rather than fail.
wait_for_package_manager() {
    local holder said=""
    while holder=$(lock_holder) && [ -n "$holder" ]; do
        [ "$holder" = "$said" ] || echo "Waiting for the package manager, which is busy: process $holder"
        said=$holder
        sleep 2
    done
}

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "Installing: ${missing[*]}"
wait_for_package_manager
$sudo apt-get update
wait_for_package_manager
# The lock can still be taken between the check and the install: apt then waits too.
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends -o DPkg::Lock::Timeout=600 \
    "${missing[@]}"
