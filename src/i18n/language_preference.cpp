/*
 * Chooses the start-up language and turns binary settings values into decimal text.
 */
#include "i18n/language_preference.h"

#include <cstdint>

namespace qm310::i18n {

LanguageMode ResolveLanguage(SettingsStore& store, std::string_view keyPath,
                             std::uint8_t parameterByte) {
    const std::string text = store.ReadRegistryText(keyPath, kLanguageValueName);
    if (text.empty()) {
        return LanguageMode::fromStored(parameterByte);
    }
    // The text is already copied, so deleting the value does not affect the comparison below.
    store.DeleteRegistryValue(keyPath, kLanguageValueName);
    return text == "english" ? Language::English : Language::Chinese;
}

std::string binaryValueText(std::string_view bytes) {
    const auto byteAt = [&](std::size_t k) {
        return k < bytes.size() ? static_cast<std::uint8_t>(bytes[k]) : std::uint8_t{0};
    };
    // The low byte comes first: bytes 34 12 (hex) give 4660, FE FF give -2, and a lone 05 gives 5.
    const auto value = static_cast<std::int16_t>(static_cast<std::uint16_t>(byteAt(0)) |
                                                 static_cast<std::uint16_t>(byteAt(1) << 8));
    return std::to_string(value);
}

}  // namespace qm310::i18n
