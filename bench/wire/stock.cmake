# Stock generated code for the records that the benchmark compares. Nothing else compiles any.

set(pending structure/sync_hero.proto message/follow.proto)
set(stock_schemas)
while(pending)
  list(POP_FRONT pending schema)
  if(NOT schema IN_LIST stock_schemas AND EXISTS ${VARNEX_SCHEMA_DIR}/${schema})
    list(APPEND stock_schemas ${schema})
    file(STRINGS ${VARNEX_SCHEMA_DIR}/${schema} imports REGEX "^import ")
    string(REGEX MATCHALL "[a-z_/]+\\.proto" imports "${imports}")
    list(APPEND pending ${imports})
  endif()
endwhile()

set(stock_dir ${CMAKE_BINARY_DIR}/stock)
list(TRANSFORM stock_schemas REPLACE "^(.+)\\.proto$" "${stock_dir}/\\1.pb.cc"
  OUTPUT_VARIABLE stock_sources)
add_custom_command(OUTPUT ${stock_sources}
  COMMAND ${PROTOC} --cpp_out=${stock_dir} ${stock_schemas}
  DEPENDS ${VARNEX_SCHEMA_PATHS}
  WORKING_DIRECTORY ${VARNEX_SCHEMA_DIR})

add_library(stock_records OBJECT EXCLUDE_FROM_ALL
  ${stock_sources} tests/protocol/oracle/sample_values.cpp)
target_include_directories(stock_records SYSTEM PUBLIC ${stock_dir} tests)
target_link_libraries(stock_records PRIVATE varnex_flags_ENGINE PUBLIC protobuf_dependencies)
# Its debug checks would flatter us.
target_compile_definitions(stock_records PUBLIC NDEBUG)
target_compile_options(stock_records PRIVATE -w)
