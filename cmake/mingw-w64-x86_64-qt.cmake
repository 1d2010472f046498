# The window and qm310-cli for 64-bit Windows, on the Qt for Windows that scripts/windows builds
# from Debian's source packages:
#   cmake -S . -B build-windows-gui -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64-qt.cmake \
#         -DQM310_WINDOWS_QT=<Qt folder> -DQM310_HOST_RENDERER=<host build>/tools/qm310_render_icon
# Qt's tools (moc, rcc, uic) are the host's own Qt 6.4 from Debian, as the Qt build used them.
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-x86_64-compilers.cmake)

set(QM310_WINDOWS_QT "$ENV{QM310_WINDOWS_QT}" CACHE PATH "Qt for Windows (scripts/windows)")
if(NOT QM310_WINDOWS_QT)
  set(QM310_WINDOWS_QT "$ENV{HOME}/.cache/qm310/qt-6.4.2-mingw")
endif()
# try_compile projects see only the variables named here.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES QM310_WINDOWS_QT)
list(APPEND CMAKE_FIND_ROOT_PATH ${QM310_WINDOWS_QT})
list(APPEND CMAKE_PREFIX_PATH ${QM310_WINDOWS_QT})
set(QT_HOST_PATH /usr CACHE PATH "The host's Qt, for its tools")
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake CACHE PATH "The host Qt's CMake files")

set(QM310_BENCH OFF CACHE BOOL "No benchmarks for Windows" FORCE)
set(QM310_GTEST_SOURCE_DIR /usr/src/googletest CACHE PATH "GoogleTest sources to build")
# The headers-only JSON library of the build machine, without the rest of its /usr/include.
set(nlohmann_json_DIR ${CMAKE_CURRENT_LIST_DIR}/mingw-nlohmann-json CACHE PATH "nlohmann-json")
