// The small readings of CSV cell texts that the channel import is built from: trimmed and
// case-blind words (the numbers come from model/decimal_number.h).
#pragma once

#include <string_view>

namespace qm310::interchange {

// The text without spaces and tabs around it.
std::string_view trimmedCell(std::string_view text);
// Equal letter for letter, ignoring the case of ASCII letters.
bool sameWord(std::string_view a, std::string_view b);

}  // namespace qm310::interchange
