// The caption table of the optional-functions dialog ("Form5"), and the entries of its lists that
// read the same in both languages: the priority channels and the revert times.
#pragma once

#include <string>

#include "i18n/caption_table.h"

namespace qm310::i18n {

const WindowTexts& optionalFunctionsTexts();

// Entry 1..91 of a revert-time list: 0.50 s plus 0.05 s a step, two decimals and " S". Entry 0
// comes from the table ("空" / "Empty"); any other position gives an empty text. The table gives
// these entries too (listEntryText).
std::string revertTimeEntry(int position);
// Entry 0..15 of the priority-channel list: the channel number in two digits.
std::string priorityChannelEntry(int position);

}  // namespace qm310::i18n
