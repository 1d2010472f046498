// The kernel's rule for shared folders (sticky and writable by all, like /tmp), applied by the
// program itself whatever the machine's fs.protected_symlinks and fs.protected_regular say: a
// link there is followed, and a file there is written, only when it belongs to this process's
// user or to the folder's owner. POSIX only.
#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <optional>

#include "storage/file_result.h"

namespace qm310::storage {

inline constexpr const char* kForeignLinkRefusal =
    "a link that another user made in a shared folder is not followed";
inline constexpr const char* kForeignFileRefusal =
    "a file that another user made in a shared folder is not replaced";

// Gives refusal when entry (a link's or a file's status) lies in folder, folder is shared and
// entry belongs to neither this process's user nor the folder's owner.
std::optional<FileError> sharedFolderRule(const struct stat& entry,
                                          const std::filesystem::path& folder, FileError refusal);

// The rule for the link at path (a LinkCheck for resolveLinks).
std::optional<FileError> mayFollowLink(const std::filesystem::path& path);

}  // namespace qm310::storage
