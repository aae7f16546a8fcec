# Packs content/ into the build folder.
add_custom_target(content ALL)
