// The per-user places of the programs, from Qt's standard paths, and paths between Qt's strings
// and the standard library's. Only the programs' own layers use this; the store and the writer
// below take plain paths.
#pragma once

#include <QString>
#include <filesystem>

namespace qm310::platform {

inline constexpr char kDataFolderVariable[] = "QM310_DATA_DIR";

// Where the backups of both programs go: "backups" in the per-user data folder
// (~/.local/share/qm310 on Linux, %LOCALAPPDATA%\qm310 on Windows), or in $QM310_DATA_DIR when
// that is set, as the demo and the tests do. It need not exist yet.
std::filesystem::path backupFolder();

std::filesystem::path toPath(const QString& path);
QString fromPath(const std::filesystem::path& path);

}  // namespace qm310::platform
