# SPDX-License-Identifier: MIT
# Starts the viewer where no display can be opened and checks that it says so in one line
# naming the platform it tried, and ends with status 1 rather than a signal.
#   cmake -DVIEWER=<program> -P check_no_display.cmake
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND "${CMAKE_COMMAND}" -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb
                        "${VIEWER}"
                RESULT_VARIABLE result ERROR_VARIABLE said OUTPUT_VARIABLE printed TIMEOUT 30)
if(NOT result STREQUAL "1")
    message(FATAL_ERROR "expected exit status 1, got \"${result}\"; it said:\n${said}")
endif()
string(STRIP "${said}" line)
if(line MATCHES "\n" OR NOT printed STREQUAL "")
    message(FATAL_ERROR "expected one line, got:\n${printed}${said}")
endif()
if(NOT line MATCHES "cannot open a display with Qt's \"xcb\" platform")
    message(FATAL_ERROR "the line does not say which display failed: ${line}")
endif()
