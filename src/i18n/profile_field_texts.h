// The fields of the profile and their values as the window names them, in both languages: for
// the dialogs that list differences between two profiles (verify, compare with a file).
#pragma once

#include <string>

#include "i18n/language_mode.h"
#include "model/profile_diff.h"

namespace qm310::i18n {

// "静噪等级" / "Squelch level", "信道 4 功率" / "Channel 4 Power" (channels and test
// frequencies count from 1 here, as the window numbers them).
std::string fieldName(const model::FieldRef& field, Language language);

// The value as the window shows it: a list's entry in the language ("使能" / "On"), a number, a
// text, a frequency, a tone; an empty field and the hidden password in words of their own.
std::string fieldValueText(const model::FieldRef& field, const model::FieldValue& value,
                           Language language);

}  // namespace qm310::i18n
