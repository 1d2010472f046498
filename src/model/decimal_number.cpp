/*
 * Reads and writes decimal texts as whole units in integer arithmetic, so no binary fraction can
 * blur a value. The reader collects the digits before and after the separator apart and joins them
 * by scaling; the writer splits them again with the same power of ten.
 */
#include "model/decimal_number.h"

namespace qm310::model {
namespace {

// Far above every frequency, tone and power: keeps the arithmetic away from overflow.
constexpr long long kWholeCeiling = 100'000'000;

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

long long powerOfTen(int n) {
    long long p = 1;
    for (int k = 0; k < n; ++k) {
        p *= 10;
    }
    return p;
}

}  // namespace

std::optional<FixedPoint> readDecimal(std::string_view text, int decimals, bool commaToo) {
    long long whole = 0;
    long long fraction = 0;
    int kept = 0;
    bool anyDigit = false;
    bool afterSeparator = false;
    bool exact = true;
    for (char c : text) {
        if (c == '.' || (commaToo && c == ',')) {
            if (afterSeparator) {
                return std::nullopt;
            }
            afterSeparator = true;
            continue;
        }
        if (!isDigit(c)) {
            return std::nullopt;
        }
        anyDigit = true;
        if (!afterSeparator) {
            // The whole part stays below 1e9, so the result fits a long long with up to nine
            // decimals.
            whole = whole >= kWholeCeiling ? whole : whole * 10 + (c - '0');
        } else if (kept < decimals) {
            fraction = fraction * 10 + (c - '0');
            ++kept;
        } else if (c != '0') {
            exact = false;
        }
    }
    // Refuses an empty text and a lone separator, while ".5" and "5." pass.
    if (!anyDigit) {
        return std::nullopt;
    }
    // "88.5" with five decimals keeps one digit, so 5 becomes 50000 and the result is 8850000.
    fraction *= powerOfTen(decimals - kept);
    return FixedPoint{whole * powerOfTen(decimals) + fraction, exact};
}

std::string decimalText(long long units, int decimals) {
    if (units < 0) {
        return "-" + decimalText(-units, decimals);
    }
    const long long scale = powerOfTen(decimals);
    std::string text = std::to_string(units / scale);
    if (decimals > 0) {
        std::string fraction = std::to_string(units % scale);
        text +=
            '.' + std::string(static_cast<std::size_t>(decimals) - fraction.size(), '0') + fraction;
    }
    return text;
}

}  // namespace qm310::model
