# The wire records: schemas -> protoc's descriptors -> structs and codec tables.
# Code that includes a generated header depends on varnex_protocol_headers.

find_program(PROTOC protoc REQUIRED)
varnex_dependencies(protobuf_dependencies PACKAGES protobuf fmt)

set(VARNEX_SCHEMA_DIR ${CMAKE_SOURCE_DIR}/src/protocol/schema)
set(VARNEX_DESCRIPTOR_SET ${CMAKE_BINARY_DIR}/generated/protocol.descriptors)
file(GLOB_RECURSE VARNEX_SCHEMAS CONFIGURE_DEPENDS RELATIVE ${VARNEX_SCHEMA_DIR}
  ${VARNEX_SCHEMA_DIR}/*.proto)
list(TRANSFORM VARNEX_SCHEMAS PREPEND ${VARNEX_SCHEMA_DIR}/ OUTPUT_VARIABLE VARNEX_SCHEMA_PATHS)

varnex_sources(generator_sources src/protocol/generator)
add_executable(varnex-protogen ${generator_sources})
target_link_libraries(varnex-protogen PRIVATE varnex_flags_GAME protobuf_dependencies)

set(generated ${CMAKE_BINARY_DIR}/generated)
set(stems ${VARNEX_SCHEMAS})
list(REMOVE_ITEM stems wire/options.proto)
list(TRANSFORM stems REPLACE "^(.+)\\.proto$" "${generated}/protocol/\\1")
list(TRANSFORM stems APPEND .h OUTPUT_VARIABLE generated_headers)
list(TRANSFORM stems APPEND .cpp OUTPUT_VARIABLE generated_sources)
list(APPEND generated_headers ${generated}/protocol/fwd.h)
list(APPEND generated_sources ${generated}/protocol/all_record_types.cpp)

# The generated files are by-products, which Ninja expects to keep their time when unchanged.
add_custom_command(OUTPUT ${generated}/protocol.stamp
  BYPRODUCTS ${VARNEX_DESCRIPTOR_SET} ${generated_headers} ${generated_sources}
  COMMAND ${PROTOC} --include_imports --include_source_info
    --descriptor_set_out=${VARNEX_DESCRIPTOR_SET} ${VARNEX_SCHEMAS}
  COMMAND ${VARNEX_BUILD_RUN} $<TARGET_FILE:varnex-protogen> ${VARNEX_DESCRIPTOR_SET} ${generated}
  COMMAND ${CMAKE_COMMAND} -E touch ${generated}/protocol.stamp
  DEPENDS varnex-protogen ${VARNEX_SCHEMA_PATHS}
  WORKING_DIRECTORY ${VARNEX_SCHEMA_DIR}
  COMMENT "Generating the wire records")
add_custom_target(varnex_protocol_headers DEPENDS ${generated}/protocol.stamp)

varnex_library(varnex_protocol ENGINE src/protocol EXCLUDE src/protocol/generator)
target_sources(varnex_protocol PRIVATE ${generated_sources})
set_source_files_properties(${generated_sources} PROPERTIES COMPILE_OPTIONS -Wno-invalid-offsetof)
add_dependencies(varnex_protocol varnex_protocol_headers)
