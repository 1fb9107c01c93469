# Opening the time entry dialog and starting a preset at scale.
add_executable(entry_bench EntryBench.cpp BenchWindows.h QtBenchmarkMain.cpp QtBenchmarkMain.h)
target_include_directories(entry_bench PRIVATE ${PROJECT_SOURCE_DIR}/tests)
target_link_libraries(entry_bench PRIVATE norvane_ui benchmark::benchmark)
