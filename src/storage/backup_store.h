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

// The backups folder, created when missing: for its owner alone (a backup may hold the radio's
// password), its parents as usual. One that is there keeps the permissions it has.
std::optional<FileError> makeBackupFolder(const std::filesystem::path& folder);

// Keeps image as a new backup in folder and gives its path. The folder is created when missing
// (for its owner alone: a backup may hold the radio's password); its parents as usual. A name in
// use gets the next number; the file is written atomically and is readable by its owner only
// when it holds a password.
FileResult<std::filesystem::path> saveBackup(
    const std::filesystem::path& folder, const model::MemoryImage& image, BackupKind kind,
    std::chrono::system_clock::time_point when = std::chrono::system_clock::now());

// The backup saved last in folder (by the time its file was written, then by name), nothing when
// the folder holds none.
std::optional<std::filesystem::path> newestBackup(const std::filesystem::path& folder);

}  // namespace qm310::storage
