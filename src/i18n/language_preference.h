// The start-up choice of the interface language: a one-shot instruction in the per-user
// settings (the registry on Windows) wins over the byte of the parameter file, and is consumed.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "i18n/language_mode.h"

namespace qm310::i18n {

// The key named after the radio model, and the value that holds the instruction.
inline constexpr std::string_view kLanguageKeyPath = "PM-31";
inline constexpr std::string_view kLanguageValueName = "Languages";

// The per-user settings of the current user. The program only reads and deletes here.
class SettingsStore {
  public:
    virtual ~SettingsStore() = default;

    // A text value up to its first NUL; a binary value as the decimal text of its first two
    // bytes read as a signed little-endian 16-bit number; empty for any other kind of value, a
    // missing key or value, or a failed read. A missing key is not created.
    virtual std::string ReadRegistryText(std::string_view keyPath, std::string_view valueName) = 0;
    // Removes the value; failures are ignored.
    virtual void DeleteRegistryValue(std::string_view keyPath, std::string_view valueName) = 0;
};

// The language setting to start in: "english" (exactly) gives English, any other non-empty text
// Chinese, and the value is then deleted so it acts once; without a text the parameter byte is
// used as it stands.
LanguageMode ResolveLanguage(SettingsStore& store, std::string_view keyPath,
                             std::uint8_t parameterByte);

// The decimal text of a binary value: its first two bytes as a signed little-endian number,
// missing bytes reading as 0.
std::string binaryValueText(std::string_view bytes);

}  // namespace qm310::i18n
