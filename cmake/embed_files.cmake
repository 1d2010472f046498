# Writes a C++ source that holds text files as string views, so that the standard-library
# layers carry data files without Qt's resources. Run as a script:
#   cmake -DOUTPUT=out.cpp -DHEADER=interchange/plan_files.h -DFUNCTION=planFiles
#         -DNAMESPACE=qm310::interchange -DFILES="a.csv;b.csv" -P embed_files.cmake
# Each file becomes {"name", text}, name being the file's name without its extension, in the
# order given. Every byte is written as an escape, so the text is the file's exactly.
set(entries "")
foreach(file IN LISTS FILES)
  get_filename_component(name "${file}" NAME_WE)
  file(READ "${file}" hex HEX)
  string(LENGTH "${hex}" digits)
  math(EXPR bytes "${digits} / 2")
  # 32 bytes a line, each as \xHH; a \x escape ends where the next backslash begins.
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "\\\\x\\1" escaped "${hex}")
  string(REPEAT "\\\\x[0-9a-f][0-9a-f]" 32 line)  # CMake's expressions know no {32}
  string(REGEX REPLACE "(${line})" "\\1\"\n        \"" escaped "${escaped}")
  string(APPEND entries "    EmbeddedFile{\"${name}\",\n        std::string_view(\"${escaped}\", ${bytes})},\n")
endforeach()
set(text "// Generated at build time by cmake/embed_files.cmake; do not edit.
#include \"${HEADER}\"

#include <array>

namespace ${NAMESPACE} {

namespace {

constexpr std::array kFiles{
${entries}};

}  // namespace

std::span<const EmbeddedFile> ${FUNCTION}() {
    return kFiles;
}

}  // namespace ${NAMESPACE}
")
# Rewritten only when it changes, so that a build after an unrelated change compiles nothing.
if(EXISTS "${OUTPUT}")
  file(READ "${OUTPUT}" old)
endif()
if(NOT old STREQUAL text)
  file(WRITE "${OUTPUT}" "${text}")
endif()
