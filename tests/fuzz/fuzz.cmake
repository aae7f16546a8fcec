# The target `fuzz` also runs libFuzzer on each reader of the client for a minute. The readers' own
# sources are built again with coverage, and the rest of the client is linked as it is. Every input
# is given 10 seconds and 256 MiB at once (the largest unpack allowed is 64 MiB), the process 2 GiB.

set(fuzzed_reader_sources
  engine/base/archive engine/base/compression engine/base/data_node engine/device/save_store
  masterdata/records/csv masterdata/records/table_io masterdata/records/table_json
  assets/cipher assets/loader/asset_catalogue assets/loader/crc_cache
  net/battle/replay_feeder platform/qlm/bridge/native_message
  platform/services/url_scheme_receiver platform/web/html_blocks)
list(JOIN fuzzed_reader_sources "|" fuzzed_reader_pattern)
set(fuzzed_reader_pattern "/src/(${fuzzed_reader_pattern})\\.cpp\\.o$|/protocol/codec/")
list(TRANSFORM fuzzed_reader_sources PREPEND ${CMAKE_SOURCE_DIR}/src/)
list(TRANSFORM fuzzed_reader_sources APPEND .cpp)

add_library(fuzzed_readers OBJECT EXCLUDE_FROM_ALL ${fuzzed_reader_sources})
add_dependencies(fuzzed_readers varnex_protocol_headers)
target_link_libraries(fuzzed_readers PRIVATE varnex_flags_GAME engine_dependencies base_dependencies)
set(fuzz_coverage -fsanitize-coverage=inline-8bit-counters,pc-table,trace-cmp,indirect-calls)
target_compile_options(fuzzed_readers PRIVATE ${fuzz_coverage})

set(VARNEX_FUZZ_READERS tables crc_cache settings save launch_address native_message web_page
  bundle metadata replay)
foreach(reader ${VARNEX_FUZZ_READERS})
  set(program fuzz_${reader})
  set(objects)
  foreach(library ${CLIENT})
    list(APPEND objects "$<FILTER:$<TARGET_OBJECTS:${library}>,EXCLUDE,${fuzzed_reader_pattern}>")
  endforeach()
  add_executable(${program} EXCLUDE_FROM_ALL fuzz/target/main.cpp ${objects})
  add_dependencies(${program} ${CLIENT})
  target_include_directories(${program} PRIVATE .)
  target_compile_definitions(${program} PRIVATE VARNEX_FUZZ_READER=${reader})
  target_compile_options(${program} PRIVATE ${fuzz_coverage})
  target_link_libraries(${program} PRIVATE varnex_flags_GAME engine_dependencies base_dependencies
    fuzzed_readers fuzzed_codec)
  target_link_options(${program} PRIVATE -fsanitize=fuzzer)

  # New inputs and findings go to the build folder; the kept corpus is only read.
  set(found ${CMAKE_BINARY_DIR}/fuzz/${reader})
  add_custom_target(run_${program}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${found}
    COMMAND ${CMAKE_SOURCE_DIR}/tools/fuzz_run.sh $<TARGET_FILE:${program}> -max_total_time=60
      -timeout=10 -malloc_limit_mb=256 -rss_limit_mb=2048 -print_funcs=0 -print_final_stats=1
      -artifact_prefix=${found}- ${found} ${CMAKE_CURRENT_LIST_DIR}/corpus/${reader})
  add_dependencies(fuzz run_${program})
endforeach()

