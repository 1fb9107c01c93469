# Loopback exchanges through the test twin of libmbrlink against the test doubles of the outside programs.
add_executable(bridge_bench BridgeBench.cpp)
target_include_directories(bridge_bench PRIVATE ${PROJECT_SOURCE_DIR}/tests)
target_compile_definitions(bridge_bench PRIVATE MBRLINK_DIR="$<TARGET_FILE_DIR:mbrlink_for_tests>")
target_link_libraries(bridge_bench PRIVATE norvane_app norvane_fakes benchmark::benchmark_main)
add_dependencies(bridge_bench mbrlink_for_tests)
