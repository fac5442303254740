# The window's words as a library of their own: the boxes' texts and the
# GS map's values in them, worded from what the core says of a message.
# It links the core alone, so that the fuzzer and the benchmark take it
# without the form library: include() this after the core's directory.
set(korvane_text_dir ${CMAKE_CURRENT_LIST_DIR})
add_library(korvane_text STATIC
  ${korvane_text_dir}/field_names.h ${korvane_text_dir}/gs_text.cpp ${korvane_text_dir}/gs_text.h
  ${korvane_text_dir}/gs_value.cpp ${korvane_text_dir}/message_check_box.cpp ${korvane_text_dir}/message_check_box.h
  ${korvane_text_dir}/message_line.cpp ${korvane_text_dir}/message_line.h ${korvane_text_dir}/parameter_box.cpp
  ${korvane_text_dir}/parameter_box.h ${korvane_text_dir}/text.cpp ${korvane_text_dir}/text.h)
# The words for the other families' messages (XG, MT-32, universal, makers).
target_sources(korvane_text PRIVATE ${korvane_text_dir}/family_text.cpp ${korvane_text_dir}/family_text.h)
target_link_libraries(korvane_text PUBLIC korvane_core)
if(TARGET korvane_warnings)
  target_link_libraries(korvane_text PRIVATE korvane_warnings)
endif()
# The texts are made once per box and are most of the naming's code:
# compiled for size, which takes about a quarter off what the naming adds
# to a static Korvane.exe.
target_compile_options(korvane_text PRIVATE -Os)