# The stand-in's peers: its servers, rebuilt with coverage, on a socket of the machine. Their tables
# come from the packed content, so the runs wait for it.
file(GLOB_RECURSE fuzzed_standin_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/standin/*.cpp)
add_library(fuzzed_standin OBJECT EXCLUDE_FROM_ALL ${fuzzed_standin_sources})
add_dependencies(fuzzed_standin varnex_protocol_headers)
target_link_libraries(fuzzed_standin PRIVATE varnex_flags_GAME standin_dependencies
  base_dependencies)
target_compile_options(fuzzed_standin PRIVATE ${fuzz_coverage})

# One program of the stand-in's, fuzz_NAME, built from SOURCES with NAME as the definition DEFINE,
# and its minute's run with the further libFuzzer FLAGS.
function(varnex_standin_fuzz_program name define)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "SOURCES;FLAGS")
  set(program fuzz_${name})
  set(objects)
  foreach(library varnex_base varnex_protocol varnex_records)
    list(APPEND objects "$<FILTER:$<TARGET_OBJECTS:${library}>,EXCLUDE,/protocol/codec/>")
  endforeach()
  add_executable(${program} EXCLUDE_FROM_ALL ${arg_SOURCES} ${objects})
  add_dependencies(${program} varnex_base varnex_protocol varnex_records)
  target_include_directories(${program} PRIVATE .)
  target_compile_definitions(${program} PRIVATE ${define}=${name})
  target_compile_options(${program} PRIVATE ${fuzz_coverage})
  target_link_libraries(${program} PRIVATE varnex_flags_GAME standin_dependencies
    base_dependencies fuzzed_standin fuzzed_codec)
  target_link_options(${program} PRIVATE -fsanitize=fuzzer)

  set(found ${CMAKE_BINARY_DIR}/fuzz/${name})
  add_custom_target(run_${program}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${found}
    COMMAND ${CMAKE_SOURCE_DIR}/tools/fuzz_run.sh $<TARGET_FILE:${program}> -max_total_time=60
      -timeout=10 -malloc_limit_mb=256 -rss_limit_mb=2048 ${arg_FLAGS} -print_funcs=0
      -print_final_stats=1
      -artifact_prefix=${found}- ${found} ${CMAKE_CURRENT_LIST_DIR}/corpus/${name})
  add_dependencies(run_${program} content)
  add_dependencies(fuzz run_${program})
endfunction()

set(VARNEX_FUZZ_PEERS game_socket lobby_socket relay_datagram lobby_room_datagram content_request
  control_lines season_status)
# The servers keep what they are told from one input to the next, which is no leak.
foreach(peer ${VARNEX_FUZZ_PEERS})
  varnex_standin_fuzz_program(${peer} VARNEX_FUZZ_PEER
    SOURCES fuzz/target/standin_main.cpp fuzz/standin_peers.cpp fuzz/standin_units.cpp
      ${CMAKE_SOURCE_DIR}/src/engine/io/loopback.cpp
    FLAGS -detect_leaks=0)
endforeach()

# The stand-in's judges on their own, as their callers hand them what they judge.
set(VARNEX_FUZZ_STANDIN_UNITS settlement address_bound)
foreach(unit ${VARNEX_FUZZ_STANDIN_UNITS})
  varnex_standin_fuzz_program(${unit} VARNEX_FUZZ_UNIT
    SOURCES fuzz/target/standin_unit_main.cpp fuzz/standin_units.cpp)
endforeach()

# The content check on one source at a time, with the packer rebuilt with coverage.
file(GLOB_RECURSE fuzzed_pack_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/pack/*.cpp)
add_library(fuzzed_pack OBJECT EXCLUDE_FROM_ALL ${fuzzed_pack_sources})
add_dependencies(fuzzed_pack varnex_protocol_headers)
target_link_libraries(fuzzed_pack PRIVATE varnex_flags_ENGINE pack_dependencies engine_dependencies
  base_dependencies)
target_compile_options(fuzzed_pack PRIVATE ${fuzz_coverage})

set(objects)
foreach(library ${CLIENT})
  list(APPEND objects "$<FILTER:$<TARGET_OBJECTS:${library}>,EXCLUDE,${fuzzed_reader_pattern}>")
endforeach()
add_executable(fuzz_pack_check EXCLUDE_FROM_ALL fuzz/target/pack_main.cpp ${objects})
add_dependencies(fuzz_pack_check ${CLIENT})
target_include_directories(fuzz_pack_check PRIVATE .)
target_compile_options(fuzz_pack_check PRIVATE ${fuzz_coverage})
target_link_libraries(fuzz_pack_check PRIVATE varnex_flags_GAME pack_dependencies
  engine_dependencies base_dependencies fuzzed_pack fuzzed_readers fuzzed_codec)
target_link_options(fuzz_pack_check PRIVATE -fsanitize=fuzzer)
set(found ${CMAKE_BINARY_DIR}/fuzz/pack_check)
add_custom_target(run_fuzz_pack_check
  COMMAND ${CMAKE_COMMAND} -E make_directory ${found}
  COMMAND ${CMAKE_SOURCE_DIR}/tools/fuzz_run.sh $<TARGET_FILE:fuzz_pack_check> -max_total_time=60
    -timeout=10 -malloc_limit_mb=256 -rss_limit_mb=2048 -print_funcs=0 -print_final_stats=1
    -artifact_prefix=${found}- ${found} ${CMAKE_CURRENT_LIST_DIR}/corpus/pack_check)
add_dependencies(fuzz run_fuzz_pack_check)
