// The per-user places of the programs, from Qt's standard paths, and paths between Qt's strings
// and the standard library's. Only the programs' own layers use this; the store and the writer
// below take plain paths.
#pragma once

#include <QString>
#include <filesystem>
#include <optional>

namespace qm310::platform {

inline constexpr char kDataFolderVariable[] = "QM310_DATA_DIR";

// Where the backups of both programs go: "backups" in the per-user data folder
// (~/.local/share/qm310 on Linux, %LOCALAPPDATA%\qm310 on Windows), beside the programs when
// they run from a portable folder, or in $QM310_DATA_DIR when that is set, as the demo and the
// tests do. It need not exist yet.
std::filesystem::path backupFolder();

// The name of the uninstaller that the Windows setup program puts beside the programs.
inline constexpr char kUninstallerName[] = "uninstall.exe";

// On Windows, the programs' own folder when they run from a portable folder: one that no setup
// program installed (no uninstaller beside them) and that can be written. The programs then keep
// their files there instead of in the user's folders. Never on other systems.
std::optional<QString> portableFolder();

std::filesystem::path toPath(const QString& path);
QString fromPath(const std::filesystem::path& path);

}  // namespace qm310::platform
