/*
 * Keeps radio images as timestamped files in one vetted folder and finds the latest of them again
 * by name alone. Saving makes and checks the folder, then tries numbered names until one is free;
 * searching checks the same folder, parses the name of each entry and compares the parts. No index
 * is kept between calls, so the file name is the only record, and the code that builds names and
 * the code that parses them must change together.
 */
#include "storage/backup_store.h"

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>

#include "storage/link_resolution.h"
#include "storage/shared_folder_rule.h"
#endif

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <system_error>
#include <tuple>

#include "model/decimal_number.h"
#include "storage/private_folders.h"
#include "storage/profile_file.h"

namespace qm310::storage {
namespace fs = std::filesystem;

namespace {

// More backups in one second than any user makes; past it something else is wrong.
constexpr int kMostPerSecond = 1000;
constexpr std::string_view kExtension = ".DAT";
constexpr std::size_t kStampLength = 19;  // "2026-12-19T14-03-22"

// These words go into new names and are matched when names are parsed, so changing one makes
// existing backups unrecognisable.
std::string_view kindName(BackupKind kind) {
    return kind == BackupKind::Read ? "read" : "written";
}

std::string timeStamp(const std::tm& localTime) {
    std::array<char, 64> stamp{};
    // A tm counts years from 1900 and months from 0, so 126 and 11 give "2026-12". Zero padding
    // keeps the width fixed, which lets stamps be compared as plain text in time order.
    std::snprintf(stamp.data(), stamp.size(), "%04d-%02d-%02dT%02d-%02d-%02d",
                  localTime.tm_year + 1900, localTime.tm_mon + 1, localTime.tm_mday,
                  localTime.tm_hour, localTime.tm_min, localTime.tm_sec);
    return stamp.data();
}

// What a backup's name says: when, which kind, which of its second. Its order is the order in
// which the program made them.
struct BackupName {
    std::string stamp;
    bool read = false;  // of one second, a read comes after a write
    int number = 1;

    // The tuple refers to the members rather than copying them, so it must not outlive the object.
    // The number is compared as an int, which puts 10 after 9 where text would not.
    auto key() const { return std::tie(stamp, read, number); }
    bool operator<(const BackupName& other) const { return key() < other.key(); }
};

// The parts of a name that backupFileName made; nothing for any other name.
std::optional<BackupName> readBackupName(std::string_view name) {
    // One character longer than the stamp, as it includes the dash before the kind word.
    static constexpr std::string_view kStampShape = "dddd-dd-ddTdd-dd-dd-";
    // Ensures at least one character between stamp and extension, so the indexing and cutting
    // below stay within the name.
    if (name.size() <= kStampShape.size() + kExtension.size() || !name.ends_with(kExtension)) {
        return std::nullopt;
    }
    for (std::size_t k = 0; k < kStampShape.size(); ++k) {
        const bool digit = model::isDecimalDigit(name[k]);
        if (kStampShape[k] == 'd' ? !digit : name[k] != kStampShape[k]) {
            return std::nullopt;
        }
    }
    BackupName parts;
    parts.stamp = std::string(name.substr(0, kStampLength));
    // "2026-12-19T14-03-22-read-2.DAT" leaves "read-2" here once the extension is gone; the word
    // then matches "read" and "-2" becomes number 2.
    std::string_view rest = name.substr(kStampShape.size());
    rest.remove_suffix(kExtension.size());
    for (const BackupKind kind : {BackupKind::Read, BackupKind::Written}) {
        const std::string_view word = kindName(kind);
        if (!rest.starts_with(word)) {
            continue;
        }
        std::string_view number = rest.substr(word.size());
        if (!number.empty()) {
            // "-2" to "-1000", as saveBackup numbers them.
            const std::optional<long long> read =
                number.starts_with('-') ? model::readWholeNumber(number.substr(1)) : std::nullopt;
            // Refuses padded forms such as "-02", which backupFileName never produces, and limits
            // the text to a dash and four digits before the cast to int.
            if (!read || number[1] == '0' || number.size() > 5) {
                return std::nullopt;
            }
            parts.number = static_cast<int>(*read);
            // "-1" is refused because the first backup of a second carries no number.
            if (parts.number < 2 || parts.number > kMostPerSecond) {
                return std::nullopt;
            }
        }
        parts.read = kind == BackupKind::Read;
        return parts;
    }
    return std::nullopt;
}

// The name of a directory entry as the backups' names are written; an empty text for a name that
// is none of them (on Windows a name outside ASCII, whose narrow form may not even exist).
std::string entryName(const fs::path& path) {
#ifdef _WIN32
    const std::wstring wide = path.filename().wstring();
    std::string name;
    for (const wchar_t c : wide) {
        if (c > 0x7F) {
            // An empty name is too short for readBackupName, so the entry is skipped.
            return {};
        }
        name += static_cast<char>(c);
    }
    return name;
#else
    return path.filename().string();
#endif
}

// A file that the program itself may have made there: a regular file of this user, no link.
bool isOwnFile(const fs::path& path) {
#ifdef _WIN32
    std::error_code error;
    // symlink_status does not follow a link, so a link to a regular file is not taken for one.
    return fs::is_regular_file(fs::symlink_status(path, error)) && !error;
#else
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) &&
           status.st_uid == ::geteuid();
#endif
}

}  // namespace

