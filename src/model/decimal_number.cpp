/*
 * Scans unsigned decimal digits into integers that count units of 10^-decimals, and turns such
 * units back into text. The readers share scan, which also reports what it dropped and how many
 * characters it took, so each caller can decide whether a separator or a cut digit matters. No
 * floating point takes part.
 */
#include "model/decimal_number.h"

#include <algorithm>

namespace qm310::model {
namespace {

constexpr long long kStoredNumberCeiling = 1'000'000'000'000LL;

long long powerOfTen(int n) {
    long long p = 1;
    for (int k = 0; k < n; ++k) {
        p *= 10;
    }
    return p;
}

enum class Extent { WholeText, Leading };

// Reads digits with at most one separator from the start of text. The integer part stops growing
// at 10^(17 - decimals), which keeps the units below 10^18 and far above every field's size.
std::optional<FixedPoint> scan(std::string_view text, int decimals, bool commaToo, Extent extent) {
    decimals = std::clamp(decimals, 0, 9);
    // The ceiling is tested before a digit is added, so whole ends below 10^(18 - decimals) and
    // its product in units still fits a long long.
    const long long wholeCeiling = powerOfTen(17 - decimals);
    FixedPoint read;
    long long whole = 0;
    long long fraction = 0;
    int kept = 0;
    for (char c : text) {
        if (c == '.' || (commaToo && c == ',')) {
            if (read.separator) {
                break;
            }
            read.separator = true;
        } else if (!isDecimalDigit(c)) {
            break;
        } else if (!read.separator) {
            ++read.integerDigits;
            whole = whole >= wholeCeiling ? whole : whole * 10 + (c - '0');
        } else {
            ++read.fractionDigits;
            // Digits past the kept ones still count in length and fractionDigits, but only a
            // non-zero one makes the value inexact: with 1 decimal "1.50" is exact and "1.51" is
            // not.
            if (kept < decimals) {
                fraction = fraction * 10 + (c - '0');
                ++kept;
            } else if (c != '0') {
                read.exact = false;
            }
        }
        ++read.length;
    }
    if (read.integerDigits + read.fractionDigits == 0 ||
        (extent == Extent::WholeText && read.length != text.size())) {
        return std::nullopt;
    }
    // Decimals that were not typed count as zeros: "88.5" with 5 decimals has kept 1, so 5 * 10^4
    // is added to 8800000.
    read.units = whole * powerOfTen(decimals) + fraction * powerOfTen(decimals - kept);
    return read;
}

}  // namespace

std::optional<FixedPoint> readDecimal(std::string_view text, int decimals, bool commaToo) {
    return scan(text, decimals, commaToo, Extent::WholeText);
}

std::optional<long long> readWholeNumber(std::string_view text) {
    const std::optional<FixedPoint> read = readDecimal(text, 0);
    return read && !read->separator ? std::optional(read->units) : std::nullopt;
}

std::optional<FixedPoint> readLeadingDecimal(std::string_view text, int decimals) {
    return scan(text, decimals, false, Extent::Leading);
}

long long readStoredNumber(std::string_view text) {
    const auto tenths = readLeadingDecimal(text, 1);
    if (!tenths) {
        return 0;
    }
    // Above one half up; exactly one half (nothing dropped after the 5) to the even neighbour.
    long long integer = tenths->units / 10;
    const long long tenth = tenths->units % 10;
    // "2.5" stays 2, "3.5" becomes 4, and "2.51" becomes 3 because the dropped 1 clears exact.
    if (tenth > 5 || (tenth == 5 && (!tenths->exact || integer % 2 == 1))) {
        ++integer;
    }
    return std::min(integer, kStoredNumberCeiling);
}

std::string decimalText(long long units, int decimals) {
    if (units < 0) {
        return "-" + decimalText(-units, decimals);
    }
    const long long scale = powerOfTen(decimals);
    std::string text = std::to_string(units / scale);
    if (decimals > 0) {
        std::string fraction = std::to_string(units % scale);
        // The remainder has lost its leading zeros: 44600625 with 5 decimals leaves 625, padded
        // here to "00625".
        text +=
            '.' + std::string(static_cast<std::size_t>(decimals) - fraction.size(), '0') + fraction;
    }
    return text;
}

}  // namespace qm310::model
