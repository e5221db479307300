#!/usr/bin/env bash
# Runs the scripted session under valgrind's memcheck: any invalid read or write, use
# of an uninitialised value, or definite leak fails it.
# Usage: memcheck_session.sh SESSION_DRIVER LIBRARY_FILE
set -euo pipefail

exec valgrind --tool=memcheck --error-exitcode=1 --leak-check=full \
    --show-leak-kinds=definite --errors-for-leak-kinds=definite "$@"
