// The caption table of the optional-functions dialog ("Form5"), and the entries of its lists that
// read the same in both languages: the priority channels and the revert times.
#pragma once

#include <string>

#include "i18n/caption_table.h"

namespace qm310::i18n {

const WindowTexts& optionalFunctionsTexts();

// The revert-time lists: entry 0 is "no revert time", entries 1..91 are 0.50 S ... 5.00 S.
inline constexpr int kRevertTimeEntries = 92;
// The priority-channel list: "01" ... "16".
inline constexpr int kPriorityChannelEntries = 16;

// Entry 1..91 of a revert-time list: 0.50 s plus 0.05 s a step, two decimals and " S". Entry 0
// comes from the table ("空" / "Empty"); any other position gives an empty text.
std::string revertTimeEntry(int position);
// Entry 0..15 of the priority-channel list: the channel number in two digits.
std::string priorityChannelEntry(int position);

}  // namespace qm310::i18n