std::tm localTimeOf(std::chrono::system_clock::time_point when) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
    std::tm local{};
#ifdef _WIN32
    // The Windows function takes the destination first, the POSIX one takes it last.
    localtime_s(&local, &seconds);
#else
    localtime_r(&seconds, &local);
#endif
    return local;
}

std::string backupFileName(const std::tm& localTime, BackupKind kind, int number) {
    std::string name = timeStamp(localTime) + "-" + std::string(kindName(kind));
    if (number > 1) {
        name += "-" + std::to_string(number);
    }
    return name + std::string(kExtension);
}

std::optional<FileError> checkBackupFolder(const fs::path& folder) {
#ifdef _WIN32
    std::error_code error;
    if (!fs::is_directory(folder, error)) {
        return FileError{FileErrorCode::CannotWrite,
                         error ? error.message() : std::strerror(ENOTDIR)};
    }
    return std::nullopt;
#else
    // Links are walked here so that each is put to mayFollowLink; a plain stat of folder would
    // follow them without asking.
    const FileResult<fs::path> resolved = resolveLinks(folder, &mayFollowLink);
    if (!resolved.ok()) {
        FileError refused = resolved.error();
        // Only the code changes: detail and refusal are kept, so a front end can still recognise
        // ForeignLink.
        refused.code = FileErrorCode::CannotWrite;
        return refused;
    }
    struct stat status {};
    // resolveLinks hands back a missing path as a success, so a missing folder is first noticed
    // here.
    if (::stat(resolved.value().c_str(), &status) != 0) {
        return FileError{FileErrorCode::CannotWrite, std::strerror(errno)};
    }
    if (!S_ISDIR(status.st_mode)) {
        return FileError{FileErrorCode::CannotWrite, std::strerror(ENOTDIR)};
    }
    if (status.st_uid != ::geteuid()) {
        return FileError{FileErrorCode::CannotWrite, "the folder belongs to another user",
                         FileRefusal::ForeignFolder};
    }
    // Either bit is enough: 0775 is refused for its group, 0757 for the others.
    if ((status.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
        return FileError{FileErrorCode::CannotWrite, "other users may write in the folder",
                         FileRefusal::WritableFolder};
    }
    return std::nullopt;
#endif
}

std::optional<FileError> makeBackupFolder(const fs::path& folder) {
    if (std::optional<FileError> failed = makePrivateFolders(folder)) {
        return failed;
    }
    // Needed even after success above, since makePrivateFolders accepts an existing folder whoever
    // owns it.
    return checkBackupFolder(folder);
}

FileResult<fs::path> saveBackup(const fs::path& folder, const model::MemoryImage& image,
                                BackupKind kind, std::chrono::system_clock::time_point when) {
    if (std::optional<FileError> failed = makeBackupFolder(folder)) {
        return *failed;
    }
    // Converted once, so every retry keeps the same stamp and only the number changes.
    const std::tm local = localTimeOf(when);
    for (int number = 1; number <= kMostPerSecond; ++number) {
        const fs::path path = folder / backupFileName(local, kind, number);
        // The write itself tests whether the name is free: with "-read.DAT" taken, it reports
        // AlreadyExists and the next round tries "-read-2.DAT".
        const std::optional<FileError> failed = writeProfileFile(path, image, ExistingFile::Keep);
        if (!failed) {
            return path;
        }
        // Any other failure ends the search, as another number would not cure it.
        if (failed->code != FileErrorCode::AlreadyExists) {
            return *failed;
        }
    }
    return FileError{FileErrorCode::AlreadyExists, std::strerror(EEXIST)};
}

std::optional<fs::path> newestBackup(const fs::path& folder,
                                     std::chrono::system_clock::time_point now) {
    if (checkBackupFolder(folder)) {
        // A refused folder looks the same to the caller as one without backups.
        return std::nullopt;
    }
    const std::string nowStamp = timeStamp(localTimeOf(now));
    // The newest up to now, and the newest of all for a folder that only holds later ones.
    std::optional<std::pair<BackupName, fs::path>> newest;
    std::optional<std::pair<BackupName, fs::path>> newestOfAll;
    std::error_code error;
    // A listing error ends the loop without throwing, and the best entry found so far still
    // counts.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::optional<BackupName> name = readBackupName(entryName(it->path()));
        if (!name || !isOwnFile(it->path())) {
            continue;
        }
        if (!newestOfAll || newestOfAll->first < *name) {
            newestOfAll.emplace(*name, it->path());
        }
        // At 14-03-22, a read stamped 14-03-10 beats a write of that second, while one stamped
        // 15-00-00 enters newestOfAll only.
        if (name->stamp <= nowStamp && (!newest || newest->first < *name)) {
            newest.emplace(*name, it->path());
        }
    }
    if (newest) {
        return newest->second;
    }
    return newestOfAll ? std::optional(newestOfAll->second) : std::nullopt;
}

}  // namespace qm310::storage
