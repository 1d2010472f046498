# Debian's nlohmann-json for the Windows build: the library is headers only and the same for
# every compiler, but its own package file would put the build machine's whole /usr/include in
# front of mingw-w64's headers. This one gives the nlohmann headers alone.
if(NOT TARGET nlohmann_json::nlohmann_json)
  set(_qm310_json_headers ${CMAKE_BINARY_DIR}/nlohmann-json-headers)
  file(MAKE_DIRECTORY ${_qm310_json_headers})
  file(CREATE_LINK /usr/include/nlohmann ${_qm310_json_headers}/nlohmann SYMBOLIC)
  add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
  set_target_properties(nlohmann_json::nlohmann_json PROPERTIES
                        INTERFACE_INCLUDE_DIRECTORIES ${_qm310_json_headers})
endif()
