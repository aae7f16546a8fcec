# Sources are globbed per folder, so adding a file edits no list.

# varnex_sources(<result> <folders...> [EXCLUDE <folders...>]), relative to the current folder.
function(varnex_sources result)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "EXCLUDE")
  list(TRANSFORM arg_UNPARSED_ARGUMENTS APPEND /*.cpp OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${patterns})
  foreach(folder ${arg_EXCLUDE})
    list(FILTER files EXCLUDE REGEX "^${folder}/")
  endforeach()
  if(NOT files)
    file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/empty.cpp
      CONTENT "[[gnu::weak]] int main() { return 1; }\n")
    set(files ${CMAKE_BINARY_DIR}/empty.cpp)
  endif()
  set(${result} ${files} PARENT_SCOPE)
endfunction()

# varnex_library(<target> ENGINE|GAME|TEST <folders...> [EXCLUDE <folders...>])
function(varnex_library name flags)
  varnex_sources(files ${ARGN})
  add_library(${name} OBJECT ${files})
  target_link_libraries(${name} PRIVATE varnex_flags_${flags})
endfunction()

# varnex_program(<target> <folder with main()> <libraries...>)
function(varnex_program name folder)
  varnex_sources(files ${folder})
  add_executable(${name} ${files})
  target_compile_definitions(${name} PRIVATE VARNEX_VERSION="${PROJECT_VERSION}")
  target_link_libraries(${name} PRIVATE varnex_flags_GAME ${ARGN})
endfunction()
