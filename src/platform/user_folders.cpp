/*
 * Picks the folder for backups and converts paths between Qt and the standard library. The
 * environment variable wins over a portable folder, which wins over the per-user data folder.
 * Nothing here creates a folder.
 */
#include "platform/user_folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace qm310::platform {

std::filesystem::path backupFolder() {
    const QString override = qEnvironmentVariable(kDataFolderVariable);
    if (!override.isEmpty()) {
        return toPath(override) / "backups";
    }
    if (const std::optional<QString> portable = portableFolder()) {
        return toPath(*portable) / "backups";
    }
    // The generic folder with the program's own name under it: the window and qm310-cli are
    // two applications for Qt, but keep one set of backups.
    return toPath(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)) / "qm310" /
           "backups";
}

std::optional<QString> portableFolder() {
#ifdef _WIN32
    // applicationDirPath needs the application object. Before one exists the answer is "not
    // portable", and backupFolder then falls through to the per-user folder, so the result can
    // change once the application has been constructed.
    if (QCoreApplication::instance() == nullptr) {
        return std::nullopt;
    }
    const QString folder = QCoreApplication::applicationDirPath();
    if (QFileInfo::exists(QDir(folder).filePath(QString::fromLatin1(kUninstallerName))) ||
        !QFileInfo(folder).isWritable()) {
        return std::nullopt;
    }
    return folder;
#else
    return std::nullopt;
#endif
}

std::filesystem::path toPath(const QString& path) {
#ifdef _WIN32
    return std::filesystem::path(path.toStdWString());
#else
    // Uses Qt's file name encoding, and fromPath decodes with its counterpart, so both directions
    // must change together.
    return std::filesystem::path(QFile::encodeName(path).toStdString());
#endif
}

QString fromPath(const std::filesystem::path& path) {
#ifdef _WIN32
    return QString::fromStdWString(path.wstring());
#else
    return QFile::decodeName(QByteArray::fromStdString(path.string()));
#endif
}

}  // namespace qm310::platform
