// Decimal numbers without a sign as users type them and files hold them ("446.00625", "88,5" in
// a semicolon file, "5" seconds), read into whole units of a fixed number of decimals and written
// back. Every decimal number that users and files give the program is read here, but for the
// number in a COM slot's name, which ports/ reads itself as it does not use the model; the
// system's own numbers (process ids and the umask in /proc) are read where they are found.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace qm310::model {

constexpr bool isDecimalDigit(char c) {
    return c >= '0' && c <= '9';
}

struct FixedPoint {
    long long units = 0;     // the value in units of 10^-decimals
    bool exact = true;       // false when non-zero digits after the last kept decimal were dropped
    std::size_t length = 0;  // the characters the number takes, separator included
    std::size_t integerDigits = 0;   // digits before the separator
    std::size_t fractionDigits = 0;  // digits after it, kept or dropped
    bool separator = false;          // the number has a decimal separator
};

// The whole text as a number: digits with at most one decimal separator, at least one digit;
// nothing for any other text. The separator is the point, or the comma too when commaToo is set.
// The value is cut (not rounded) to the given decimals (0 to 9); digits far beyond any field's
// size saturate.
std::optional<FixedPoint> readDecimal(std::string_view text, int decimals, bool commaToo = false);

// The whole text as a whole number: digits only, at least one; nothing for any other text (a sign,
// a separator). Digits far beyond any field's size saturate.
std::optional<long long> readWholeNumber(std::string_view text);

// The number a text starts with, read the same way (the point is its separator); the rest of the
// text is not read. Nothing when the text does not start with a digit or a point and a digit.
std::optional<FixedPoint> readLeadingDecimal(std::string_view text, int decimals);

// A stored decimal text read as a whole number (the scan resume delays): the number it starts
// with, 0 when it starts with none, rounded to the nearest integer with halves to the even
// neighbour. Saturates at a value far above any field's width.
long long readStoredNumber(std::string_view text);

// The units written with the given decimals: 44600625 with 5 is "446.00625", -5 is "-0.00005".
std::string decimalText(long long units, int decimals);

}  // namespace qm310::model
