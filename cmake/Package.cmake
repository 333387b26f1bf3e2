# The Debian package, packed by CPack from the install rules (cmake/Install.cmake).
# scripts/package.sh configures a build for the prefix /usr and runs cpack,
# which writes tessik_<version>_<architecture>.deb.
set(TESSIK_MAINTAINER "Tessik developers <tessik@tessik.example>" CACHE STRING
    "The Debian package's maintainer (name <address>)")

set(CPACK_GENERATOR DEB)
set(CPACK_SOURCE_GENERATOR "")
set(CPACK_PACKAGE_NAME tessik)
set(CPACK_PACKAGE_VENDOR Tessik)
set(CPACK_PACKAGE_CONTACT ${TESSIK_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "find the Tarvello 97 room logs worth compacting")
set(CPACK_PACKAGE_DESCRIPTION
    "Tessik helps users of the Tarvello 97 communication program decide which
conference-room logs are worth compacting. It finds the program's
installation under Wine, lists its forums and conference rooms, analyses a
log article by article (duplicates, disorder, the space a compaction would
free) and saves fixed-column reports. It only ever reads the host's files.

The package holds the window program tessik and the command-line tool
tessik-cli.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${TESSIK_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The libraries come from the binaries themselves; the fonts that the windows
# name and Qt's own Japanese texts are loaded at run time, so they are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont-gothic, fonts-noto-cjk, qt6-translations-l10n")
# The help command opens Tessik.TXT through xdg-open; man and bash read the
# manual pages and the completion (a minimal system has neither man-db nor
# bash-completion).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, man-db, bash-completion")

include(CPack)
