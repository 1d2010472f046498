// The program-wide interface language: 0 Chinese, 1 English. Every text chooser treats 0 as
// Chinese and any other value as English; the message box also knows 2 (traditional Chinese
// button captions), which only a parameter file can carry.
#pragma once

#include <string_view>

namespace qm310::i18n {

int languageMode();
void setLanguageMode(int mode);

// The fixed title of the program: file-dialog filter, the window title after saving, and the
// default title of message boxes.
inline constexpr std::string_view kApplicationTitle = "QM310 Radio Software";

}  // namespace qm310::i18n
