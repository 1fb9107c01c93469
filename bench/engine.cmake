# The windows' ticks at 100,000 entries.
add_executable(tick_bench TickBench.cpp MainWindowWorld.h WidgetBenchmarkMain.h)
target_include_directories(tick_bench PRIVATE ${PROJECT_SOURCE_DIR}/tests)
target_link_libraries(tick_bench PRIVATE norvane_ui benchmark::benchmark)
