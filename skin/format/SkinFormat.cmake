# dorvane_skin_format(NAME [WRITER] LINK <liblzma target> [COMPILE_OPTIONS <flags>...])
# The skin file's shared reader as a static library NAME, plain C++ over
# bytes and liblzma, with the look it carries (and the tile drawn from it):
# what both engines, the generator, the tests and the fuzzer read skin files
# with. WRITER adds the writer (the generator and the
# tests; it needs liblzma's encoder). The one place that lists its sources.
set(DORVANE_SKIN_FORMAT_DIR ${CMAKE_CURRENT_LIST_DIR})
function(dorvane_skin_format name)
  cmake_parse_arguments(arg "WRITER" "LINK" "COMPILE_OPTIONS" ${ARGN})
  set(dir ${DORVANE_SKIN_FORMAT_DIR})
  set(sources ${dir}/skin_reader.cpp ${dir}/body_parser.cpp ${dir}/password_check.cpp
    ${dir}/skin_call.cpp ${dir}/skin_look.cpp ${dir}/heart_tile.cpp)
  if(arg_WRITER)
    list(APPEND sources ${dir}/skin_writer.cpp)
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${dir})
  target_link_libraries(${name} PUBLIC ${arg_LINK})
  target_compile_options(${name} PRIVATE ${arg_COMPILE_OPTIONS})
endfunction()
