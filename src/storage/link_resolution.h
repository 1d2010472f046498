// Following the symbolic links of a path that is about to be written, so that the link stays a
// link and the file behind it gets the new content.
#pragma once

#include <filesystem>
#include <optional>

#include "storage/file_result.h"

namespace qm310::storage {

// Says whether one link may be followed: nothing when it may, the error when it may not.
using LinkCheck = std::optional<FileError> (*)(const std::filesystem::path& link);

// The file that a write to target really changes. Each link on the way must pass check (when
// one is given); a dangling link gives the path it points to, where the new file will be
// created, and a loop is an error.
FileResult<std::filesystem::path> resolveLinks(const std::filesystem::path& target,
                                               LinkCheck check);

// The folder that holds file: "." for a bare name.
std::filesystem::path folderOf(const std::filesystem::path& file);

}  // namespace qm310::storage
