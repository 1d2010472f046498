// Folders that the programs make for themselves: the per-user data and settings folders and
// the backups folder.
#pragma once

#include <filesystem>
#include <optional>

#include "storage/file_result.h"

namespace qm310::storage {

// Makes folder and every folder above it that is missing, each for its owner alone (0700, as
// the per-user folders of the desktop's rules are) whatever the umask. Folders that exist keep
// the permissions they have. Nothing when folder exists as a folder afterwards.
std::optional<FileError> makePrivateFolders(const std::filesystem::path& folder);

}  // namespace qm310::storage
