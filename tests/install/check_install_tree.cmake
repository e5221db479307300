# SPDX-License-Identifier: MIT
# Installs the build tree into a fresh prefix and checks that the program, its desktop
# entry, its icon, its AppStream metadata, its manual page, its copyright and changelog
# and the sample library are where desktops and Debian look for them, and that the
# desktop's own validators accept the entry and the metadata.
#   cmake -DBUILD_DIR=<build tree> -DPREFIX=<empty folder to install into> -P check_install_tree.cmake
cmake_minimum_required(VERSION 3.15...3.25)
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

foreach(file
        bin/vorlane-function-viewer
        share/applications/vorlane-function-viewer.desktop
        share/icons/hicolor/scalable/apps/vorlane-function-viewer.svg
        share/metainfo/org.example.VorlaneFunctionViewer.metainfo.xml
        share/man/man1/vorlane-function-viewer.1.gz
        share/doc/vorlane-function-viewer/copyright
        share/doc/vorlane-function-viewer/changelog.gz
        share/doc/vorlane-function-viewer/README.md
        share/vorlane-function-viewer/VorlaneJ.vfv)
    if(NOT EXISTS "${PREFIX}/${file}")
        message(FATAL_ERROR "missing from the install tree: ${file}")
    endif()
endforeach()

file(STRINGS "${PREFIX}/share/applications/vorlane-function-viewer.desktop" entry)
foreach(line
        "[Desktop Entry]"
        "Type=Application"
        "Exec=${PREFIX}/bin/vorlane-function-viewer"
        "Icon=vorlane-function-viewer"
        "Path=${PREFIX}/share/vorlane-function-viewer"
        "StartupWMClass=VorlaneFunctionViewer")
    if(NOT line IN_LIST entry)
        message(FATAL_ERROR "the desktop entry lacks \"${line}\"")
    endif()
endforeach()

file(READ "${PREFIX}/share/icons/hicolor/scalable/apps/vorlane-function-viewer.svg" icon)
if(NOT icon MATCHES "^<svg ")
    message(FATAL_ERROR "the icon is no SVG image")
endif()

# Both come with scripts/test.sh's set-up (desktop-file-utils, appstream).
find_program(DESKTOP_FILE_VALIDATE desktop-file-validate REQUIRED)
execute_process(COMMAND "${DESKTOP_FILE_VALIDATE}" "${PREFIX}/share/applications/vorlane-function-viewer.desktop"
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "desktop-file-validate rejects the desktop entry")
endif()

# The whole tree: the metadata, and the desktop entry it launches.
find_program(APPSTREAMCLI appstreamcli REQUIRED)
execute_process(COMMAND "${APPSTREAMCLI}" validate-tree --no-net "${PREFIX}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "appstreamcli rejects the AppStream metadata")
endif()
