# Installation as a desktop program and the Debian package.
#
# The installed program finds its folders relative to its executable
# (TREMOLA_SHARE_RELATIVE), so any prefix works: /usr from the package,
# a folder in the home directory from `cmake --install build --prefix ...`.

# Installing builds only what it installs (scripts/package.sh names the
# targets), not every test suite.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

file(RELATIVE_PATH TREMOLA_SHARE_RELATIVE "${CMAKE_INSTALL_FULL_BINDIR}" "${CMAKE_INSTALL_FULL_DATADIR}/tremola")
add_compile_definitions(TREMOLA_SHARE_RELATIVE="${TREMOLA_SHARE_RELATIVE}")

install(FILES resources/tremola.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES resources/icons/tremola.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size 16 24 32 48 64 128 256)
  install(FILES resources/icons/hicolor/${size}x${size}/apps/tremola.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES packaging/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tremola)
# For the Firebird server machine: see the file's own comment.
install(FILES packaging/server/firebird-icu-resident.conf DESTINATION ${CMAKE_INSTALL_DATADIR}/tremola/server)

# The Debian changelog, compressed as policy asks.
set(TREMOLA_CHANGELOG_GZ "${CMAKE_BINARY_DIR}/packaging/changelog.Debian.gz")
add_custom_command(OUTPUT ${TREMOLA_CHANGELOG_GZ}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/packaging
  COMMAND gzip -n -9 -c ${CMAKE_SOURCE_DIR}/packaging/changelog.Debian > ${TREMOLA_CHANGELOG_GZ}
  DEPENDS ${CMAKE_SOURCE_DIR}/packaging/changelog.Debian)
add_custom_target(tremola_changelog ALL DEPENDS ${TREMOLA_CHANGELOG_GZ})
install(FILES ${TREMOLA_CHANGELOG_GZ} DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tremola)

set(CPACK_PACKAGE_NAME tremola)
set(CPACK_PACKAGE_VENDOR "Tremola")
set(CPACK_PACKAGE_CONTACT "Tremola <support@tremola.pl>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "customers, scales, legal verifications and service of weighing scales")
set(CPACK_PACKAGE_DESCRIPTION "Tremola keeps, for firms that make, sell, install, service and legally
verify weighing scales, their customers and producers, the scales with
their technical data, legal verifications and expiry dates, service
visits, installations, production orders, stored documents, events with
reminders, sales chances and a knowledge base. It works with a local
database or with a Firebird server shared by the firm's workstations.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY tremola)
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.tremola.pl")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What dpkg-shlibdeps cannot see: the embedded engine is loaded by the
# client library at run time, Qt's platform plugins and the map's scripts.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "firebird3.0-server-core, qt6-qpa-plugins, libjs-leaflet, libjs-leaflet.markercluster")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
