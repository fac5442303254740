# The files the Linux install adds beside the program: desktop entry, icons,
# AppStream metainfo, manual page and the Debian documentation (copyright in
# the machine-readable format, changelog), the version filled in from
# project() and the text files compressed as Debian wants them.
set(linux_resources ${CMAKE_CURRENT_SOURCE_DIR}/resources/linux)
set(generated ${CMAKE_CURRENT_BINARY_DIR}/linux)
set(KORVANE_DEB_RELEASE 1)
set(KORVANE_DEB_VERSION ${PROJECT_VERSION}-${KORVANE_DEB_RELEASE})

# The licence as the body of a copyright-format field: each line indented
# by one space, an empty line written as " .".
file(STRINGS ${PROJECT_SOURCE_DIR}/LICENSE license_lines ENCODING UTF-8)
list(REMOVE_AT license_lines 0)  # "MIT License": the paragraph names it
set(KORVANE_LICENSE_TEXT "")
foreach(line IN LISTS license_lines)
  if(line STREQUAL "")
    set(line ".")
  endif()
  string(APPEND KORVANE_LICENSE_TEXT " ${line}\n")
endforeach()
string(STRIP "${KORVANE_LICENSE_TEXT}" KORVANE_LICENSE_TEXT)
string(PREPEND KORVANE_LICENSE_TEXT " ")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/LICENSE)

configure_file(${linux_resources}/copyright.in ${generated}/copyright @ONLY)
configure_file(${linux_resources}/org.example.korvane.metainfo.xml.in
               ${generated}/org.example.korvane.metainfo.xml @ONLY)
configure_file(${linux_resources}/changelog.Debian.in ${generated}/changelog.Debian @ONLY)
configure_file(${linux_resources}/Korvane.1 ${generated}/Korvane.1 @ONLY)

# gzip -n: no name or time stamp in the header, so the bytes depend only on
# the text.
foreach(text changelog.Debian Korvane.1)
  add_custom_command(OUTPUT ${generated}/${text}.gz
                     COMMAND gzip -9nc ${generated}/${text} > ${generated}/${text}.gz
                     DEPENDS ${generated}/${text} VERBATIM)
endforeach()
add_custom_target(korvane_linux_docs ALL DEPENDS ${generated}/changelog.Debian.gz ${generated}/Korvane.1.gz)

install(TARGETS Korvane RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${generated}/Korvane.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${linux_resources}/korvane.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
foreach(size 16 24 32 48 64 128 256)
  install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/resources/icons/korvane-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME korvane.png)
endforeach()
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/resources/korvane.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${generated}/org.example.korvane.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${generated}/copyright ${generated}/changelog.Debian.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/korvane)
install(FILES ${linux_resources}/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME korvane)
