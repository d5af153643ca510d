# content/art and content/sound become the files in <build>/assets, embedded by the library `assets`.
# The tools keep track of what each file was made from, and remake only those whose sources changed.
set(ASSET_DIR ${CMAKE_BINARY_DIR}/assets)
set(TOOLS_DIR ${PROJECT_SOURCE_DIR}/tools)
set(MANIFEST ${PROJECT_SOURCE_DIR}/content/art/manifest.txt)
set(PYTHON ${Python3_EXECUTABLE} -B)

find_file(FONT_FILE MTLmr3m.ttf PATHS /usr/share/fonts/truetype/motoya-l-maruberi REQUIRED)
find_file(SOUNDFONT_FILE FluidR3Mono_GM.sf3 PATHS /usr/share/sounds/sf3 REQUIRED)

add_custom_command(
    OUTPUT ${GENERATED_DIR}/pictures-header.stamp
    BYPRODUCTS ${GENERATED_DIR}/data/Pictures.h
    COMMAND ${PYTHON} ${TOOLS_DIR}/pictures.py header ${GENERATED_DIR}/data/Pictures.h
    COMMAND ${CMAKE_COMMAND} -E touch ${GENERATED_DIR}/pictures-header.stamp
    DEPENDS ${MANIFEST} ${TOOLS_DIR}/pictures.py ${TOOLS_DIR}/manifest.py
    COMMENT "Naming the pictures")
list(APPEND GENERATED_SOURCES ${GENERATED_DIR}/pictures-header.stamp)

file(GLOB_RECURSE ART_SOURCES CONFIGURE_DEPENDS content/art/*)
file(GLOB_RECURSE SOUND_SOURCES CONFIGURE_DEPENDS content/sound/*)
file(GLOB TOOL_SOURCES CONFIGURE_DEPENDS tools/*.py)
# A file taken away leaves the others older than what was built: the lists, rewritten only when they change, make
# the build look again, so that a missing source stops it there too.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/art-sources.txt CONTENT "${ART_SOURCES}")
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/sound-sources.txt CONTENT "${SOUND_SOURCES}")

add_custom_command(
    OUTPUT ${ASSET_DIR}/pictures.stamp
    COMMAND ${PYTHON} ${TOOLS_DIR}/pictures.py build ${ASSET_DIR} --font ${FONT_FILE}
    COMMAND ${CMAKE_COMMAND} -E touch ${ASSET_DIR}/pictures.stamp
    DEPENDS ${ART_SOURCES} ${CMAKE_BINARY_DIR}/art-sources.txt ${PROJECT_SOURCE_DIR}/content/world/worldmap/terrain.txt ${TOOL_SOURCES}
    COMMENT "Drawing the pictures")
add_custom_command(
    OUTPUT ${ASSET_DIR}/sounds.stamp
    COMMAND ${PYTHON} ${TOOLS_DIR}/sounds.py ${ASSET_DIR} --soundfont ${SOUNDFONT_FILE}
    COMMAND ${CMAKE_COMMAND} -E touch ${ASSET_DIR}/sounds.stamp
    DEPENDS ${SOUND_SOURCES} ${CMAKE_BINARY_DIR}/sound-sources.txt ${TOOL_SOURCES}
    COMMENT "Rendering the sounds")
add_custom_command(
    OUTPUT ${GENERATED_DIR}/AssetBytes.s ${GENERATED_DIR}/AssetTable.cpp
    COMMAND ${PYTHON} ${TOOLS_DIR}/embed.py ${ASSET_DIR} ${GENERATED_DIR} --font ${FONT_FILE}
    DEPENDS ${ASSET_DIR}/pictures.stamp ${ASSET_DIR}/sounds.stamp
    COMMENT "Embedding the assets")

add_library(assets STATIC ${GENERATED_DIR}/AssetBytes.s ${GENERATED_DIR}/AssetTable.cpp)
target_include_directories(assets PRIVATE src)

add_custom_target(contact-sheets
    COMMAND ${PYTHON} ${TOOLS_DIR}/pictures.py sheets ${ASSET_DIR} ${CMAKE_BINARY_DIR}/contact-sheets
    COMMENT "Laying out ${CMAKE_BINARY_DIR}/contact-sheets")
add_dependencies(contact-sheets assets)

add_test(NAME Sounds.MeasureUp COMMAND ${PYTHON} ${PROJECT_SOURCE_DIR}/tests/tools/measure_sounds.py ${ASSET_DIR})
add_test(NAME AssetTools
    COMMAND ${PYTHON} -m unittest discover --start-directory ${PROJECT_SOURCE_DIR}/tests/tools --pattern "test_*.py")
