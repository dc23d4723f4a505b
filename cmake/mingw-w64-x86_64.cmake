# Cross-compiling the game build for Windows x64 with Debian's mingw-w64,
# the posix-thread compilers (std::thread and friends need them).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(NS_MINGW_PREFIX x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${NS_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${NS_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${NS_MINGW_PREFIX}-windres)
set(CMAKE_DLLTOOL ${NS_MINGW_PREFIX}-dlltool)
set(CMAKE_OBJDUMP ${NS_MINGW_PREFIX}-objdump)
set(CMAKE_FIND_ROOT_PATH /usr/${NS_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
