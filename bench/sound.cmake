# Resident memory of the completion sound through a null audio sink of the benchmark's own.
add_executable(sound_bench SoundBench.cpp QtBenchmarkMain.cpp QtBenchmarkMain.h ${PROJECT_SOURCE_DIR}/tests/fakes/NullAudioSink.cpp)
target_include_directories(sound_bench PRIVATE ${PROJECT_SOURCE_DIR}/tests)
target_link_libraries(sound_bench PRIVATE norvane_ui norvane_multimedia benchmark::benchmark)
add_dependencies(sound_bench chime)
