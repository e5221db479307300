#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs the scripted session under valgrind's memcheck: any invalid read or write, any use
# of an uninitialised value, or a definite leak, fails it.
# Qt's regular expressions (the open dialog's name filters) run as PCRE2's JIT-compiled
# code, which lives in anonymous memory: memcheck reports uninitialised values in it now
# and then, depending on how the dialog's file-system threads happen to run, and such a
# frame has neither object nor symbol that a suppression could name without naming every
# frame. Without the JIT the same matcher runs as plain code in libpcre2, and is checked.
# What is Qt's own and cannot be helped is named in memcheck.supp beside this script.
# Usage: memcheck_session.sh SESSION_DRIVER LIBRARY_FILE
set -euo pipefail

export QT_ENABLE_REGEXP_JIT=0
exec valgrind --tool=memcheck --error-exitcode=1 --leak-check=full \
    --show-leak-kinds=definite --errors-for-leak-kinds=definite \
    --suppressions="$(dirname "$0")/memcheck.supp" "$@"
