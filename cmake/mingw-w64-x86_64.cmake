# Cross-compiles the standard-library layers for 64-bit Windows with Debian's mingw-w64 and runs
# their tests under wine64:
#   cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake
# Debian has no Qt for Windows, so only the QM310_STD_ONLY parts are built here; the window and
# qm310-cli come from cmake/mingw-w64-x86_64-qt.cmake on a Qt that scripts/windows builds.
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-x86_64-compilers.cmake)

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
