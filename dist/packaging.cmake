# The Debian package (scripts/package): qm310_<version>_<arch>.deb built by CPack from the
# install rules, its library dependencies found by dpkg-shlibdeps.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME qm310)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The qm310 developers")
set(CPACK_PACKAGE_CONTACT "${QM310_CONTACT}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "programming tool for the QM310 hand-held radio")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
       "qm310 reads the memory of the QM310 hand-held two-way radio over a serial\n"
       "programming cable, edits its 16 channels and radio-wide settings in a\n"
       "spreadsheet-like window, writes them back and keeps them in .DAT profile files.\n"
       "The window speaks Chinese and English. qm310-cli does the same from scripts\n"
       "(JSON export and import, comparison) and diagnoses programming cables that do\n"
       "not open. qm310-sim is a simulated radio on a pseudo-terminal.\n"
       "A udev rule lets the user at the desk open the usual USB-serial adapters of\n"
       "programming cables and keeps ModemManager away from them.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION hamradio)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Beside the libraries the programs link (dpkg-shlibdeps finds those): Qt's platform plugins,
# without one of which the window cannot start.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
# Chinese glyphs for the window's default language, and Qt's own texts (file dialogs) in Chinese.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-noto-cjk, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA
    ${CMAKE_CURRENT_SOURCE_DIR}/debian/postinst ${CMAKE_CURRENT_SOURCE_DIR}/debian/postrm)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
