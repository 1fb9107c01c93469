# The notifications to ZMemo and the mascot host, through the run-time loaded mbrlink.
target_sources(norvane_engine PRIVATE
    notify/Bridge.cpp notify/Bridge.h
    notify/GetField.cpp notify/GetField.h
    notify/Sstp.cpp notify/Sstp.h
    notify/ZMemo.cpp notify/ZMemo.h
)
# Only the file name: the folder is always the executable's own.
target_compile_definitions(norvane_engine PRIVATE NORVANE_BRIDGE_FILE="$<TARGET_FILE_NAME:mbrlink>")
# The program finds the library next to itself only if the build puts it there.
add_dependencies(norvane_engine mbrlink)
