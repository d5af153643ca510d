# Each folder tests/<name>/ is the executable test_<name>; tests/support/ is shared by all of them.
find_package(GTest REQUIRED)
include(GoogleTest)

file(GLOB DRIVER_SOURCES CONFIGURE_DEPENDS tools/drive/*.cpp)
list(FILTER DRIVER_SOURCES EXCLUDE REGEX "/main\\.cpp$")
add_library(driver STATIC ${DRIVER_SOURCES})
target_include_directories(driver PUBLIC tools)
target_link_libraries(driver PUBLIC game)

add_executable(brisolde-drive tools/drive/main.cpp)
target_link_libraries(brisolde-drive PRIVATE driver CLI11::CLI11)

file(GLOB SUPPORT_SOURCES CONFIGURE_DEPENDS tests/support/*.cpp)
add_library(test_support STATIC ${SUPPORT_SOURCES})
target_include_directories(test_support PUBLIC tests)
target_compile_definitions(test_support PUBLIC TESTS_DIR="${PROJECT_SOURCE_DIR}/tests")
target_link_libraries(test_support PUBLIC driver GTest::gmock GTest::gtest_main)

file(GLOB TEST_FILES CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/tests tests/*/*Test.cpp)
list(TRANSFORM TEST_FILES REPLACE "/.*" "" OUTPUT_VARIABLE TEST_FOLDERS)
list(REMOVE_DUPLICATES TEST_FOLDERS)
list(REMOVE_ITEM TEST_FOLDERS support)
foreach(folder ${TEST_FOLDERS})
    file(GLOB sources CONFIGURE_DEPENDS tests/${folder}/*.cpp)
    add_executable(test_${folder} ${sources})
    target_link_libraries(test_${folder} PRIVATE test_support)
    gtest_discover_tests(test_${folder} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 900)
endforeach()

add_test(NAME Desktop.PlaysInARealWindow COMMAND ${PROJECT_SOURCE_DIR}/tests/desktop/window_test.sh $<TARGET_FILE:brisolde>)

# The automatic player. A screenshot of a failure is left in the build folder.
file(GLOB PLAYTHROUGH_SOURCES CONFIGURE_DEPENDS tests/playthrough/*.cpp)
add_executable(brisolde-playthrough ${PLAYTHROUGH_SOURCES})
target_include_directories(brisolde-playthrough PRIVATE tests)
target_link_libraries(brisolde-playthrough PRIVATE driver CLI11::CLI11)
add_test(NAME Playthrough.FirstPlaces COMMAND brisolde-playthrough --places 2)
add_test(NAME Playthrough.WholeGame COMMAND brisolde-playthrough --until all)
set_tests_properties(Playthrough.FirstPlaces PROPERTIES TIMEOUT 900)
set_tests_properties(Playthrough.WholeGame PROPERTIES LABELS long TIMEOUT 3600)
