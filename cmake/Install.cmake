# Where `cmake --install` puts the game, and the Debian package CPack makes of it
# (scripts/package). The layout is a Debian game's: the binary in games/, its data in
# share/games/haulroad, the desktop entry, the AppStream file, hicolor icons and a man page
# where desktops and man look for them.
include(GNUInstallDirs)

set(HAULROAD_INSTALL_BINDIR games CACHE STRING "Where the game binary goes, below the prefix")
set(HAULROAD_INSTALL_DATADIR ${CMAKE_INSTALL_DATADIR}/games/haulroad
    CACHE STRING "Where the game's assets go, below the prefix")

# The installed binary finds its assets beside itself, so the package works wherever the prefix
# is; a build-tree binary finds none there and uses the source tree's.
file(RELATIVE_PATH assets_from_bin ${CMAKE_INSTALL_PREFIX}/${HAULROAD_INSTALL_BINDIR}
     ${CMAKE_INSTALL_PREFIX}/${HAULROAD_INSTALL_DATADIR}/assets)
target_compile_definitions(haulroad_app PRIVATE HAULROAD_INSTALLED_ASSETS="${assets_from_bin}")

install(TARGETS haulroad RUNTIME DESTINATION ${HAULROAD_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/content/assets/ DESTINATION ${HAULROAD_INSTALL_DATADIR}/assets
        PATTERN "README.md" EXCLUDE)
install(FILES ${CMAKE_SOURCE_DIR}/content/autoplay/job_mission.hr
        DESTINATION ${HAULROAD_INSTALL_DATADIR}/autoplay)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/org.haulroad.haulroad.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/org.haulroad.haulroad.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size 16 24 32 48 64 128 256 512)
  install(FILES ${CMAKE_SOURCE_DIR}/packaging/icons/haulroad-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME haulroad.png)
endforeach()
install(FILES ${CMAKE_SOURCE_DIR}/packaging/icons/haulroad.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# Debian wants man pages and the changelog compressed, without a time stamp in the gzip header.
find_program(GZIP gzip REQUIRED)
set(man_gz ${CMAKE_BINARY_DIR}/packaging/haulroad.6.gz)
set(changelog_gz ${CMAKE_BINARY_DIR}/packaging/changelog.gz)
add_custom_command(OUTPUT ${man_gz} ${changelog_gz}
                   COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/packaging
                   COMMAND ${GZIP} -9n -c ${CMAKE_SOURCE_DIR}/packaging/haulroad.6 > ${man_gz}
                   COMMAND ${GZIP} -9n -c ${CMAKE_SOURCE_DIR}/packaging/changelog > ${changelog_gz}
                   DEPENDS ${CMAKE_SOURCE_DIR}/packaging/haulroad.6
                           ${CMAKE_SOURCE_DIR}/packaging/changelog
                   VERBATIM)
add_custom_target(haulroad_docs ALL DEPENDS ${man_gz} ${changelog_gz})
install(FILES ${man_gz} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/haulroad)
install(FILES ${changelog_gz} DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/haulroad)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME haulroad)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Haulroad developers <developers@haulroad.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "truck-mission game: couple, deliver, park and refuel")
set(CPACK_PACKAGE_DESCRIPTION
    "Haulroad is a single-player truck-mission game. Park in a job pickup zone,\n\
pick a job on the job board, couple the trailer and deliver it; park in a bay,\n\
refuel at a station, or run a checkpoint chain against the clock. A garage, a\n\
wallet with an item store, daily rewards and a level map stand around them.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://haulroad.org")
# The libraries the binary links are found by dpkg-shlibdeps; the fonts it opens by path are not.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, fonts-font-awesome")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
include(CPack)
