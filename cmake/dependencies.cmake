# Third-party libraries, grouped by the layer that may use them.

find_package(PkgConfig REQUIRED)

# varnex_dependencies(<target> PACKAGES <pkg-config names> LIBRARIES <plain library names>)
function(varnex_dependencies name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "PACKAGES;LIBRARIES")
  pkg_check_modules(${name} REQUIRED QUIET ${arg_PACKAGES})
  add_library(${name} INTERFACE)
  target_include_directories(${name} SYSTEM INTERFACE ${${name}_INCLUDE_DIRS})
  target_link_libraries(${name} INTERFACE ${${name}_LINK_LIBRARIES} ${arg_LIBRARIES})
endfunction()

varnex_dependencies(base_dependencies PACKAGES fmt spdlog yaml-cpp libcrypto zlib)
varnex_dependencies(engine_dependencies
  PACKAGES sdl2 x11 glesv2 egl freetype2 icu-uc icu-i18n openal libcurl libssl bullet stb
  LIBRARIES Recast Detour DetourCrowd ${CMAKE_DL_LIBS})
varnex_dependencies(standin_dependencies PACKAGES sqlite3)
varnex_dependencies(pack_dependencies PACKAGES librsvg-2.0 stb)
varnex_dependencies(test_dependencies PACKAGES gtest gmock)
