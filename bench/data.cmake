# The data store at a hundred thousand records.
add_executable(data_bench DataBench.cpp)
target_include_directories(data_bench PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)
target_link_libraries(data_bench PRIVATE norvane_app benchmark::benchmark_main)
