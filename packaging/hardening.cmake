# SPDX-License-Identifier: MIT
# Debian's default hardening flags (stack protector, fortified sources, format checks, a
# read-only relocation table), as dpkg-buildflags gives them, for an optimized build made
# where it exists. Its optimization and debugging flags are left to the build type; a
# sanitized build keeps its own. Included before any target is made, so that every
# library linked into the program is built with them.
option(VFV_DEBIAN_HARDENING "Build optimized builds with dpkg-buildflags' hardening flags when it exists" ON)
find_program(VFV_DPKG_BUILDFLAGS dpkg-buildflags)
set(optimized_types Release RelWithDebInfo MinSizeRel)
if(NOT VFV_DEBIAN_HARDENING OR NOT VFV_DPKG_BUILDFLAGS OR VFV_SANITIZE OR VFV_BUILD_FUZZERS
   OR NOT CMAKE_BUILD_TYPE IN_LIST optimized_types)
    return()
endif()

# dpkg-buildflags' words for the flags of one kind, without -O and -g.
function(vfv_dpkg_buildflags kind result)
    execute_process(COMMAND "${VFV_DPKG_BUILDFLAGS}" --get ${kind} OUTPUT_VARIABLE flags
                    OUTPUT_STRIP_TRAILING_WHITESPACE WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}")
    separate_arguments(flags UNIX_COMMAND "${flags}")
    list(FILTER flags EXCLUDE REGEX "^-(O.*|g.*)$")
    set(${result} ${flags} PARENT_SCOPE)
endfunction()

vfv_dpkg_buildflags(CPPFLAGS preprocessor_flags)
vfv_dpkg_buildflags(CXXFLAGS compiler_flags)
vfv_dpkg_buildflags(LDFLAGS linker_flags)
add_compile_options(${preprocessor_flags} ${compiler_flags})
add_link_options(${linker_flags})
message(STATUS "Hardening from dpkg-buildflags: ${preprocessor_flags} ${compiler_flags} ${linker_flags}")
