#include "storage/link_resolution.h"

#include <cerrno>
#include <cstring>
#include <system_error>

namespace qm310::storage {
namespace fs = std::filesystem;

namespace {

// Enough to follow any sensible chain of links, few enough to stop on a loop.
constexpr int kMaxLinkDepth = 40;

}  // namespace

FileResult<fs::path> resolveLinks(const fs::path& target, LinkCheck check) {
    fs::path current = target;
    for (int depth = 0; depth < kMaxLinkDepth; ++depth) {
        std::error_code ec;
        const fs::file_status status = fs::symlink_status(current, ec);
        if (ec || !fs::is_symlink(status)) {
            return current;  // missing or a real file: the write goes here
        }
        if (check != nullptr) {
            if (std::optional<FileError> refused = check(current)) {
                return *refused;
            }
        }
        const fs::path next = fs::read_symlink(current, ec);
        if (ec) {
            return FileError{FileErrorCode::CannotOpen, ec.message()};
        }
        current = next.is_absolute() ? next : current.parent_path() / next;
    }
    return FileError{FileErrorCode::CannotOpen, std::strerror(ELOOP)};
}

fs::path folderOf(const fs::path& file) {
    const fs::path folder = file.parent_path();
    return folder.empty() ? fs::path(".") : folder;
}

}  // namespace qm310::storage
