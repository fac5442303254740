# The address maps' C++ table, generated from every family's TSV (the GS
# map core/gs_map.tsv and the maps in core/maps/) when a TSV or the
# generator changes, for core/CMakeLists.txt. A new family is a new TSV here.
find_package(Python3 REQUIRED COMPONENTS Interpreter)

# Sets <table_var> to the generated table (core/gs_map.h's GsMap) and
# <source_var> to the generated copy of the TSV text that the tests read
# the table back against.
function(korvane_gs_map root table_var source_var)
  set(tsvs ${root}/core/gs_map.tsv ${root}/core/maps/xg_map.tsv ${root}/core/maps/mt32_map.tsv
           ${root}/core/maps/universal.tsv ${root}/core/maps/makers.tsv)
  set(table ${CMAKE_CURRENT_BINARY_DIR}/gs_map_table.cpp)
  set(source ${CMAKE_CURRENT_BINARY_DIR}/gs_map_source.cpp)
  add_custom_command(OUTPUT ${table} ${source}
    COMMAND ${Python3_EXECUTABLE} ${root}/core/gs_map_gen.py ${tsvs} ${table} ${source}
    DEPENDS ${root}/core/gs_map_gen.py ${root}/core/map_kinds.py ${tsvs}
    COMMENT "Generating the address map table from the map TSVs"
    VERBATIM)
  set(${table_var} ${table} PARENT_SCOPE)
  set(${source_var} ${source} PARENT_SCOPE)
endfunction()
