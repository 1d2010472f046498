# The version of the headers that nlohmann_jsonConfig.cmake beside this file gives.
include(/usr/share/cmake/nlohmann_json/nlohmann_jsonConfigVersion.cmake)
