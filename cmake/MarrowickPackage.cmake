# The Debian package of the installed game, made by `cpack` in the build
# folder. Its dependencies are the Debian packages of the shared libraries the
# program links (dpkg-shlibdeps), and the font the dialogs ask fontconfig for.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME marrowick)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Marrowick developers")
set(CPACK_PACKAGE_CONTACT "The Marrowick developers <support@marrowick.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "point-and-click animal hospital game for young children")
set(CPACK_PACKAGE_DESCRIPTION
  "Marrowick is a point-and-click game for children of three to eight: the child\n"
  "helps the doctor of an animal hospital find the tools and make the animal\n"
  "patients well. The child plays with the mouse alone; a parent chooses the\n"
  "options before play. Each user of the computer keeps a game of their own.")
string(REPLACE ";" "" CPACK_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://www.marrowick.org/)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2")
# xdg-open shows the product page; zenity is the file chooser of the photo wizard.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, zenity")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
