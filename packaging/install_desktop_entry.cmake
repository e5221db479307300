# Runs at install time: the desktop entry starts the viewer in the installed sample's
# folder, so File > Load proposes it; that folder is known only once the prefix is.
set(sampleFolder "${CMAKE_INSTALL_PREFIX}/${VFV_SAMPLE_DESTINATION}")
configure_file("${VFV_DESKTOP_TEMPLATE}" "${VFV_DESKTOP_ENTRY}" @ONLY)
file(INSTALL "${VFV_DESKTOP_ENTRY}" DESTINATION "${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications")
