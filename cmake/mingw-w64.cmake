# Cross build for Windows with Debian's mingw-w64 (scripts/cross-check.sh); the file of each
# architecture sets NORVANE_MINGW_ARCH and includes this one. The win32 thread model needs no
# winpthread DLL beside ours.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR ${NORVANE_MINGW_ARCH})
set(CMAKE_CXX_COMPILER ${NORVANE_MINGW_ARCH}-w64-mingw32-g++-win32)
set(CMAKE_FIND_ROOT_PATH /usr/${NORVANE_MINGW_ARCH}-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
