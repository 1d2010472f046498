#include "storage/private_folders.h"

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <cerrno>
#include <cstring>
#include <system_error>

namespace qm310::storage {
namespace fs = std::filesystem;

#ifdef _WIN32

std::optional<FileError> makePrivateFolders(const fs::path& folder) {
    // A new folder inherits the permissions of its parent, which in the user's profile are the
    // user's own.
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) {
        return FileError{FileErrorCode::CannotWrite, error.message()};
    }
    if (!fs::is_directory(folder, error)) {
        return FileError{FileErrorCode::CannotWrite, std::strerror(ENOTDIR)};
    }
    return std::nullopt;
}

#else

namespace {

constexpr mode_t kPrivateFolderMode = 0700;

FileError systemError(int errorNumber) {
    return {FileErrorCode::CannotWrite, std::strerror(errorNumber)};
}

// One folder: there already (any folder, a link to one included), or made now.
std::optional<FileError> makeOne(const fs::path& folder) {
    struct stat status {};
    if (::stat(folder.c_str(), &status) == 0) {
        return S_ISDIR(status.st_mode) ? std::nullopt : std::optional(systemError(ENOTDIR));
    }
    if (errno != ENOENT) {
        return systemError(errno);
    }
    if (::mkdir(folder.c_str(), kPrivateFolderMode) != 0) {
        if (errno != EEXIST) {
            return systemError(errno);
        }
        // Made by someone else meanwhile: taken as any existing folder is.
        if (::stat(folder.c_str(), &status) != 0) {
            return systemError(errno);
        }
        return S_ISDIR(status.st_mode) ? std::nullopt : std::optional(systemError(ENOTDIR));
    }
    // The umask may have taken bits that the owner needs; it may not give any to others.
    if (::chmod(folder.c_str(), kPrivateFolderMode) != 0) {
        return systemError(errno);
    }
    return std::nullopt;
}

}  // namespace

std::optional<FileError> makePrivateFolders(const fs::path& folder) {
    fs::path made;
    for (const fs::path& part : folder) {
        made /= part;
        if (part.empty() || part == made.root_path() || part == "." || part == "..") {
            continue;
        }
        if (std::optional<FileError> failed = makeOne(made)) {
            return failed;
        }
    }
    return std::nullopt;
}

#endif

}  // namespace qm310::storage
