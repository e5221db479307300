# SPDX-License-Identifier: MIT
# The README's order: scripts/run.sh builds the viewer (its build step, scripts/build_viewer.sh,
# here into a fresh folder), then `cmake --install` of that folder must install the whole
# tree that check_install_tree.cmake checks.
#   cmake -DSOURCE_DIR=<tree> -DBUILD_DIR=<fresh folder> -DPREFIX=<empty folder> -P check_install_after_run.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE "${BUILD_DIR}")
execute_process(COMMAND "${CMAKE_COMMAND}" -E env VFV_BUILD_JOBS=4 "${SOURCE_DIR}/scripts/build_viewer.sh" "${BUILD_DIR}"
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "scripts/build_viewer.sh failed: ${result}")
endif()
include("${CMAKE_CURRENT_LIST_DIR}/check_install_tree.cmake")
