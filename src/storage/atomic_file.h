// Whole-file reads and writes. A write goes to a temporary file in the target's folder that is
// renamed over the target only once every byte is on disk, so a failure never leaves a partial
// file and never harms the previous one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

#include "storage/file_result.h"

namespace qm310::storage {

// Who may read a file that the write creates; a file that exists keeps its permissions.
enum class NewFileAccess {
    Shared,     // what the user's umask gives (0666 less the umask)
    OwnerOnly,  // 0600: the file holds a secret, such as the radio's password
};

// What becomes of a file that is already where the write goes.
enum class ExistingFile {
    Replace,  // it is replaced (the usual save)
    Keep,     // it stays, and the write fails with AlreadyExists: for files that are never
              // overwritten, such as backups. A file or link that appears while the new one is
              // being written is kept too.
};

struct WriteOptions {
    NewFileAccess newFileAccess = NewFileAccess::Shared;
    ExistingFile existingFile = ExistingFile::Replace;
};

// Writes bytes as the whole new content of target. Returns the error, or nothing on success.
// - The temporary file is readable by its owner only until every byte is written and synced;
//   then it takes the target's permissions (or those of a new file, see WriteOptions) and the
//   target's owner and group where this process may set them, and is renamed over the target.
//   The folder is synced after the rename; a failed sync is a failed write.
// - A target that this process may not write is refused, as writing into it would be.
// - A writable target in a folder where no file can be created is written in place instead:
//   the one case that is not atomic.
// - A link is followed and the file behind it replaced, unless it lies in a shared folder
//   (sticky and writable by all, like /tmp) and belongs to another user than this process and
//   the folder's owner: such links are refused, as the kernel refuses them. A file there of
//   such another user is refused too, as the kernel refuses an open that would create it: the
//   new file would be that user's. A file with further hard links becomes a new file; the other
//   names keep the old content.
// - A folder or any other non-regular file in target's place is refused.
// - A signal that ends the program during the write (SIGINT, SIGTERM, SIGHUP at their default
//   action) removes the temporary file first.
// - With ExistingFile::Keep nothing in target's place is touched or followed, links included,
//   and there is no writing in place.
std::optional<FileError> writeFileAtomically(const std::filesystem::path& target,
                                             std::span<const std::uint8_t> bytes,
                                             WriteOptions options = {});

// The first maxBytes bytes of a file (fewer when the file is shorter). Anything but a regular
// file (a folder, a pipe, a device) is refused at once, without waiting for or reading from it.
FileResult<std::vector<std::uint8_t>> readFilePrefix(const std::filesystem::path& path,
                                                     std::size_t maxBytes);

// Adds bytes at the end of a file, for records that grow line by line (logs): the file is
// created when missing (with the permissions that the umask gives), and header goes in front
// of the bytes when the file is empty. Everything goes to the file in one append and is synced;
// what was there stays as it was. A folder, a pipe or a device is refused without being opened.
// Links are followed, and files in shared folders written, by the rules of writeFileAtomically.
std::optional<FileError> appendToFile(const std::filesystem::path& path,
                                      std::span<const std::uint8_t> bytes,
                                      std::span<const std::uint8_t> header = {});

// Creates an empty file where none exists, never touching one that does. False when no file was
// created, for whatever reason.
bool createEmptyFile(const std::filesystem::path& path);

#ifndef _WIN32
// For tests: the call that syncs a file or folder to disk (fsync), so that a failing disk and a
// signal during the write can be staged. Returns the call it replaces.
using SyncCall = int (*)(int fd);
SyncCall replaceSyncCallForTesting(SyncCall call);
#endif

}  // namespace qm310::storage
