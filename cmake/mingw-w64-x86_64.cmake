# Cross-compiles the standard-library layers for 64-bit Windows with Debian's mingw-w64 (the
# POSIX-threads flavour, for std::thread and std::mutex) and runs their tests under wine64:
#   cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake
# Qt for Windows is not packaged in Debian, so only the QM310_STD_ONLY parts are built.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Static runtime: the test programs then run under wine without the compiler's DLLs beside them.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

set(QM310_STD_ONLY ON CACHE BOOL "Qt for Windows is not in Debian" FORCE)
set(QM310_BENCH OFF CACHE BOOL "No benchmarks for Windows" FORCE)
# GoogleTest built from Debian's sources (package googletest), for this compiler.
set(QM310_GTEST_SOURCE_DIR /usr/src/googletest CACHE PATH "GoogleTest sources to build")

# ctest runs each test program under wine64, in a wine prefix of the build's own. The first
# start creates the prefix, which takes a while; no display is needed for console programs.
set(CMAKE_CROSSCOMPILING_EMULATOR
    env WINEPREFIX=${CMAKE_BINARY_DIR}/wine-prefix WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml=
        /usr/lib/wine/wine64)
