# The target `fuzz` runs libFuzzer on each envelope for a minute, each input within 10 seconds and
# 256 MiB at once. Only the codec reports coverage: the generated tables are data.

varnex_library(fuzzed_codec ENGINE ../src/protocol/codec)
set_target_properties(fuzzed_codec PROPERTIES EXCLUDE_FROM_ALL ON)
target_compile_options(fuzzed_codec PRIVATE
  -fsanitize-coverage=inline-8bit-counters,pc-table,trace-cmp,indirect-calls)

add_custom_target(fuzz)
foreach(envelope game lobby battle lobby_room)
  set(program fuzz_${envelope})
  add_executable(${program} EXCLUDE_FROM_ALL protocol/fuzz/main.cpp
    "$<FILTER:$<TARGET_OBJECTS:varnex_protocol>,EXCLUDE,/protocol/codec/>")
  add_dependencies(${program} varnex_protocol)
  target_include_directories(${program} PRIVATE .)
  target_compile_definitions(${program} PRIVATE VARNEX_FUZZ_ENVELOPE=${envelope})
  target_link_libraries(${program} PRIVATE varnex_flags_ENGINE varnex_base fuzzed_codec)
  target_link_options(${program} PRIVATE -fsanitize=fuzzer)

  # New inputs and findings go to the build folder; the kept corpus is only read.
  set(found ${CMAKE_BINARY_DIR}/fuzz/${envelope})
  add_custom_target(run_${program}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${found}
    COMMAND ${CMAKE_SOURCE_DIR}/tools/fuzz_run.sh $<TARGET_FILE:${program}> -max_total_time=60
      -timeout=10 -malloc_limit_mb=256 -rss_limit_mb=2048 -print_funcs=0 -print_final_stats=1
      -artifact_prefix=${found}- ${found} ${CMAKE_CURRENT_LIST_DIR}/corpus/${envelope})
  add_dependencies(fuzz run_${program})
endforeach()
