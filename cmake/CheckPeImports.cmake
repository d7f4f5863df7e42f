cmake_minimum_required(VERSION 3.25)
# cmake -DOBJDUMP=... -DFORMAT=pei-i386 -DFILES=a.exe;b.dll -P CheckPeImports.cmake
# Fails unless every file is a PE image of FORMAT whose imports are all
# Windows' known DLLs (cmake/known_dlls.txt says why): a DLL of the
# toolchain's (libstdc++-6.dll, libgcc_s_dw2-1.dll, libwinpthread-1.dll)
# would have to be shipped beside the program, and any other DLL is looked
# for beside it first.
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/known_dlls.txt known_dlls REGEX "^[A-Z0-9_]+$")
foreach(file IN LISTS FILES)
  execute_process(COMMAND ${OBJDUMP} -p ${file} OUTPUT_VARIABLE dump RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "${OBJDUMP} cannot read ${file}")
  endif()
  if(NOT dump MATCHES "file format ${FORMAT}\n")
    message(FATAL_ERROR "${file} is not ${FORMAT}")
  endif()
  string(REGEX MATCHALL "DLL Name: [^\n]+" imports "${dump}")
  foreach(import IN LISTS imports)
    string(REGEX REPLACE "DLL Name: (.+)\\.[dD][lL][lL]$" "\\1" name "${import}")
    string(TOUPPER "${name}" name)
    if(NOT name IN_LIST known_dlls AND NOT name MATCHES "^API-MS-WIN-")
      message(FATAL_ERROR "${file} imports ${import}, which is not one of Windows' known DLLs")
    endif()
  endforeach()
  message(STATUS "${file}: ${FORMAT}, imports ${imports}")
endforeach()
