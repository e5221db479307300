# Installs the build tree into a fresh prefix and checks that the program, its desktop
# entry, its icon and the sample library are where desktops look for them.
#   cmake -DBUILD_DIR=<build tree> -DPREFIX=<empty folder to install into> -P check_install_tree.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

foreach(file
        bin/vorlane-function-viewer
        share/applications/vorlane-function-viewer.desktop
        share/icons/hicolor/scalable/apps/vorlane-function-viewer.svg
        share/vorlane-function-viewer/VorlaneJ.vfv)
    if(NOT EXISTS "${PREFIX}/${file}")
        message(FATAL_ERROR "missing from the install tree: ${file}")
    endif()
endforeach()

file(STRINGS "${PREFIX}/share/applications/vorlane-function-viewer.desktop" entry)
foreach(line
        "[Desktop Entry]"
        "Type=Application"
        "Exec=vorlane-function-viewer"
        "Icon=vorlane-function-viewer"
        "Path=${PREFIX}/share/vorlane-function-viewer")
    if(NOT line IN_LIST entry)
        message(FATAL_ERROR "the desktop entry lacks \"${line}\"")
    endif()
endforeach()

file(READ "${PREFIX}/share/icons/hicolor/scalable/apps/vorlane-function-viewer.svg" icon)
if(NOT icon MATCHES "^<svg ")
    message(FATAL_ERROR "the icon is no SVG image")
endif()

find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
if(DESKTOP_FILE_VALIDATE)
    execute_process(COMMAND "${DESKTOP_FILE_VALIDATE}" "${PREFIX}/share/applications/vorlane-function-viewer.desktop"
                    RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "desktop-file-validate rejects the desktop entry")
    endif()
endif()
