# The files the Linux install adds beside the program: desktop entry, icons,
# AppStream metainfo, manual page and the Debian documentation (copyright in
# the machine-readable format, changelog), the version filled in from
# project() and the text files compressed as Debian wants them.
set(linux_resources ${CMAKE_CURRENT_SOURCE_DIR}/resources/linux)
set(generated ${CMAKE_CURRENT_BINARY_DIR}/linux)
set(KORVANE_DEB_RELEASE 1)
set(KORVANE_DEB_VERSION ${PROJECT_VERSION}-${KORVANE_DEB_RELEASE})

# The release date as the changelog writes it (RFC 2822, noon UTC), the
# weekday by Sakamoto's rule; its year for the copyright.
string(REGEX MATCH "^([0-9]+)-([0-9]+)-([0-9]+)$" date "${KORVANE_RELEASE_DATE}")
set(KORVANE_RELEASE_YEAR ${CMAKE_MATCH_1})
set(day ${CMAKE_MATCH_3})
math(EXPR month "${CMAKE_MATCH_2} - 1")
set(y ${KORVANE_RELEASE_YEAR})
if(month LESS 2)
  math(EXPR y "${y} - 1")
endif()
set(offsets 0 3 2 5 0 3 5 1 4 6 2 4)
set(weekdays Sun Mon Tue Wed Thu Fri Sat)
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(GET offsets ${month} offset)
math(EXPR weekday "(${y} + ${y} / 4 - ${y} / 100 + ${y} / 400 + ${offset} + ${day}) % 7")
list(GET weekdays ${weekday} weekday)
list(GET months ${month} month)
set(KORVANE_RELEASE_DATE_RFC2822 "${weekday}, ${day} ${month} ${KORVANE_RELEASE_YEAR} 12:00:00 +0000")
# The credit in XML text and in a manual page line.
string(REPLACE "&" "&amp;" KORVANE_CREDIT_XML "${KORVANE_CREDIT}")
string(REPLACE "<" "&lt;" KORVANE_CREDIT_XML "${KORVANE_CREDIT_XML}")
string(REPLACE "\\" "\\e" KORVANE_CREDIT_ROFF "${KORVANE_CREDIT}")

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
file(STRINGS ${CMAKE_CURRENT_SOURCE_DIR}/resources/icons/sizes.txt icon_sizes REGEX "^[0-9]+$")
foreach(size IN LISTS icon_sizes)
  install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/resources/icons/korvane-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME korvane.png)
endforeach()
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/resources/korvane.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${generated}/org.example.korvane.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${generated}/copyright ${generated}/changelog.Debian.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/korvane)
install(FILES ${linux_resources}/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME korvane)
