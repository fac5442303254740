# Windows resources of Korvane.exe: the version record, the icon and the
# manifest, compiled by windres from a .rc that CMake fills in; and the
# terminate handler that keeps the runtime's demangler out of it.
if(WIN32)
  set(resources ${CMAKE_CURRENT_SOURCE_DIR}/resources)
  string(REPLACE "." "," KORVANE_VERSION_COMMAS "${PROJECT_VERSION}")
  set(KORVANE_ICO ${resources}/korvane.ico)
  set(KORVANE_MANIFEST ${CMAKE_CURRENT_BINARY_DIR}/korvane.manifest)
  string(REPLACE "\"" "\"\"" KORVANE_CREDIT_RC "${KORVANE_CREDIT}")  # a quote in a string is doubled
  configure_file(${resources}/korvane.manifest.in ${KORVANE_MANIFEST} @ONLY)
  configure_file(${resources}/korvane.rc.in ${CMAKE_CURRENT_BINARY_DIR}/korvane.rc @ONLY)
  target_sources(Korvane PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/korvane.rc terminate_win32.cpp)
  set_property(SOURCE ${CMAKE_CURRENT_BINARY_DIR}/korvane.rc APPEND PROPERTY OBJECT_DEPENDS
               ${KORVANE_ICO} ${KORVANE_MANIFEST})
endif()
