# The GS address map's C++ table, generated from core/gs_map.tsv when the
# TSV or its generator changes, for core/CMakeLists.txt.
find_package(Python3 REQUIRED COMPONENTS Interpreter)

# Sets <table_var> to the generated table (core/gs_map.h's GsMap) and
# <source_var> to the generated copy of the TSV text that the tests read
# the table back against.
function(korvane_gs_map root table_var source_var)
  set(table ${CMAKE_CURRENT_BINARY_DIR}/gs_map_table.cpp)
  set(source ${CMAKE_CURRENT_BINARY_DIR}/gs_map_source.cpp)
  add_custom_command(OUTPUT ${table} ${source}
    COMMAND ${Python3_EXECUTABLE} ${root}/core/gs_map_gen.py ${root}/core/gs_map.tsv ${table} ${source}
    DEPENDS ${root}/core/gs_map_gen.py ${root}/core/gs_map.tsv
    COMMENT "Generating the GS address map table from gs_map.tsv"
    VERBATIM)
  set(${table_var} ${table} PARENT_SCOPE)
  set(${source_var} ${source} PARENT_SCOPE)
endfunction()
