# What `cmake --install` puts beside the program, and the Debian package made of it
# (scripts/package.sh). The program and its libraries are installed by src/CMakeLists.txt.
set(TAMSEL_DATA ${PROJECT_SOURCE_DIR}/data)
install(FILES ${TAMSEL_DATA}/app.tamsel.Tamsel.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${TAMSEL_DATA}/app.tamsel.Tamsel.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${TAMSEL_DATA}/icons/app.tamsel.Tamsel.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${TAMSEL_DATA}/icons/app.tamsel.Tamsel-symbolic.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/symbolic/apps)

# Debian wants the manual page and the changelog compressed, reproducibly (no name, no time).
find_program(TAMSEL_GZIP gzip REQUIRED)
set(TAMSEL_GZIPPED ${PROJECT_BINARY_DIR}/gzipped)
set(TAMSEL_GZIP_OUTPUTS "")
# A native package (no Debian revision) keeps its changelog as changelog.gz.
foreach(pair "tamsel.1;tamsel.1.gz" "debian/changelog;changelog.gz")
  list(GET pair 0 source)
  list(GET pair 1 target)
  add_custom_command(OUTPUT ${TAMSEL_GZIPPED}/${target}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${TAMSEL_GZIPPED}
    COMMAND ${TAMSEL_GZIP} -9nc ${TAMSEL_DATA}/${source} > ${TAMSEL_GZIPPED}/${target}
    DEPENDS ${TAMSEL_DATA}/${source} VERBATIM)
  list(APPEND TAMSEL_GZIP_OUTPUTS ${TAMSEL_GZIPPED}/${target})
endforeach()
add_custom_target(tamsel_gzipped ALL DEPENDS ${TAMSEL_GZIP_OUTPUTS})
install(FILES ${TAMSEL_GZIPPED}/tamsel.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
# Debian's place for the licence is the copyright file; other installs get the licence as it is.
if(CMAKE_INSTALL_PREFIX STREQUAL "/usr")
  install(FILES ${TAMSEL_DATA}/debian/copyright ${TAMSEL_GZIPPED}/changelog.gz
          DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tamsel)
else()
  install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tamsel)
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tamsel)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_CONTACT "The Tamsel developers <developers@tamsel.app>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "floating bar of small live widgets")
# CPack puts the summary first and indents these lines.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Tamsel keeps a floating bar of small live widgets on the desktop: clocks and
the calendar, weather, markets, system monitors, batteries, audio and what is
playing, to-dos, parcels, the spending of AI services and small tools. A click
on most widgets opens a panel with more detail or with the tool itself.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION x11)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://tamsel.app/)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# dpkg-shlibdeps also looks inside the program's own libraries, which no package provides.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${CMAKE_INSTALL_FULL_LIBDIR}/tamsel)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
# What no library link names: the QML modules the views import, Qt's platform plugins, the fonts
# the tiles draw with, the programs the bar starts.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "qml6-module-qtquick, qml6-module-qtqml, qml6-module-qtqml-models, qml6-module-qtqml-workerscript, \
qml6-module-qtquick-controls, qml6-module-qtquick-templates, qml6-module-qtquick-layouts, \
qml6-module-qtquick-shapes, qml6-module-qtquick-window, qml6-module-qtquick-dialogs, \
qml6-module-qt5compat-graphicaleffects, qt6-qpa-plugins, \
fonts-material-design-icons-iconfont, fonts-dejavu-core, libexttextcat-data, libsecret-1-0, \
xdg-utils, libglib2.0-bin")
# What makes tiles work that still start without it: the calendar server, the keyring, phone
# batteries, theme sounds, file icons and photos, the file-name index, display arrangement on X11,
# offline translation, Qt's own texts in the interface's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
  "evolution-data-server, gnome-keyring, libimobiledevice6, usbmuxd, \
libcanberra-pulse, sound-theme-freedesktop, gsettings-desktop-schemas, adwaita-icon-theme, \
qt6-image-formats-plugins, fonts-noto-color-emoji, plocate, x11-xserver-utils, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "apertium, apertium-eng-spa")
include(CPack)
