// The caption table of the key-setting dialog ("Form6"): its title, buttons, the key labels that
// read the same in both languages, and the twelve functions a side key can take.
#pragma once

#include <string_view>

#include "i18n/caption_table.h"
#include "i18n/language_mode.h"
#include "model/setting_table.h"

namespace qm310::i18n {

// Positions 0..11 of the function lists Combo1 (PF1) and Combo2 (PF2).
inline constexpr int kKeyFunctionCount =
    model::domainOf<&model::KeyAssignments::pf1Function>().entries();
// The position shown for a stored function the list does not hold.
inline constexpr int kKeyFunctionOff = 1;

const WindowTexts& keySettingTexts();

// The function at a position of the lists in the language; empty for a position outside them.
std::string_view keyFunctionText(int position, Language language);

}  // namespace qm310::i18n
