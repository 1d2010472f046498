// Where the program keeps its own files: the parameter file and the per-user settings, and the
// scratch folder (QM310_CONFIG_DIR) that the demo and the tests use instead of the user's own.
#pragma once

#include <QString>
#include <filesystem>
#include <memory>
#include <optional>

#include "i18n/language_preference.h"
#include "platform/user_folders.h"

namespace qm310::ui {

inline constexpr char kConfigFolderVariable[] = "QM310_CONFIG_DIR";

// The folder named by QM310_CONFIG_DIR, when it is set and not empty.
std::optional<QString> configFolderOverride();

// The parameter file: in the scratch folder when one is set; otherwise next to the executable
// when that folder can be written (a copied or portable program), else in the user's
// configuration folder (an installed program). On Windows "installed" means installed by the
// setup program, and the user's folder is %APPDATA%\qm310. The folder is created when missing.
std::filesystem::path parameterFilePath();
// Whether the parameter file stays beside the program in programFolder: the folder is writable
// and is not installFolder, where an installation puts the programs (its bin folder).
bool keepsParameterFileBeside(const QString& programFolder, const QString& installFolder);

// The per-user store of the language instruction: the scratch folder's when one is set,
// otherwise the user's own.
std::unique_ptr<i18n::SettingsStore> userSettingsStore();

using platform::fromPath;
using platform::toPath;

}  // namespace qm310::ui
