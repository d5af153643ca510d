# content/world becomes the maps, placement rows and scripts of the game (docs/world-format.md). The compiler takes
# its names and a few tables from the game's sources, and rewrites only the files whose text changes.
set(WORLD_DIR ${GENERATED_DIR}/world)
set(WORLD_SOURCES ${WORLD_DIR}/Chips.cpp ${WORLD_DIR}/Maps.cpp ${WORLD_DIR}/Scripts.cpp)
set(WORLD_COMPILER ${PYTHON} ${TOOLS_DIR}/world --font ${FONT_FILE})
file(GLOB_RECURSE WORLD_INPUTS CONFIGURE_DEPENDS content/world/*.world content/world/*.txt tools/world/*.py
     src/base/* src/data/*)

add_custom_command(
    OUTPUT ${GENERATED_DIR}/world.stamp
    BYPRODUCTS ${WORLD_SOURCES}
    COMMAND ${WORLD_COMPILER} build ${WORLD_DIR}
    COMMAND ${CMAKE_COMMAND} -E touch ${GENERATED_DIR}/world.stamp
    DEPENDS ${WORLD_INPUTS} ${MANIFEST}
    COMMENT "Compiling the world")
list(APPEND GENERATED_SOURCES ${GENERATED_DIR}/world.stamp ${WORLD_SOURCES})

add_custom_target(floors
    COMMAND ${WORLD_COMPILER} render --to ${CMAKE_BINARY_DIR}/floors --assets ${ASSET_DIR}
    COMMENT "Drawing ${CMAKE_BINARY_DIR}/floors")
add_dependencies(floors assets)

add_test(NAME WorldCompiler
    COMMAND ${PYTHON} -m unittest discover --start-directory world/tests --top-level-directory .
    WORKING_DIRECTORY ${TOOLS_DIR})
add_test(NAME WorldProofs COMMAND ${WORLD_COMPILER} prove)
