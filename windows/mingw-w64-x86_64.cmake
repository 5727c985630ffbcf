# Cross build for 64-bit Windows with Debian's mingw-w64, in its POSIX threads flavour
# (g++-mingw-w64-x86-64-posix), whose C++ library has std::thread:
#   cmake -S windows -B build-windows/mingw --toolchain windows/mingw-w64-x86_64.cmake
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(PELLTIDE_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${PELLTIDE_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${PELLTIDE_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${PELLTIDE_MINGW_TRIPLE}-windres)

# Headers and libraries come from the Windows sysroot only; build tools from this system.
set(CMAKE_FIND_ROOT_PATH /usr/${PELLTIDE_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The C and C++ runtimes and the threads library linked in, so that a program runs without
# mingw's DLLs beside it.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
