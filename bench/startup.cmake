# Start-up probes: the program's start-up and a bare Qt window, each ending at its first exposed
# window; bench/startup.sh times them side by side.
add_executable(startup_probe StartupProbe.cpp QuitOnFirstExpose.h)
target_link_libraries(startup_probe PRIVATE norvane_ui)
add_executable(bare_window_probe BareWindowProbe.cpp QuitOnFirstExpose.h)
target_link_libraries(bare_window_probe PRIVATE Qt6::Widgets)
