// The writer and reader on POSIX systems: open(2), fsync(2) and rename(2) on paths.
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <mutex>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "storage/atomic_file.h"
#include "storage/link_resolution.h"
#include "storage/save_signal_guard.h"
#include "storage/shared_folder_rule.h"

namespace qm310::storage {
namespace fs = std::filesystem;

namespace {

// Attempts at a fresh temporary name before giving up; a clash is already unlikely.
constexpr int kTempNameAttempts = 16;
// Short, so that a target whose name is near the file system's limit still gets a temporary.
constexpr std::string_view kTempPrefix = ".qm310-";
constexpr std::size_t kTempSuffixLength = 6;

constexpr mode_t kOwnerOnlyMode = 0600;
constexpr mode_t kNewFileMode = 0666;  // less the umask

constexpr const char* kNotRegular = "not a regular file";
constexpr const char* kForeignFileAppendRefusal =
    "a file that another user made in a shared folder is not written to";
SyncCall gSync = &::fsync;

// One save at a time: the signal guard has room for one temporary file.
std::mutex gSaveMutex;

FileError systemError(FileErrorCode code, int errorNumber) {
    return {code, std::strerror(errorNumber)};
}

// Only regular files are read or written: a folder is refused with its own reason, anything else
// (a pipe, a device, a socket) as not a regular file.
std::optional<FileError> unlessRegular(const struct stat& status) {
    if (S_ISDIR(status.st_mode)) {
        return systemError(FileErrorCode::CannotOpen, EISDIR);
    }
    if (!S_ISREG(status.st_mode)) {
        return FileError{FileErrorCode::CannotOpen, kNotRegular};
    }
    return std::nullopt;
}

class FileDescriptor {
  public:
    explicit FileDescriptor(int fd = -1) : fd_(fd) {}
    ~FileDescriptor() { reset(); }
    FileDescriptor(FileDescriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    FileDescriptor& operator=(FileDescriptor&& other) noexcept {
        if (this != &other) {
            reset();
            fd_ = std::exchange(other.fd_, -1);
        }
        return *this;
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    // The error of close(2) counts: some file systems report a failed write only there.
    int close() { return ::close(std::exchange(fd_, -1)) == 0 ? 0 : errno; }

  private:
    void reset() {
        if (fd_ >= 0) {
            ::close(fd_);
            fd_ = -1;
        }
    }
    int fd_;
};

// The target as it stands. Opening it for writing is the check that this process may write it,
// with everything the kernel weighs (mode, ACLs, a read-only mount); the descriptor also serves
// for writing in place.
struct Target {
    bool exists = false;
    FileDescriptor fd;
    struct stat status {};
};

FileResult<Target> openTarget(const fs::path& destination) {
    Target target;
    if (::lstat(destination.c_str(), &target.status) != 0) {
        if (errno == ENOENT) {
            return target;
        }
        return systemError(FileErrorCode::CannotOpen, errno);
    }
    // Renaming over a device or a pipe would replace it with a plain file.
    if (std::optional<FileError> refused = unlessRegular(target.status)) {
        return *refused;
    }
    target.fd = FileDescriptor(
        ::open(destination.c_str(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC));
    if (!target.fd.valid() || ::fstat(target.fd.get(), &target.status) != 0) {
        return systemError(FileErrorCode::CannotWrite, errno);
    }
    if (std::optional<FileError> refused = unlessRegular(target.status)) {
        return *refused;
    }
    if (std::optional<FileError> refused = sharedFolderRule(
            target.status, folderOf(destination),
            {FileErrorCode::CannotWrite, kForeignFileRefusal, FileRefusal::ForeignFile})) {
        return *refused;
    }
    target.exists = true;
    return target;
}

std::string randomSuffix() {
    thread_local std::mt19937_64 generator{std::random_device{}()};
    static constexpr std::string_view kDigits = "0123456789abcdefghijklmnopqrstuvwxyz";
    std::uniform_int_distribution<std::size_t> pick(0, kDigits.size() - 1);
    std::string suffix(kTempSuffixLength, '0');
    for (char& c : suffix) {
        c = kDigits[pick(generator)];
    }
    return suffix;
}

struct TempFile {
    FileDescriptor fd;
    fs::path path;
};

// A new file beside the destination, readable by its owner only, never one that exists
// already. Gives 0 or the system's error number.
int createTemp(const fs::path& folder, SaveSignalGuard& guard, TempFile& temp) {
    for (int attempt = 0; attempt < kTempNameAttempts; ++attempt) {
        temp.path = folder / (std::string(kTempPrefix) + randomSuffix());
        guard.arm(temp.path);
        temp.fd = FileDescriptor(::open(
            temp.path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC,
            kOwnerOnlyMode));
        if (temp.fd.valid()) {
            return 0;
        }
        const int error = errno;
        guard.disarm();
        if (error != EEXIST) {
            return error;
        }
    }
    return EEXIST;
}

// Gives 0 or the system's error number; a write cut short is retried where it stopped.
int writeAll(int fd, std::span<const std::uint8_t> bytes, off_t offset) {
    while (!bytes.empty()) {
        const ssize_t written = ::pwrite(fd, bytes.data(), bytes.size(), offset);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        if (written == 0) {
            return EIO;
        }
        bytes = bytes.subspan(static_cast<std::size_t>(written));
        offset += written;
    }
    return 0;
}

// The mode that creating the file with 0666 would have given.
mode_t umaskedNewFileMode() {
    // Read from /proc where it can be: changing the umask to learn it would, for an instant,
    // give files that other threads create meanwhile the wrong mode.
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("Umask:", 0) == 0) {
            return kNewFileMode & ~static_cast<mode_t>(std::strtoul(line.c_str() + 6, nullptr, 8));
        }
    }
    const mode_t mask = ::umask(022);
    ::umask(mask);
    return kNewFileMode & ~mask;
}

// The existing file's owner and group, as far as this process may give them; a user may keep
// at least a group they belong to.
int keepOwner(int fd, const struct stat& existing) {
    if (::fchown(fd, existing.st_uid, existing.st_gid) == 0) {
        return 0;
    }
    if (errno != EPERM) {
        return errno;
    }
    if (::fchown(fd, static_cast<uid_t>(-1), existing.st_gid) == 0 || errno == EPERM) {
        return 0;
    }
    return errno;
}

int sync(int fd) {
    return gSync(fd) == 0 ? 0 : errno;
}

// Everything the temporary file needs before it may take the target's place. The bytes are
// synced while the file is still its owner's alone.
std::optional<FileError> fillTemp(TempFile& temp, std::span<const std::uint8_t> bytes,
                                  const Target& target, WriteOptions options) {
    const int fd = temp.fd.get();
    int error = writeAll(fd, bytes, 0);
    if (error == 0 && target.exists) {
        error = keepOwner(fd, target.status);
    }
    if (error == 0) {
        error = sync(fd);
    }
    if (error == 0) {
        mode_t mode = target.status.st_mode & 07777;
        if (!target.exists) {
            mode = options.newFileAccess == NewFileAccess::OwnerOnly ? kOwnerOnlyMode
                                                                     : umaskedNewFileMode();
        }
        error = ::fchmod(fd, mode) == 0 ? 0 : errno;
    }
    if (error == 0) {
        error = temp.fd.close();
    }
    if (error != 0) {
        return systemError(FileErrorCode::CannotWrite, error);
    }
    return std::nullopt;
}

// The fallback for a folder where no file can be created: the bytes go into the target itself,
// then it is cut to their length and synced.
std::optional<FileError> writeInPlace(Target& target, std::span<const std::uint8_t> bytes) {
    const int fd = target.fd.get();
    int error = writeAll(fd, bytes, 0);
    if (error == 0 && ::ftruncate(fd, static_cast<off_t>(bytes.size())) != 0) {
        error = errno;
    }
    if (error == 0) {
        error = sync(fd);
    }
    if (error == 0) {
        error = target.fd.close();
    }
    if (error != 0) {
        return systemError(FileErrorCode::CannotWrite, error);
    }
    return std::nullopt;
}

// Makes the rename itself durable. A folder that this process may not read cannot be synced by
// it, and some file systems cannot sync a folder at all; neither is a failure of the save.
std::optional<FileError> syncFolder(const fs::path& folder) {
    FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!fd.valid()) {
        return errno == EACCES ? std::nullopt
                               : std::optional(systemError(FileErrorCode::CannotWrite, errno));
    }
    const int error = sync(fd.get());
    if (error != 0 && error != EINVAL) {
        return systemError(FileErrorCode::CannotWrite, error);
    }
    return std::nullopt;
}

// A name that something holds already, a dangling link included; nothing when it is free.
std::optional<FileError> nameTaken(const fs::path& target) {
    struct stat status {};
    if (::lstat(target.c_str(), &status) == 0) {
        return systemError(FileErrorCode::AlreadyExists, EEXIST);
    }
    if (errno != ENOENT) {
        return systemError(FileErrorCode::CannotOpen, errno);
    }
    return std::nullopt;
}

// The temporary file takes a name that must still be free: EEXIST when something took it
// meanwhile. A file system that cannot rename without replacing gets a hard link instead, which
// never replaces either.
int moveBesideExisting(const fs::path& temp, const fs::path& destination) {
#ifdef RENAME_NOREPLACE
    if (::renameat2(AT_FDCWD, temp.c_str(), AT_FDCWD, destination.c_str(), RENAME_NOREPLACE) == 0) {
        return 0;
    }
    if (errno != EINVAL && errno != ENOSYS) {
        return errno;
    }
#endif
    if (::link(temp.c_str(), destination.c_str()) != 0) {
        return errno;
    }
    ::unlink(temp.c_str());
    return 0;
}

void discard(const TempFile& temp, SaveSignalGuard& guard) {
    ::unlink(temp.path.c_str());
    guard.disarm();
}

}  // namespace

SyncCall replaceSyncCallForTesting(SyncCall call) {
    return std::exchange(gSync, call);
}

std::optional<FileError> writeFileAtomically(const fs::path& target,
                                             std::span<const std::uint8_t> bytes,
                                             WriteOptions options) {
    const std::lock_guard lock(gSaveMutex);
    if (options.existingFile == ExistingFile::Keep) {
        if (std::optional<FileError> taken = nameTaken(target)) {
            return taken;
        }
    }
    FileResult<fs::path> resolved = options.existingFile == ExistingFile::Keep
                                        ? FileResult<fs::path>(target)
                                        : resolveLinks(target, &mayFollowLink);
    if (!resolved.ok()) {
        return resolved.error();
    }
    const fs::path& destination = resolved.value();
    FileResult<Target> existing = openTarget(destination);
    if (!existing.ok()) {
        return existing.error();
    }
    const fs::path folder = folderOf(destination);

    SaveSignalGuard guard;
    TempFile temp;
    if (const int error = createTemp(folder, guard, temp); error != 0) {
        if (error == EACCES && existing.value().exists) {
            return writeInPlace(existing.value(), bytes);
        }
        return systemError(FileErrorCode::CannotOpen, error);
    }
    if (std::optional<FileError> failed = fillTemp(temp, bytes, existing.value(), options)) {
        discard(temp, guard);
        return failed;
    }
    const int error = options.existingFile == ExistingFile::Keep
                          ? moveBesideExisting(temp.path, destination)
                          : (::rename(temp.path.c_str(), destination.c_str()) == 0 ? 0 : errno);
    if (error != 0) {
        discard(temp, guard);
        return systemError(
            error == EEXIST ? FileErrorCode::AlreadyExists : FileErrorCode::CannotWrite, error);
    }
    guard.disarm();
    return syncFolder(folder);
}

std::optional<FileError> appendToFile(const fs::path& path, std::span<const std::uint8_t> bytes,
                                      std::span<const std::uint8_t> header) {
    // A link is followed as a save follows it, by the rule for shared folders.
    const FileResult<fs::path> resolved = resolveLinks(path, &mayFollowLink);
    if (!resolved.ok()) {
        return resolved.error();
    }
    const fs::path& file = resolved.value();
    // Looked at before it is opened, as a file to read is: opening a serial device can already
    // change its lines. Then opened without waiting and checked again, for a pipe or a device
    // put in the file's place meanwhile.
    struct stat status {};
    if (::lstat(file.c_str(), &status) == 0) {
        if (std::optional<FileError> refused = unlessRegular(status)) {
            return refused;
        }
    } else if (errno != ENOENT) {
        return systemError(FileErrorCode::CannotOpen, errno);
    }
    FileDescriptor fd(
        ::open(file.c_str(),
               O_WRONLY | O_APPEND | O_CREAT | O_NOCTTY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC,
               kNewFileMode));
    if (!fd.valid() || ::fstat(fd.get(), &status) != 0) {
        return systemError(FileErrorCode::CannotOpen, errno);
    }
    if (std::optional<FileError> refused = unlessRegular(status)) {
        return refused;
    }
    // Another user's file in a shared folder: that user could have put it there for this
    // process's lines (protected_regular refuses such opens).
    if (std::optional<FileError> refused = sharedFolderRule(
            status, folderOf(file),
            {FileErrorCode::CannotWrite, kForeignFileAppendRefusal, FileRefusal::ForeignFile})) {
        return refused;
    }
    std::vector<std::uint8_t> all;
    if (status.st_size == 0) {
        all.assign(header.begin(), header.end());
    }
    all.insert(all.end(), bytes.begin(), bytes.end());
    // One write(2) for the whole record, so that another writer's lines never interleave with
    // it; a write cut short goes on where it stopped.
    std::span<const std::uint8_t> rest(all);
    while (!rest.empty()) {
        const ssize_t written = ::write(fd.get(), rest.data(), rest.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return systemError(FileErrorCode::CannotWrite, written < 0 ? errno : EIO);
        }
        rest = rest.subspan(static_cast<std::size_t>(written));
    }
    if (const int error = sync(fd.get()); error != 0) {
        return systemError(FileErrorCode::CannotWrite, error);
    }
    if (const int error = fd.close(); error != 0) {
        return systemError(FileErrorCode::CannotWrite, error);
    }
    return std::nullopt;
}

bool createEmptyFile(const fs::path& path) {
    FileDescriptor fd(
        ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, kNewFileMode));
    return fd.valid();
}

