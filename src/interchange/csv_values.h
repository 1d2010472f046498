// The small readings of CSV cell texts that the channel import is built from: trimmed and
// case-blind words (the numbers come from model/decimal_number.h).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace qm310::interchange {

// The text without spaces and tabs around it.
std::string_view trimmedCell(std::string_view text);
// Equal letter for letter, ignoring the case of ASCII letters.
bool sameWord(std::string_view a, std::string_view b);

// The most characters of a cell that a report or a message quotes.
inline constexpr std::size_t kQuotedCellLength = 40;
// A cell as a report quotes it: whole up to kQuotedCellLength characters (UTF-8), longer ones
// cut there and ended with "…", so a row of a file or a paste costs little whatever it holds.
std::string quotedCell(std::string_view text);

}  // namespace qm310::interchange
