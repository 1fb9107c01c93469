# The windows' ticks at 100,000 entries and a memo keystroke at 10,000.
add_executable(tick_bench TickBench.cpp BenchWindows.h QtBenchmarkMain.cpp QtBenchmarkMain.h)
target_include_directories(tick_bench PRIVATE ${PROJECT_SOURCE_DIR}/tests)
target_link_libraries(tick_bench PRIVATE norvane_ui Qt6::Test benchmark::benchmark)
