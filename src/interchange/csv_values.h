// The small readings of CSV cell texts that the channel import is built from: trimmed and
// case-blind words and decimal numbers with a point or, in semicolon files, a comma.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qm310::interchange {

// The text without spaces and tabs around it.
std::string_view trimmedCell(std::string_view text);
// Equal letter for letter, ignoring the case of ASCII letters.
bool sameWord(std::string_view a, std::string_view b);

struct FixedPoint {
    long long units = 0;  // the value in units of 10^-decimals
    bool exact = true;    // false when non-zero digits after the last kept decimal were dropped
};

// A decimal number without a sign: digits with at most one decimal separator, at least one digit.
// The separator is the point, or the comma too when commaToo is set. The value is cut (not
// rounded) to the given decimals; digits far beyond any field's size saturate.
std::optional<FixedPoint> readDecimal(std::string_view text, int decimals, bool commaToo);

// The units written with the given decimals: 44600625 with 5 is "446.00625", -5 is "-0.00005".
std::string decimalText(long long units, int decimals);

}  // namespace qm310::interchange
