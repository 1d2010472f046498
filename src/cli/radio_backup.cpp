/*
 * Saves the image in the backup folder the platform names; a failed save becomes one warning on
 * err and an empty result, so a caller can go on without a backup.
 */
#include "cli/radio_backup.h"

#include "cli/cli_files.h"
#include "cli/command.h"
#include "platform/user_folders.h"

namespace qm310::cli {

std::optional<std::filesystem::path> keepBackup(const model::MemoryImage& image,
                                                storage::BackupKind kind, std::ostream& err) {
    const std::filesystem::path folder = platform::backupFolder();
    const auto saved = storage::saveBackup(folder, image, kind);
    if (saved.ok()) {
        return saved.value();
    }
    errorLine(err) << "warning: no backup was kept: "
                   << fileErrorMessage(folder.string(), saved.error(), true) << '\n';
    return std::nullopt;
}

}  // namespace qm310::cli
