#include "ui/main/app_paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "i18n/user_settings_store.h"

namespace qm310::ui {
namespace {

constexpr char kParameterFileName[] = "parameter";

QString ensuredFolder(const QString& folder) {
    QDir().mkpath(folder);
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

std::filesystem::path parameterFilePath() {
    QString folder;
    if (const std::optional<QString> scratch = configFolderOverride()) {
        folder = ensuredFolder(*scratch);
    } else {
        const QString programFolder = QCoreApplication::applicationDirPath();
        // The file is replaced through a temporary file beside it, so the folder itself must be
        // writable, not only an existing file.
        folder = QFileInfo(programFolder).isWritable()
                     ? programFolder
                     : ensuredFolder(
                           QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation));
    }
    return toPath(folder) / kParameterFileName;
}

std::unique_ptr<i18n::SettingsStore> userSettingsStore() {
    if (const std::optional<QString> scratch = configFolderOverride()) {
        return std::make_unique<i18n::UserSettingsStore>(*scratch);
    }
    return std::make_unique<i18n::UserSettingsStore>();
}

}  // namespace qm310::ui
