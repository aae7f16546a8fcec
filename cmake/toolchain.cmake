# Compiler flags, the compile cache and the shared precompiled header.

set(VARNEX_ENGINE_FLAGS "-O1 -g1" CACHE STRING "Optimisation flags of engine, protocol and tools")
set(VARNEX_GAME_FLAGS "-O0 -g1" CACHE STRING "Optimisation flags of game code and tests")
option(VARNEX_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(VARNEX_COVERAGE "Build with the compiler's source-based coverage" OFF)
option(VARNEX_THREAD_SANITIZE "Build with ThreadSanitizer" OFF)

set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

set(VARNEX_COMMON_FLAGS
  -std=c++20 -ffp-contract=off -pthread -fPIE -D_GLIBCXX_ASSERTIONS
  -DGLM_FORCE_CTOR_INIT -DGLM_FORCE_LEFT_HANDED -DFMT_SHARED)
add_compile_options(-Wall -Wextra -Werror -Wno-unused-parameter -Wno-missing-field-initializers)
# std::stable_sort of libstdc++ 12 calls a function that it has itself deprecated.
add_compile_options(-Wno-deprecated-declarations)
add_link_options(-fuse-ld=lld -pthread -Wl,--as-needed)
# Every program links the whole client, so each is large: packed relative relocations and compressed
# debug sections keep a build's binaries to about two thirds of the disk, which a full build with its
# sanitizer twin would otherwise fill on a small machine.
add_link_options(-Wl,-z,pack-relative-relocs -Wl,--compress-debug-sections=zlib)
# Exported symbols let an error name the functions it came from.
add_link_options(-rdynamic)

if(VARNEX_SANITIZE)
  set(sanitizers -fsanitize=address,undefined -fno-sanitize=vptr,function -fno-sanitize-recover=all)
  list(APPEND VARNEX_COMMON_FLAGS ${sanitizers} -fno-omit-frame-pointer)
  add_link_options(${sanitizers})
endif()
# ThreadSanitizer cannot share a program with AddressSanitizer, so it has a build of its own. Its
# reports name where each racing access came from; tsan_suppressions.txt lists the few that lie
# wholly inside system libraries' own threads.
if(VARNEX_THREAD_SANITIZE)
  list(APPEND VARNEX_COMMON_FLAGS -fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
endif()

# Every program counts the code it runs. The mapping names the sources relative to the checkout's
# root, and the cache leaves the checkout's path out of the hash, so that an object one checkout
# compiled serves another and points into the checkout that reads it. The compiler is asked for the
# counters directly, as the cache hashes the build folder of a compile that names
# -fprofile-instr-generate. The precompiled header, shared by every checkout, needs none of it. A
# program that a test ends with a signal writes its counts first (coverage_on_signal.cpp). The
# programs that the build itself runs, written before each command that runs them, count into a
# file that the report leaves out.
set(VARNEX_BUILD_RUN)
if(VARNEX_COVERAGE)
  add_compile_options("SHELL:-Xclang -fprofile-instrument=clang" "SHELL:-Xclang -fcoverage-mapping"
    -fcoverage-prefix-map=${CMAKE_SOURCE_DIR}=. -fcoverage-compilation-dir=.)
  set(on_signal ${CMAKE_BINARY_DIR}/coverage_on_signal.o)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
    ${CMAKE_SOURCE_DIR}/cmake/coverage_on_signal.cpp)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -std=c++20 -O1 -fPIE -c
    ${CMAKE_SOURCE_DIR}/cmake/coverage_on_signal.cpp -o ${on_signal} COMMAND_ERROR_IS_FATAL ANY)
  add_link_options(-fprofile-instr-generate ${on_signal} -Wl,--wrap=SDL_InitSubSystem -Wl,--wrap=SDL_Quit)
  set(VARNEX_BUILD_RUN ${CMAKE_COMMAND} -E env LLVM_PROFILE_FILE=${CMAKE_BINARY_DIR}/build.profraw)
endif()

# Paths are hashed relative to the checkout, so every checkout shares one cache. The cache hashes
# the headers after the compiler has read them, so it must keep refusing to store a compile during
# which a header changed (a checkout switched in the middle of a build): such an object would be
# stored under the new header's hash and handed to every later build, laid out for the old one.
find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env
    CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 CCACHE_INODECACHE=1
    CCACHE_SLOPPINESS=pch_defines,time_macros CCACHE_IGNOREOPTIONS=-fcoverage-prefix-map=*
    ${CCACHE})
endif()

if(DEFINED ENV{XDG_CACHE_HOME})
  set(VARNEX_CACHE_DIR $ENV{XDG_CACHE_HOME}/varnex)
else()
  set(VARNEX_CACHE_DIR $ENV{HOME}/.cache/varnex)
endif()

# Precompiles a header once per compiler, library versions and flag set. It lies outside the
# checkout because a header precompiled inside one defeats the compile cache of all the others.
function(varnex_precompile result header flags)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${header})
  file(READ ${header} text)
  execute_process(COMMAND dpkg-query -W libc6-dev linux-libc-dev libstdc++-*-dev libfmt-dev
    libglm-dev libgtest-dev OUTPUT_VARIABLE versions ERROR_QUIET)
  string(SHA1 key "${CMAKE_CXX_COMPILER_VERSION} ${versions} ${flags} ${text}")
  set(folder ${VARNEX_CACHE_DIR}/pch/${key})
  file(LOCK ${folder} DIRECTORY GUARD FUNCTION)
  if(NOT EXISTS ${folder}/common.pch)
    file(WRITE ${folder}/common.h "${text}")
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} ${flags} -Xclang -fno-pch-timestamp
      -fpch-instantiate-templates -x c++-header ${folder}/common.h -o ${folder}/common.pch
      COMMAND_ERROR_IS_FATAL ANY)
  endif()
  set(${result} ${folder}/common.pch PARENT_SCOPE)
endfunction()

# Defines the interface target varnex_flags_<name>.
function(varnex_flag_set name optimisation header)
  separate_arguments(flags UNIX_COMMAND "${optimisation}")
  list(APPEND flags ${VARNEX_COMMON_FLAGS})
  varnex_precompile(pch ${CMAKE_SOURCE_DIR}/cmake/${header} "${flags}")
  add_library(varnex_flags_${name} INTERFACE)
  target_compile_options(varnex_flags_${name} INTERFACE ${flags} "SHELL:-include-pch ${pch}")
  target_include_directories(varnex_flags_${name} INTERFACE
    ${CMAKE_SOURCE_DIR}/src ${CMAKE_BINARY_DIR}/generated)
endfunction()

varnex_flag_set(ENGINE "${VARNEX_ENGINE_FLAGS}" precompiled.h)
varnex_flag_set(GAME "${VARNEX_GAME_FLAGS}" precompiled.h)
varnex_flag_set(TEST "${VARNEX_GAME_FLAGS} -DVARNEX_PRECOMPILE_TESTS" precompiled.h)
