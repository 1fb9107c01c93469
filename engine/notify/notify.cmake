# The notifications to ZMemo and the mascot host, through the run-time loaded mbrlink.
target_sources(norvane_engine PRIVATE
    notify/Bridge.cpp notify/Bridge.h
    notify/GetField.cpp notify/GetField.h
    notify/NotifyState.cpp notify/NotifyState.h
    notify/Sstp.cpp notify/Sstp.h
    notify/ZMemo.cpp notify/ZMemo.h
)
# Only the file name and the installed library folder as seen from the executable's: the folders
# are always the program's own.
target_compile_definitions(norvane_engine PRIVATE NORVANE_BRIDGE_FILE="$<TARGET_FILE_NAME:mbrlink>"
    NORVANE_LIB_FROM_BIN="${NORVANE_LIB_FROM_BIN}")
# The program finds the library next to itself only if the build puts it there.
add_dependencies(norvane_engine mbrlink)
