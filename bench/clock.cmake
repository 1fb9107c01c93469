# The running program with watches on its GUI thread; bench/clock.sh drives it.
add_executable(clock_probe ClockProbe.cpp)
target_link_libraries(clock_probe PRIVATE norvane_ui)
