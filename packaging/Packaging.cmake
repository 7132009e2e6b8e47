# Installing the game on a desktop (`cmake --install build --prefix P`) and its Debian package (`cpack -G DEB`
# in the build folder): the program, its menu entry, icons, AppStream metainfo and manual page. At run time
# the game needs nothing of its own beyond the program: its fonts come from the system (fonts-dejavu-core).
include(GNUInstallDirs)
set(CRATEWICK_APP_ID com.cratewick.game)
set(packaging ${CMAKE_SOURCE_DIR}/packaging)

install(TARGETS cratewick RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${packaging}/${CRATEWICK_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file(${packaging}/${CRATEWICK_APP_ID}.metainfo.xml.in
               ${CMAKE_BINARY_DIR}/packaging/${CRATEWICK_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/packaging/${CRATEWICK_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size ${CRATEWICK_ICON_SIZES})
  install(FILES ${CRATEWICK_ICON_DIR}/cratewick-${size}.png RENAME ${CRATEWICK_APP_ID}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

# Manual pages are kept compressed.
find_program(CRATEWICK_GZIP gzip REQUIRED)
configure_file(${packaging}/cratewick.6.in ${CMAKE_BINARY_DIR}/packaging/cratewick.6 @ONLY)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/packaging/cratewick.6.gz
  COMMAND ${CRATEWICK_GZIP} -9nkf ${CMAKE_BINARY_DIR}/packaging/cratewick.6
  DEPENDS ${CMAKE_BINARY_DIR}/packaging/cratewick.6 VERBATIM)
add_custom_target(cratewick_manual ALL DEPENDS ${CMAKE_BINARY_DIR}/packaging/cratewick.6.gz)
install(FILES ${CMAKE_BINARY_DIR}/packaging/cratewick.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

# The package depends on the libraries the program links (found by dpkg-shlibdeps) and the fonts it opens.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME cratewick)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Cratewick developers <support@cratewick.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "incremental management game of production floors, boxes and a truck")
set(CPACK_PACKAGE_DESCRIPTION "Machines on up to 20 floors make boxes, the boxes ride the conveyors and
the lift down into the store, and a truck collects the store and pays coins and
experience. Coins buy upgrades and floors; experience raises the level, which
opens further floors.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-dejavu-core)
include(CPack)
