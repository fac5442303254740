# Install rules and packages. Linux: the program, its desktop entry, icon and
# AppStream metainfo under the prefix, packed as a .deb. Windows: Korvane.exe
# alone, packed as a .zip.
include(GNUInstallDirs)

set(CPACK_PACKAGE_NAME korvane)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})  # all four parts, not only major.minor.patch
set(CPACK_PACKAGE_VENDOR "${KORVANE_CREDIT}")
set(CPACK_PACKAGE_CONTACT "${KORVANE_CREDIT} <${KORVANE_CONTACT}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "checksum calculator for GS parameter changes")
set(CPACK_PACKAGE_DESCRIPTION
    "Korvane works out the checksum of a GS data-set (DT1) System Exclusive message for MIDI sound modules and copies the whole message to the clipboard as hexadecimal text.")

if(WIN32)
  install(TARGETS Korvane RUNTIME DESTINATION .)
  set(CPACK_GENERATOR ZIP)
  set(CPACK_SYSTEM_NAME windows-x64)
else()
  set(linux_resources ${CMAKE_CURRENT_SOURCE_DIR}/resources/linux)
  install(TARGETS Korvane RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${linux_resources}/korvane.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${linux_resources}/korvane.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/32x32/apps)
  install(FILES ${linux_resources}/org.example.korvane.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

  set(CPACK_GENERATOR DEB)
  set(CPACK_STRIP_FILES ON)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_SECTION sound)
  # The Qt libraries come from dpkg-shlibdeps; the X11 platform plugin is
  # loaded at run time, and without a Japanese font the labels are boxes.
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-ipafont-gothic")
endif()

include(CPack)
