# The target `bench` runs every benchmark program. Each ends its output with one line of JSON, an
# object of figures; report.py gathers them into a table and build/bench.json.

varnex_dependencies(benchmark_dependencies PACKAGES benchmark)

# varnex_benchmark(<target> <folder> <libraries...>)
function(varnex_benchmark name folder)
  varnex_program(${name} ${folder} benchmark_dependencies ${ARGN})
  set_target_properties(${name} PROPERTIES EXCLUDE_FROM_ALL ON)
  set_property(GLOBAL APPEND PROPERTY VARNEX_BENCHMARKS $<TARGET_FILE:${name}>)
  set_property(GLOBAL APPEND PROPERTY VARNEX_BENCHMARK_TARGETS ${name})
endfunction()

include(bench/wire/stock.cmake)
varnex_benchmark(wire_bench bench/wire varnex_base varnex_protocol stock_records)
varnex_benchmark(motion_bench bench/motion ${ENGINE})
varnex_benchmark(render_bench bench/render ${CLIENT})
add_dependencies(render_bench content)
varnex_benchmark(battle_bench bench/battle ${CLIENT} varnex_drive)
add_dependencies(battle_bench content varnex-standin)

get_property(benchmarks GLOBAL PROPERTY VARNEX_BENCHMARKS)
get_property(benchmark_targets GLOBAL PROPERTY VARNEX_BENCHMARK_TARGETS)
add_custom_target(bench USES_TERMINAL
  COMMAND ${CMAKE_SOURCE_DIR}/bench/report.py ${CMAKE_SOURCE_DIR}/build/bench.json ${benchmarks})
add_dependencies(bench ${benchmark_targets})
