# Opening the preferences dialog with a hundred categories.
add_executable(pref_bench PrefBench.cpp BenchWindows.h QtBenchmarkMain.cpp QtBenchmarkMain.h)
target_include_directories(pref_bench PRIVATE ${PROJECT_SOURCE_DIR}/tests)
target_link_libraries(pref_bench PRIVATE norvane_ui benchmark::benchmark)
