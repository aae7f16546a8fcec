# The wire records. Code that includes a generated header depends on varnex_protocol_headers.
varnex_library(varnex_protocol ENGINE src/protocol EXCLUDE src/protocol/generator)
add_custom_target(varnex_protocol_headers)
