// The per-user settings store of the language instruction: the registry of the current user on
// Windows, elsewhere (or when a folder is given) an INI file named after the key.
#pragma once

#include <QString>

#include "i18n/language_preference.h"

namespace qm310::platform {

class UserSettingsStore : public i18n::SettingsStore {
  public:
    // The user's own store: HKEY_CURRENT_USER on Windows, "<user config folder>/<key>.ini"
    // elsewhere.
    UserSettingsStore();
    // "<folder>/<key>.ini" on every platform, for tests and the demo, which must not touch the
    // user's own settings.
    explicit UserSettingsStore(QString folder);

    std::string ReadRegistryText(std::string_view keyPath, std::string_view valueName) override;
    void DeleteRegistryValue(std::string_view keyPath, std::string_view valueName) override;

    // The INI file a key lives in (empty when the registry is used).
    QString iniFile(std::string_view keyPath) const;

  private:
    QString folder_;
    bool useRegistry_ = false;
};

}  // namespace qm310::platform
