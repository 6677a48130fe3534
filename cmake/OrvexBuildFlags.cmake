# The package's build: compiled and linked with the flags Debian gives its
# own packages (dpkg-buildflags, every hardening feature on): stack
# protector, FORTIFY, read-only relocations bound at start, PIE. scripts/package
# turns it on in a build folder of its own.
option(ORVEX_DEB_BUILDFLAGS "Compile and link with dpkg-buildflags' hardened flags" OFF)
if(ORVEX_DEB_BUILDFLAGS)
    if(ORVEX_SANITIZE)
        message(FATAL_ERROR "ORVEX_DEB_BUILDFLAGS and ORVEX_SANITIZE are separate builds")
    endif()
    find_program(DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)
    # Run from the source folder: its path in the objects is mapped to ".".
    foreach(kind IN ITEMS CPPFLAGS CXXFLAGS LDFLAGS)
        execute_process(
            COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                    ${DPKG_BUILDFLAGS} --get ${kind}
            WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
            OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
        separate_arguments(deb_${kind} UNIX_COMMAND "${flags}")
    endforeach()
    # The build folder's path goes as well: the objects' debug information
    # names it, and the programs' build ids hash that, stripped or not.
    add_compile_options(${deb_CPPFLAGS} ${deb_CXXFLAGS} -ffile-prefix-map=${PROJECT_BINARY_DIR}=.)
    add_link_options(${deb_LDFLAGS})
endif()
