// Decimal numbers without a sign as users type them and channel lists hold them ("446.00625",
// "88,5" in a semicolon file), read into whole units of a fixed number of decimals and written
// back. The channel entry rules and the channel exchange both read their numbers here.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qm310::model {

struct FixedPoint {
    long long units = 0;  // the value in units of 10^-decimals
    bool exact = true;    // false when non-zero digits after the last kept decimal were dropped
};

// Digits with at most one decimal separator, at least one digit; nothing for any other text. The
// separator is the point, or the comma too when commaToo is set. The value is cut (not rounded)
// to the given decimals; digits far beyond any field's size saturate.
std::optional<FixedPoint> readDecimal(std::string_view text, int decimals, bool commaToo = false);

// The units written with the given decimals: 44600625 with 5 is "446.00625", -5 is "-0.00005".
std::string decimalText(long long units, int decimals);

}  // namespace qm310::model
