# Cross build for 64-bit Windows with Debian's mingw-w64 (g++-mingw-w64-x86-64-posix):
#   cmake -S windows -B build-windows/mingw --toolchain windows/mingw-w64-x86_64.cmake
# The posix-threads compilers are named in full: the win32-threads ones have no std::thread or
# std::mutex, and the plain names follow whichever of the two was installed last.
#
# The editor's own build also passes PELLTIDE_WINDOWS_DEPS, the folder scripts/windows-deps
# prints, whose qt/ and sdl2/ prefixes are then searched beside the mingw-w64 sysroot.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(PELLTIDE_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${PELLTIDE_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${PELLTIDE_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${PELLTIDE_MINGW_TRIPLE}-windres)

# Headers and libraries come from the Windows sysroot (and the Windows builds of Qt and SDL2)
# only; build tools from this system.
set(CMAKE_FIND_ROOT_PATH /usr/${PELLTIDE_MINGW_TRIPLE})
if(PELLTIDE_WINDOWS_DEPS)
    list(APPEND CMAKE_FIND_ROOT_PATH "${PELLTIDE_WINDOWS_DEPS}/qt" "${PELLTIDE_WINDOWS_DEPS}/sdl2")
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
