# dorvane_make_skin_library(NAME FORMAT): the generator's plain part (the theme
# source and the style sheet to a skin file) as a static library NAME over the
# skin file format library FORMAT, which must have the writer. The tool links
# it, and the tests of both engines make skins of their own with it.
set(DORVANE_MAKE_SKIN_DIR ${CMAKE_CURRENT_LIST_DIR})
function(dorvane_make_skin_library name format)
  set(dir ${DORVANE_MAKE_SKIN_DIR})
  add_library(${name} STATIC ${dir}/theme_source.cpp ${dir}/style_sheet.cpp ${dir}/skin_maker.cpp)
  target_include_directories(${name} PUBLIC ${dir})
  target_link_libraries(${name} PUBLIC ${format})
endfunction()