FileResult<std::vector<std::uint8_t>> readFilePrefix(const fs::path& path, std::size_t maxBytes) {
    // Looked at before it is opened: opening a pipe waits for a writer, and opening a serial
    // device can already change its lines.
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) {
        return systemError(FileErrorCode::CannotOpen, errno);
    }
    if (std::optional<FileError> refused = unlessRegular(status)) {
        return *refused;
    }
    // Non-blocking and checked again, for a file swapped for a pipe in between.
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
    if (!fd.valid() || ::fstat(fd.get(), &status) != 0) {
        return systemError(FileErrorCode::CannotOpen, errno);
    }
    if (std::optional<FileError> refused = unlessRegular(status)) {
        return *refused;
    }

    std::vector<std::uint8_t> bytes;
    std::array<std::uint8_t, 4096> chunk{};
    while (bytes.size() < maxBytes) {
        const std::size_t wanted = std::min(chunk.size(), maxBytes - bytes.size());
        const ssize_t got = ::read(fd.get(), chunk.data(), wanted);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            return systemError(FileErrorCode::CannotRead, errno);
        }
        if (got == 0) {
            break;  // end of file
        }
        bytes.insert(bytes.end(), chunk.begin(), chunk.begin() + got);
    }
    return bytes;
}

}  // namespace qm310::storage
