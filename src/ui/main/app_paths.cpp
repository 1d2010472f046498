#include "ui/main/app_paths.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "platform/user_settings_store.h"
#include "storage/private_folders.h"

namespace qm310::ui {
namespace {

constexpr char kParameterFileName[] = "parameter";

#ifdef _WIN32
// On Windows a program beside its uninstaller was installed and keeps the file in %APPDATA%\qm310;
// one that runs from a portable folder keeps it there (platform::portableFolder).
constexpr bool kUserFoldersOnly = true;
#else
constexpr bool kUserFoldersOnly = false;
#endif

// Made for its owner alone, as the per-user folders are, whatever the umask.
QString ensuredFolder(const QString& folder) {
    storage::makePrivateFolders(toPath(folder));
    return folder;
}

}  // namespace

std::optional<QString> configFolderOverride() {
    const QString folder = qEnvironmentVariable(kConfigFolderVariable);
    if (folder.isEmpty()) {
        return std::nullopt;
    }
    return folder;
}

bool keepsParameterFileBeside(const QString& programFolder, const QString& installFolder) {
    // The folder where the package puts the programs is the system's, even for root, who may
    // write there: a file of one user's settings does not belong among the system's programs.
    const QString installed = QFileInfo(installFolder).canonicalFilePath();
    if (!installed.isEmpty() && QFileInfo(programFolder).canonicalFilePath() == installed) {
        return false;
    }
    // The file is replaced through a temporary file beside it, so the folder itself must be
    // writable, not only an existing file.
    return QFileInfo(programFolder).isWritable();
}

std::filesystem::path parameterFilePath() {
    QString folder;
    if (const std::optional<QString> scratch = configFolderOverride()) {
        folder = ensuredFolder(*scratch);
    } else if (const std::optional<QString> portable = platform::portableFolder()) {
        folder = *portable;
    } else if (kUserFoldersOnly) {
        folder = ensuredFolder(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    } else {
        const QString programFolder = QCoreApplication::applicationDirPath();
        folder = keepsParameterFileBeside(programFolder, QStringLiteral(QM310_INSTALL_BINDIR))
                     ? programFolder
                     : ensuredFolder(
                           QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation));
    }
    return toPath(folder) / kParameterFileName;
}

std::unique_ptr<i18n::SettingsStore> userSettingsStore() {
    if (const std::optional<QString> scratch = configFolderOverride()) {
        return std::make_unique<platform::UserSettingsStore>(*scratch);
    }
    return std::make_unique<platform::UserSettingsStore>();
}

}  // namespace qm310::ui
