# Install rules and packages. Linux: the program, its manual page, desktop
# entry, icons, AppStream metainfo and Debian documentation under the
# prefix, packed as a .deb. Windows: Korvane.exe and the licence, packed as
# a .zip.
include(GNUInstallDirs)

set(CPACK_PACKAGE_NAME korvane)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})  # all four parts, not only major.minor.patch
set(CPACK_PACKAGE_VENDOR "${KORVANE_CREDIT}")
set(CPACK_PACKAGE_CONTACT "${KORVANE_CREDIT} <${KORVANE_CONTACT}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "checksum calculator for GS parameter changes")
# Lines of at most 80 characters, as the Debian description wants them.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
       "Korvane works out the checksum of a GS data-set (DT1) System Exclusive"
       "message for MIDI sound modules and copies the whole message to the"
       "clipboard as hexadecimal text. It is one small window that stays on top"
       "and is used with the keyboard alone.")

if(WIN32)
  install(TARGETS Korvane RUNTIME DESTINATION .)
  install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION . RENAME LICENSE.txt)
  set(CPACK_GENERATOR ZIP)
  set(CPACK_SYSTEM_NAME windows-x64)
else()
  include(${CMAKE_CURRENT_LIST_DIR}/linux_files.cmake)

  set(CPACK_GENERATOR DEB)
  set(CPACK_STRIP_FILES ON)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_RELEASE ${KORVANE_DEB_RELEASE})
  set(CPACK_DEBIAN_PACKAGE_SECTION sound)
  # The Qt libraries come from dpkg-shlibdeps; the X11 platform plugin is
  # loaded at run time, and without a Japanese font the labels are boxes.
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-ipafont-gothic, qt6-translations-l10n")
endif()

include(CPack)
