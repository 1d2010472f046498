#include "storage/shared_folder_rule.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "storage/link_resolution.h"

namespace qm310::storage {

// The writer follows links itself and replaces files by renaming, so the kernel's own checks
// never see the open they guard: otherwise a link planted in /tmp by another user would lead a
// save to any file this process may write, and a file planted there would keep its planter as
// owner, who could read what was saved.
std::optional<FileError> sharedFolderRule(const struct stat& entry,
                                          const std::filesystem::path& folder, FileError refusal) {
    struct stat status {};
    if (::stat(folder.c_str(), &status) != 0) {
        return FileError{FileErrorCode::CannotOpen, std::strerror(errno)};
    }
    const bool shared = (status.st_mode & S_ISVTX) != 0 && (status.st_mode & S_IWOTH) != 0;
    if (shared && entry.st_uid != ::geteuid() && entry.st_uid != status.st_uid) {
        return refusal;
    }
    return std::nullopt;
}

std::optional<FileError> mayFollowLink(const std::filesystem::path& path) {
    struct stat link {};
    if (::lstat(path.c_str(), &link) != 0) {
        return FileError{FileErrorCode::CannotOpen, std::strerror(errno)};
    }
    return sharedFolderRule(
        link, folderOf(path),
        {FileErrorCode::CannotOpen, kForeignLinkRefusal, FileRefusal::ForeignLink});
}

}  // namespace qm310::storage
