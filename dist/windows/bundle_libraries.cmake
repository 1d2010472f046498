# Run by the install step (dist/windows/CMakeLists.txt), with QM310_BINARIES (the programs and
# plugins), QM310_DLL_FOLDERS (where their libraries are: Qt's bin folder, mingw-w64's) and
# QM310_OBJDUMP set: installs every library they load, and every library those load, that is not
# Windows' own. CMake's own search lower-cases the names of Windows libraries and so misses
# Qt6Core.dll on a build machine whose file names have case; this one compares without case.
cmake_policy(VERSION 3.25)

set(available)
foreach(folder IN LISTS QM310_DLL_FOLDERS)
  file(GLOB dlls ${folder}/*.dll)
  list(APPEND available ${dlls})
endforeach()

set(pending ${QM310_BINARIES})
set(seen)
while(pending)
  list(POP_FRONT pending binary)
  execute_process(COMMAND ${QM310_OBJDUMP} -p ${binary} OUTPUT_VARIABLE dump
                  COMMAND_ERROR_IS_FATAL ANY)
  string(REGEX MATCHALL "DLL Name: [^\r\n]+" imports "${dump}")
  foreach(import IN LISTS imports)
    string(REPLACE "DLL Name: " "" name "${import}")
    string(TOLOWER "${name}" key)
    if(key IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${key})
    foreach(candidate IN LISTS available)
      get_filename_component(candidate_name ${candidate} NAME)
      string(TOLOWER "${candidate_name}" candidate_key)
      if(candidate_key STREQUAL key)
        file(INSTALL ${candidate} DESTINATION ${CMAKE_INSTALL_PREFIX})
        list(APPEND pending ${candidate})
        break()
      endif()
    endforeach()
  endforeach()
endwhile()
