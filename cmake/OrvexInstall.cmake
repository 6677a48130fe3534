# Where the installed files go: Debian's layout, the library in the
# multiarch folder. Programs find their files relative to their own, so the
# prefix (/usr in the package, a scratch folder in the tests) is free.
# A build folder configured before this rule holds GNUInstallDirs' plain
# "lib": it moves to the multiarch folder too.
if(CMAKE_LIBRARY_ARCHITECTURE AND (NOT DEFINED CACHE{CMAKE_INSTALL_LIBDIR}
                                   OR CMAKE_INSTALL_LIBDIR STREQUAL "lib"))
    set(CMAKE_INSTALL_LIBDIR lib/${CMAKE_LIBRARY_ARCHITECTURE}
        CACHE PATH "Object code libraries" FORCE)
endif()
include(GNUInstallDirs)

set(ORVEX_PACKAGE orvex-conciliacao)
set(ORVEX_INSTALL_DATADIR ${CMAKE_INSTALL_DATADIR}/${ORVEX_PACKAGE})
set(ORVEX_INSTALL_DOCDIR ${CMAKE_INSTALL_DATADIR}/doc/${ORVEX_PACKAGE})
# The nightly service's files live beside /usr in the package (/etc,
# /lib/systemd/system) and beside the prefix anywhere else, so an install
# into a scratch folder never writes the machine's own.
set(ORVEX_INSTALL_CONFDIR ../etc/${ORVEX_PACKAGE})
set(ORVEX_INSTALL_UNITDIR ../lib/systemd/system)
set(ORVEX_INSTALL_SYSUSERSDIR lib/sysusers.d)

# Files go to the headless package unless marked for the windows' one
# (COMPONENT gui): a library the command line does not need shows up in its
# dependencies, where the package test looks.
set(CMAKE_INSTALL_DEFAULT_COMPONENT_NAME cli)

# orvex_install_relative(VAR FROM TO): the path from one installed folder to
# another, both relative to the prefix.
function(orvex_install_relative var from to)
    file(RELATIVE_PATH path /${from} /${to})
    set(${var} ${path} PARENT_SCOPE)
endfunction()

# Folders the install makes are 0755 whatever the umask of who builds.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
