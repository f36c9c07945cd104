# CPack: a Debian package of the Qt program and kelvox-cli with everything a
# Debian desktop expects of them (the install rules of ui/qt, cli and man,
# and the package's own documents below). Build it with `cpack` in the build
# folder after building; the package lands there.
include(GNUInstallDirs)
find_program(GZIP gzip REQUIRED)

# The Debian documents: the machine-readable copyright and the changelog,
# compressed as policy asks.
set(KELVOX_DEBIAN ${PROJECT_SOURCE_DIR}/packaging/debian)
set(KELVOX_CHANGELOG ${PROJECT_BINARY_DIR}/changelog.Debian.gz)
add_custom_command(
  OUTPUT ${KELVOX_CHANGELOG}
  COMMAND ${GZIP} -9nc ${KELVOX_DEBIAN}/changelog > ${KELVOX_CHANGELOG}
  DEPENDS ${KELVOX_DEBIAN}/changelog
  COMMENT "Compressing the Debian changelog")
add_custom_target(kelvox_changelog ALL DEPENDS ${KELVOX_CHANGELOG})
install(FILES ${KELVOX_DEBIAN}/copyright ${KELVOX_CHANGELOG}
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/kelvox COMPONENT kelvox)
# Each override says why in the file.
install(FILES ${KELVOX_DEBIAN}/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
        RENAME kelvox COMPONENT kelvox)

# A stripped install also drops the compilers' notes (.comment, .note) from
# the programs, as dh_strip does for a Debian package: strip keeps them, and
# lintian counts them as unneeded.
set(KELVOX_PROGRAMS $<TARGET_FILE_NAME:kelvox-cli>)
if(TARGET kelvox)
  list(APPEND KELVOX_PROGRAMS $<TARGET_FILE_NAME:kelvox>)
endif()
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    foreach(program ${KELVOX_PROGRAMS})
      execute_process(
        COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment --remove-section=.note
                \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/\${program}\"
        COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
  endif()")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kelvox)
set(CPACK_PACKAGE_VENDOR "The Kelvox developers")
set(CPACK_PACKAGE_CONTACT "The Kelvox developers <support@kelvox.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "desktop password generator")
set(CPACK_PACKAGE_DESCRIPTION
    "Kelvox makes batches of 1 to 40 passwords of 4 to 20 characters from the\n\
keys, capitals, mode and random source chosen in its one window, and can\n\
copy, save or print them. kelvox-cli makes the same batches for scripts.\n\
A batch is seeded from the millisecond tick count: this is not a\n\
cryptographic generator.")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# The first Debian revision of upstream 2.1, whose changelog is above.
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.kelvox.example/")
# The Qt libraries and the rest, as dpkg-shlibdeps finds them in the program.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The X platform plugin is loaded at run time, not linked; the window is
# tested with these fonts.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-dejavu-core, fonts-liberation2")
set(CPACK_STRIP_FILES ON)
include(CPack)
