// The key filter of the channel table's tone editor; what a typed tone becomes is in
// model/channel_entry.h, shared with the command line.
#pragma once

#include <optional>

namespace qm310::ui {

// The character a typed key puts into the tone editor: digits, the period, Backspace and the
// letters D, N and I (typed lower case they come out upper case); nothing for every other key.
std::optional<char32_t> filterToneKey(char32_t c);

}  // namespace qm310::ui
