/*
 * Reads and deletes single user settings, addressed by a key path and a value name. On Windows the
 * default store works on the registry under HKEY_CURRENT_USER; otherwise each key path maps to an
 * INI file below folder_. Both routes give text cut at the first NUL, or binaryValueText of at
 * most four bytes, and an empty string when nothing can be read.
 */
#include "platform/user_settings_store.h"

#include <QByteArray>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <QVariant>
#include <utility>

#ifdef _WIN32
#include <windows.h>

#include <vector>
#endif

namespace qm310::platform {

using i18n::binaryValueText;

namespace {

QString utf8Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A text ends at its first NUL, as the registry's strings do.
std::string textUpToNul(const QString& text) {
    const qsizetype nul = text.indexOf(QChar(u'\0'));
    return (nul < 0 ? text : text.left(nul)).toStdString();
}

#ifdef _WIN32
std::wstring wide(std::string_view text) {
    return utf8Text(text).toStdWString();
}

std::string readRegistry(std::string_view keyPath, std::string_view valueName) {
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, wide(keyPath).c_str(), 0, KEY_QUERY_VALUE, &key) !=
        ERROR_SUCCESS) {
        return {};
    }
    const std::wstring name = wide(valueName);
    DWORD type = 0;
    DWORD size = 0;
    std::string result;
    // The first call asks only for the size in bytes, the second fetches the data. If the value
    // has grown in between, the second call fails and the result stays empty.
    if (RegQueryValueExW(key, name.c_str(), nullptr, &type, nullptr, &size) == ERROR_SUCCESS) {
        // The extra zeroed wide character keeps the buffer non-empty even for a value of size 0.
        // It is not counted in the size passed on.
        std::vector<BYTE> data(size + sizeof(wchar_t));
        if (RegQueryValueExW(key, name.c_str(), nullptr, &type, data.data(), &size) ==
            ERROR_SUCCESS) {
            if (type == REG_SZ || type == REG_EXPAND_SZ) {
                const auto* chars = reinterpret_cast<const wchar_t*>(data.data());
                // The size is in bytes, hence the division. It may include the stored terminator,
                // which textUpToNul cuts off.
                result = textUpToNul(QString::fromWCharArray(chars, size / sizeof(wchar_t)));
            } else if (type == REG_BINARY) {
                const DWORD used = size < 4 ? size : 4;
                result = binaryValueText(
                    std::string_view(reinterpret_cast<const char*>(data.data()), used));
            }
        }
    }
    RegCloseKey(key);
    return result;
}

void deleteRegistry(std::string_view keyPath, std::string_view valueName) {
    HKEY key = nullptr;
    // Deleting needs the right to set values, not the query right used for reading. A key that
    // cannot be opened leaves nothing to do.
    if (RegOpenKeyExW(HKEY_CURRENT_USER, wide(keyPath).c_str(), 0, KEY_SET_VALUE, &key) ==
        ERROR_SUCCESS) {
        RegDeleteValueW(key, wide(valueName).c_str());
        RegCloseKey(key);
    }
}
#endif

}  // namespace

UserSettingsStore::UserSettingsStore()
    : folder_(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)) {
#ifdef _WIN32
    useRegistry_ = true;
#endif
}

UserSettingsStore::UserSettingsStore(QString folder) : folder_(std::move(folder)) {}

// The backslashes of a key path become folders: "A\B" gives "B.ini" in the subfolder "A" of
// folder_. With the registry in use there is no file, and the result is empty.
QString UserSettingsStore::iniFile(std::string_view keyPath) const {
    if (useRegistry_) {
        return {};
    }
    QString name = utf8Text(keyPath);
    name.replace(u'\\', u'/');
    return folder_ + u'/' + name + QStringLiteral(".ini");
}

std::string UserSettingsStore::ReadRegistryText(std::string_view keyPath,
                                                std::string_view valueName) {
#ifdef _WIN32
    if (useRegistry_) {
        return readRegistry(keyPath, valueName);
    }
#endif
    const QSettings settings(iniFile(keyPath), QSettings::IniFormat);
    const QVariant value = settings.value(utf8Text(valueName));
    switch (value.typeId()) {
        case QMetaType::QString:
            return textUpToNul(value.toString());
        case QMetaType::QStringList:  // the INI format splits a text at its commas
            // A stored a,b comes back as the list "a" and "b", and joining restores "a,b".
            return textUpToNul(value.toStringList().join(u','));
        case QMetaType::QByteArray: {  // written as @ByteArray(...): the binary kind
            const QByteArray bytes = value.toByteArray().left(4);
            return binaryValueText(std::string_view(bytes.constData(), bytes.size()));
        }
        // A missing file or value gives an invalid QVariant, which ends here as an empty text.
        default:
            return {};
    }
}

void UserSettingsStore::DeleteRegistryValue(std::string_view keyPath, std::string_view valueName) {
#ifdef _WIN32
    if (useRegistry_) {
        deleteRegistry(keyPath, valueName);
        return;
    }
#endif
    QSettings settings(iniFile(keyPath), QSettings::IniFormat);
    // Without this check, deleting an absent value would still go through a removal and a sync.
    if (settings.contains(utf8Text(valueName))) {
        settings.remove(utf8Text(valueName));
        // Writes the change out at once and picks up changes other programs made to the file.
        settings.sync();
    }
}

}  // namespace qm310::platform
