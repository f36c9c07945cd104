# CPack: a Debian package of the Qt program, its help file, its desktop entry
# and its icon (the install rules of ui/qt). Build it with `cpack` in the
# build folder after building; the package lands there.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kelvox)
set(CPACK_PACKAGE_VENDOR "The Kelvox developers")
set(CPACK_PACKAGE_CONTACT "The Kelvox developers <support@kelvox.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Desktop password generator")
set(CPACK_PACKAGE_DESCRIPTION
    "Kelvox makes batches of 1 to 40 passwords of 4 to 20 characters from the\n\
keys, capitals, mode and random source chosen in its one window, and can\n\
copy, save or print them.")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The Qt libraries and the rest, as dpkg-shlibdeps finds them in the program.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The X platform plugin and a font are loaded at run time, not linked.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-dejavu-core")
set(CPACK_STRIP_FILES ON)
include(CPack)
