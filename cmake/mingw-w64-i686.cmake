# 32-bit Windows, where the exports are __stdcall.
set(NORVANE_MINGW_ARCH i686)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64.cmake)
