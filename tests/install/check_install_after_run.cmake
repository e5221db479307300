# SPDX-License-Identifier: MIT
# The README's order: scripts/run.sh builds the viewer (its build step, scripts/build_viewer.sh,
# here into a fresh folder), then `cmake --install` of that folder must install the whole
# tree that check_install_tree.cmake checks. On the way the run command says nothing alarming:
# no CMake warning, no package it could not find.
#   cmake -DSOURCE_DIR=<tree> -DBUILD_DIR=<fresh folder> -DPREFIX=<empty folder> -P check_install_after_run.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE "${BUILD_DIR}")
execute_process(COMMAND "${CMAKE_COMMAND}" -E env VFV_BUILD_JOBS=4 "${SOURCE_DIR}/scripts/build_viewer.sh" "${BUILD_DIR}"
                RESULT_VARIABLE result OUTPUT_VARIABLE said ERROR_VARIABLE said)
message("${said}")
if(NOT result EQUAL 0)
    message(FATAL_ERROR "scripts/build_viewer.sh failed: ${result}")
endif()
foreach(alarm "Could NOT find" "CMake Warning")
    string(FIND "${said}" "${alarm}" at)
    if(NOT at EQUAL -1)
        message(FATAL_ERROR "scripts/build_viewer.sh said \"${alarm}\"")
    endif()
endforeach()
include("${CMAKE_CURRENT_LIST_DIR}/check_install_tree.cmake")
