#!/usr/bin/env bash
# Runs the scripted session under valgrind's memcheck: any invalid read or write, or a
# definite leak, fails it. Uses of uninitialised values are not counted: the ones seen
# came now and then from code without symbols (none of the viewer's, which is built with
# them), depending on how the dialog's file-system threads happened to run.
# Usage: memcheck_session.sh SESSION_DRIVER LIBRARY_FILE
set -euo pipefail

exec valgrind --tool=memcheck --error-exitcode=1 --undef-value-errors=no --leak-check=full \
    --show-leak-kinds=definite --errors-for-leak-kinds=definite "$@"
