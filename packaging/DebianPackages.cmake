# Two Debian packages from one tree: orvex-conciliacao, the command line and
# its nightly service, which needs neither a display nor the windows'
# libraries; orvex-conciliacao-gui, the module and the reference host.
set(CPACK_GENERATOR DEB)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL cli)
if(TARGET orvex-host)
    list(APPEND CPACK_COMPONENTS_ALL gui)
endif()
set(CPACK_PACKAGE_NAME ${ORVEX_PACKAGE})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Orvex Sistemas <maintainers@users.noreply.c-seed-0e60f1f3.example>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SOURCE ${ORVEX_PACKAGE})
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# Libraries the programs link come from dpkg-shlibdeps; the Qt database
# drivers and Qt's own Portuguese texts are loaded at run time, so named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
set(runtime "libqt6sql6-sqlite, libqt6sql6-psql, libpq5, qt6-translations-l10n")
# Every time stamp in the packages is the changelog's last entry's, unless
# the one who builds sets another.
execute_process(COMMAND dpkg-parsechangelog -l ${CMAKE_CURRENT_SOURCE_DIR}/changelog -STimestamp
    OUTPUT_VARIABLE ORVEX_CHANGELOG_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE)
configure_file(cpack-project.cmake.in cpack-project.cmake @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_BINARY_DIR}/cpack-project.cmake)

set(CPACK_DEBIAN_CLI_PACKAGE_NAME ${ORVEX_PACKAGE})
set(CPACK_DEBIAN_CLI_PACKAGE_DEPENDS ${runtime})
set(CPACK_DEBIAN_CLI_DESCRIPTION
    "bank reconciliation for the Orvex ERP, command line\n"
    "orvex-conciliacao imports FEBRABAN 240, OFX and TXT bank statement files\n"
    "into the Orvex ERP's database and reconciles them with the books, without\n"
    "windows. A systemd service and timer (installed disabled) run it every\n"
    "night as a system user of its own.")
string(JOIN "" CPACK_DEBIAN_CLI_DESCRIPTION ${CPACK_DEBIAN_CLI_DESCRIPTION})
set(dir ${CMAKE_CURRENT_SOURCE_DIR}/debian/${ORVEX_PACKAGE})
set(CPACK_DEBIAN_CLI_PACKAGE_CONTROL_EXTRA ${dir}/conffiles ${dir}/postinst ${dir}/prerm ${dir}/postrm)

set(CPACK_DEBIAN_GUI_PACKAGE_NAME ${ORVEX_PACKAGE}-gui)
set(CPACK_DEBIAN_GUI_PACKAGE_DEPENDS ${runtime})
set(CPACK_DEBIAN_GUI_DESCRIPTION
    "bank reconciliation module for the Orvex ERP, with its windows\n"
    "libconciliacao, the Orvex ERP's bank reconciliation module (statement entry,\n"
    "import of FEBRABAN 240, OFX and TXT bank files, reconciliation), with\n"
    "orvex-host, the reference host that loads it.")
string(JOIN "" CPACK_DEBIAN_GUI_DESCRIPTION ${CPACK_DEBIAN_GUI_DESCRIPTION})
# The library folder's cache is renewed by dpkg's trigger.
set(dir ${CMAKE_CURRENT_SOURCE_DIR}/debian/${ORVEX_PACKAGE}-gui)
set(CPACK_DEBIAN_GUI_PACKAGE_CONTROL_EXTRA ${dir}/triggers ${dir}/postinst ${dir}/postrm)
include(CPack)
