# SPDX-License-Identifier: MIT
# Runs at install time: the desktop entry starts the installed program by its full path
# (a desktop's PATH need not hold the prefix's bin folder) in the installed sample's
# folder, so File > Load proposes it; both are known only once the prefix is.
set(program "${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/vorlane-function-viewer")
set(sampleFolder "${CMAKE_INSTALL_PREFIX}/${VFV_SAMPLE_DESTINATION}")
configure_file("${VFV_DESKTOP_TEMPLATE}" "${VFV_DESKTOP_ENTRY}" @ONLY)
file(INSTALL "${VFV_DESKTOP_ENTRY}" DESTINATION "${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications")
