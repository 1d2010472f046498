// The backup that every read from a radio and every write into one leaves in the per-user
// backups folder. A backup that cannot be kept is a warning, never a failed command.
#pragma once

#include <filesystem>
#include <optional>
#include <ostream>

#include "model/memory_image.h"
#include "storage/backup_store.h"

namespace qm310::cli {

// The backup's path, or nothing after the warning on err.
std::optional<std::filesystem::path> keepBackup(const model::MemoryImage& image,
                                                storage::BackupKind kind, std::ostream& err);

}  // namespace qm310::cli
