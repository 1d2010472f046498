// The program-wide interface language. Every text has a Chinese and an English column; the
// language setting that the parameter file stores chooses between them, and also chooses the
// captions of the message box's buttons.
#pragma once

#include <cstdint>
#include <string_view>

namespace qm310::i18n {

// The two languages of the program's texts.
enum class Language : std::uint8_t { Chinese = 0, English = 1 };

// The one of a pair of texts that is in the language.
constexpr std::string_view textIn(Language language, std::string_view chinese,
                                  std::string_view english) {
    return language == Language::Chinese ? chinese : english;
}

// The captions of the message box's buttons.
enum class ButtonCaptions { SimplifiedChinese, English, TraditionalChinese, System };

// The language setting as the parameter file stores it: 0 Chinese, 1 English. A parameter file
// may carry any other byte; the texts are then English, and the message box's buttons have
// traditional-Chinese captions for 2 and the system's own captions for the rest. The byte is
// kept as it came, so that the file is written back unchanged.
class LanguageMode {
  public:
    constexpr LanguageMode() = default;
    // The setting that a language command makes; implicit, as every language is a setting.
    constexpr LanguageMode(Language language) : stored_(static_cast<std::uint8_t>(language)) {}

    static constexpr LanguageMode fromStored(std::uint8_t stored) {
        LanguageMode mode;
        mode.stored_ = stored;
        return mode;
    }

    constexpr std::uint8_t stored() const { return stored_; }
    constexpr Language language() const {
        return stored_ == 0 ? Language::Chinese : Language::English;
    }
    constexpr ButtonCaptions buttonCaptions() const {
        switch (stored_) {
            case 0:
                return ButtonCaptions::SimplifiedChinese;
            case 1:
                return ButtonCaptions::English;
            case 2:
                return ButtonCaptions::TraditionalChinese;
            default:
                return ButtonCaptions::System;
        }
    }

    constexpr bool operator==(const LanguageMode&) const = default;

  private:
    std::uint8_t stored_ = 0;
};

LanguageMode languageMode();
void setLanguageMode(LanguageMode mode);

// The language of every text shown now.
inline Language currentLanguage() {
    return languageMode().language();
}

// The fixed title of the program: file-dialog filter, the window title after saving, and the
// default title of message boxes.
inline constexpr std::string_view kApplicationTitle = "QM310 Radio Software";

}  // namespace qm310::i18n
