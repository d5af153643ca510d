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

# The drawing tests hold the platform's own loops up against pixman.
target_link_libraries(test_platform PRIVATE PkgConfig::GRAPHICS)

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

# The trials of faults survived, in their short forms; scripts/soak runs them at full size.
file(GLOB SOAK_SOURCES CONFIGURE_DEPENDS tests/soak/*.cpp)
list(FILTER SOAK_SOURCES EXCLUDE REGEX "/(main|Fuzzer)\\.cpp$")
add_library(soak STATIC ${SOAK_SOURCES})
target_include_directories(soak PUBLIC tests)
target_link_libraries(soak PUBLIC driver)
add_executable(brisolde-soak tests/soak/main.cpp)
target_link_libraries(brisolde-soak PRIVATE soak CLI11::CLI11)
if(BRISOLDE_FUZZ)
    add_executable(brisolde-fuzz tests/soak/Fuzzer.cpp)
    target_link_libraries(brisolde-fuzz PRIVATE soak)
    target_link_options(brisolde-fuzz PRIVATE -fsanitize=fuzzer)
endif()
set(SOAK brisolde-soak --saves ${PROJECT_SOURCE_DIR}/tests/soak/saves)
add_test(NAME Soak.Kills COMMAND ${SOAK} kills 12)
add_test(NAME Soak.BadFolders COMMAND ${SOAK} folders)
add_test(NAME Soak.DamagedFiles COMMAND ${SOAK} files 2500)
add_test(NAME Soak.RandomPlay COMMAND ${SOAK} play 60000)
set_tests_properties(Soak.Kills Soak.BadFolders Soak.DamagedFiles Soak.RandomPlay PROPERTIES TIMEOUT 900)
