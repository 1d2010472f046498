#include "ui/main/frequency_entry.h"

#include <cstdio>

namespace qm310::ui {
namespace {

constexpr long long kUnitsPerMHz = 100'000;  // 10 Hz units
// Far above any band; keeps the arithmetic away from overflow on long pasted numbers.
constexpr long long kIntegerCeiling = 1'000'000;

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && s.front() == ' ') {
        s.remove_prefix(1);
    }
    while (!s.empty() && s.back() == ' ') {
        s.remove_suffix(1);
    }
    return s;
}

// The value of "digits[.digits]" in 10 Hz units, decimals after the fifth dropped; nothing for any
// other text (two periods, letters, no digit at all).
std::optional<long long> parseUnits(std::string_view s) {
    long long whole = 0;
    long long fraction = 0;
    int decimals = 0;
    bool anyDigit = false;
    bool afterPoint = false;
    for (char c : s) {
        if (c == '.') {
            if (afterPoint) {
                return std::nullopt;
            }
            afterPoint = true;
            continue;
        }
        if (!isDigit(c)) {
            return std::nullopt;
        }
        anyDigit = true;
        if (!afterPoint) {
            whole = whole >= kIntegerCeiling ? whole : whole * 10 + (c - '0');
        } else if (decimals < 5) {
            fraction = fraction * 10 + (c - '0');
            ++decimals;
        }
    }
    if (!anyDigit) {
        return std::nullopt;
    }
    for (; decimals < 5; ++decimals) {
        fraction *= 10;
    }
    return whole * kUnitsPerMHz + fraction;
}

}  // namespace

bool frequencyKeyPasses(char32_t c) {
    return (c >= U'0' && c <= U'9') || c == U'.' || c == U'\b';
}

std::optional<long long> SnapToChannelStep(std::string_view fiveDecimals) {
    const std::size_t point = fiveDecimals.find('.');
    if (point == std::string_view::npos || point == 0 || fiveDecimals.size() - point != 6) {
        return std::nullopt;
    }
    const auto units = parseUnits(fiveDecimals);
    if (!units) {
        return std::nullopt;
    }
    // The last four decimals are the position inside the 100 kHz block, in 10 Hz units.
    const long long a = *units % 10'000;
    const long long b = a % 500;  // above the 5 kHz raster
    const long long c = a % 625;  // above the 6.25 kHz raster
    if (b == 0 || c == 0) {
        return *units;
    }
    return *units - (b < c ? b : c);
}

model::FrequencyValue formatFrequency(long long tensOfHertz) {
    char text[32];
    std::snprintf(text, sizeof text, "%03lld.%05lld", tensOfHertz / kUnitsPerMHz,
                  tensOfHertz % kUnitsPerMHz);
    return text;
}

FrequencyEntry readFrequencyEntry(std::string_view typed, int lowerMHz, int upperMHz) {
    const std::string_view text = trimmed(typed);
    if (text.empty()) {
        return {FrequencyEntryKind::Empty, {}};
    }
    const auto units = parseUnits(text);
    if (!units) {
        return {FrequencyEntryKind::NotANumber, {}};
    }
    // The limits are whole megahertz, so cutting the decimals after the fifth never moves a
    // frequency across them.
    if (*units < lowerMHz * kUnitsPerMHz || *units >= upperMHz * kUnitsPerMHz) {
        return {FrequencyEntryKind::OutOfBand, {}};
    }
    const auto snapped = SnapToChannelStep(formatFrequency(*units));
    return {FrequencyEntryKind::Accepted, formatFrequency(snapped.value_or(*units))};
}

}  // namespace qm310::ui
