# Packs content/ into the build folder. It runs on every build and returns at once when nothing
# changed. A faulty source is reported and left out, and fails the test below.
add_custom_target(content ALL COMMAND ${VARNEX_BUILD_RUN} $<TARGET_FILE:varnex-pack> --keep-going
  COMMENT "Packing content")
add_dependencies(content varnex-pack)

enable_testing()
add_test(NAME content.check COMMAND varnex-pack --check WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
