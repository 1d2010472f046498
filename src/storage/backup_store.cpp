/*
 * Saves memory images as separately named files in one folder and finds the latest of them again.
 * saveBackup makes sure of the folder, turns the time into a name and tries numbered names until
 * one is free. newestBackup goes the other way: it filters the folder by name and compares write
 * times, so the names built here and the filter must stay in step.
 */
#include "storage/backup_store.h"

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

#include "storage/profile_file.h"

namespace qm310::storage {
namespace fs = std::filesystem;

namespace {

// More backups in one second than any user makes; past it something else is wrong.
constexpr int kMostPerSecond = 1000;
constexpr std::string_view kExtension = ".DAT";

// isBackupName searches for these same words after a hyphen; change one without the other and
// newestBackup skips the new files.
std::string_view kindName(BackupKind kind) {
    return kind == BackupKind::Read ? "read" : "written";
}

std::optional<FileError> folderError(const std::error_code& error) {
    return FileError{FileErrorCode::CannotWrite, error.message()};
}

// The time stamp is not checked, only the ending and the kind, so a numbered name such as
// "2026-12-19T14-03-22-read-2.DAT" matches too. The ending is case-sensitive.
bool isBackupName(const fs::path& path) {
    const std::string name = path.filename().string();
    return name.size() > kExtension.size() && name.ends_with(kExtension) &&
           (name.find("-read") != std::string::npos || name.find("-written") != std::string::npos);
}

}  // namespace

std::tm localTimeOf(std::chrono::system_clock::time_point when) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
    std::tm local{};
#ifdef _WIN32
    // The two platforms take these arguments in opposite order; both fill the caller's own struct.
    localtime_s(&local, &seconds);
#else
    localtime_r(&seconds, &local);
#endif
    return local;
}

std::string backupFileName(const std::tm& localTime, BackupKind kind, int number) {
    std::array<char, 64> stamp{};
    // tm counts years from 1900 and months from 0: 126 and 11 give 2026-12. Hyphens separate the
    // time because Windows allows no colon in a file name.
    std::snprintf(stamp.data(), stamp.size(), "%04d-%02d-%02dT%02d-%02d-%02d",
                  localTime.tm_year + 1900, localTime.tm_mon + 1, localTime.tm_mday,
                  localTime.tm_hour, localTime.tm_min, localTime.tm_sec);
    std::string name = std::string(stamp.data()) + "-" + std::string(kindName(kind));
    if (number > 1) {
        name += "-" + std::to_string(number);
    }
    return name + std::string(kExtension);
}

std::optional<FileError> makeBackupFolder(const fs::path& folder) {
    std::error_code error;
    if (fs::is_directory(folder, error)) {
        return std::nullopt;
    }
    if (folder.has_parent_path()) {
        fs::create_directories(folder.parent_path(), error);
        if (error) {
            return folderError(error);
        }
    }
#ifdef _WIN32
    fs::create_directory(folder, error);
    if (error) {
        return folderError(error);
    }
#else
    // The mode is given at creation, so the folder is never open to others in between. EEXIST is
    // accepted when another process made the folder after the check above.
    if (::mkdir(folder.c_str(), 0700) != 0 && !(errno == EEXIST && fs::is_directory(folder))) {
        return FileError{FileErrorCode::CannotWrite, std::strerror(errno)};
    }
#endif
    return std::nullopt;
}

FileResult<fs::path> saveBackup(const fs::path& folder, const model::MemoryImage& image,
                                BackupKind kind, std::chrono::system_clock::time_point when) {
    if (std::optional<FileError> failed = makeBackupFolder(folder)) {
        return *failed;
    }
    const std::tm local = localTimeOf(when);
    // The write itself detects a taken name, so no separate check can go stale before it.
    for (int number = 1; number <= kMostPerSecond; ++number) {
        const fs::path path = folder / backupFileName(local, kind, number);
        const std::optional<FileError> failed = writeProfileFile(path, image, ExistingFile::Keep);
        if (!failed) {
            return path;
        }
        // Only a taken name is worth another number; other errors end the search.
        if (failed->code != FileErrorCode::AlreadyExists) {
            return *failed;
        }
    }
    return FileError{FileErrorCode::AlreadyExists, std::strerror(EEXIST)};
}

std::optional<fs::path> newestBackup(const fs::path& folder) {
    std::optional<fs::path> newest;
    fs::file_time_type newestTime{};
    std::error_code error;
    // Each increment sets error afresh, so a file whose status or time can't be read is skipped,
    // while a failed step through the folder ends the loop.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        if (!isBackupName(it->path()) || !it->is_regular_file(error)) {
            continue;
        }
        const fs::file_time_type time = it->last_write_time(error);
        if (error) {
            continue;
        }
        if (!newest || time > newestTime || (time == newestTime && it->path() > *newest)) {
            newest = it->path();
            newestTime = time;
        }
    }
    return newest;
}

}  // namespace qm310::storage
