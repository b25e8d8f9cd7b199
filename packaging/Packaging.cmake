# SPDX-License-Identifier: GPL-3.0-or-later
# The .deb package: Debian 12 runtime dependencies from the binaries (dpkg-shlibdeps) and the
# packages the program needs besides its libraries.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tarnwick)
set(CPACK_PACKAGE_VENDOR "Tarnwick developers")
set(CPACK_PACKAGE_CONTACT "Tarnwick developers <dev@tarnwick.org>")
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "payment orders (form 0401060) for small businesses")
set(CPACK_PACKAGE_DESCRIPTION
    "Tarnwick prepares, keeps and prints Russian bank payment orders with the tax
fields 101 and 104-110, from reference databases of payers, recipients,
banks, purposes and taxes. The amount in words comes from the library
Kolvarin; the form designer Report.exe edits the printed form.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Kolvarin is private to the programs (see CMakeLists.txt): no shlibs entry, no ldconfig.
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS OFF)
# Fonts metric-compatible with the form's faces, a proportional face for the windows, and the
# Russian texts of Qt's standard dialogs.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, fonts-dejavu-core, qt6-translations-l10n, shared-mime-info")
# The report goes to the desktop's word processor, opened through xdg-open.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "libreoffice-writer")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
