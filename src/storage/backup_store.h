// The backups: every image read from a radio and every image written into one is kept as a
// profile file of its own, named by its local time and direction, in one folder of the user's.
// Backups are never replaced and never removed by the program.
#pragma once

#include <chrono>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>

#include "model/memory_image.h"
#include "storage/file_result.h"

namespace qm310::storage {

enum class BackupKind {
    Read,     // what a radio held, as it was read
    Written,  // what was written into a radio
};

// The local time of a point in time, as the names of the backups give it.
std::tm localTimeOf(std::chrono::system_clock::time_point when);

// "2026-12-19T14-03-22-read.DAT" for the first backup of that second and kind; a later one of
// the same second gets its number: "2026-12-19T14-03-22-read-2.DAT".
std::string backupFileName(const std::tm& localTime, BackupKind kind, int number = 1);

// The backups folder, created when missing with the folders above it, each for its owner alone
// (a backup may hold the radio's password). Then, and for one that is there, checked as
// checkBackupFolder checks it; one that passes keeps the permissions it has.
std::optional<FileError> makeBackupFolder(const std::filesystem::path& folder);

// Nothing when folder, every link followed, is a folder of this process's user that no one else
// may write in: backups must not go where another user can read them, swap them or plant one
// that a broken write would name as the way back. A link that another user made in a shared
// folder is not followed. Windows: whether it is a folder.
std::optional<FileError> checkBackupFolder(const std::filesystem::path& folder);

// Keeps image as a new backup in folder (made and checked by makeBackupFolder) and gives its
// path. A name in use gets the next number; the file is written atomically and is readable by
// its owner only when it holds a password.
FileResult<std::filesystem::path> saveBackup(
    const std::filesystem::path& folder, const model::MemoryImage& image, BackupKind kind,
    std::chrono::system_clock::time_point when = std::chrono::system_clock::now());

// The newest backup in folder by the time and number in its name, never by the times the file
// system keeps (of one second, a read is taken as newer than a write, as a check after a write
// reads the radio back): among the regular files of this user that are named as saveBackup names
// them, in a folder that passes checkBackupFolder. A name later than now (a backup made while the
// clock was ahead) counts only when there is no other. Nothing when there is none.
std::optional<std::filesystem::path> newestBackup(
    const std::filesystem::path& folder,
    std::chrono::system_clock::time_point now = std::chrono::system_clock::now());

}  // namespace qm310::storage
