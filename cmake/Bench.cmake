# brisolde-bench: the benchmarks of bench/, on the real content. scripts/bench runs them; the test only shows that
# they start, since a figure depends on the machine.
find_package(benchmark REQUIRED)
file(GLOB BENCH_SOURCES CONFIGURE_DEPENDS bench/*.cpp)
add_executable(brisolde-bench ${BENCH_SOURCES})
target_include_directories(brisolde-bench PRIVATE ${PROJECT_SOURCE_DIR})
target_compile_definitions(brisolde-bench PRIVATE SAVES_DIR="${PROJECT_SOURCE_DIR}/tests/soak/saves")
target_link_libraries(brisolde-bench PRIVATE soak benchmark::benchmark)
add_test(NAME Bench.Starts COMMAND brisolde-bench --benchmark_filter=ScreenCopy --benchmark_min_time=0.01)
