#include "model/test_frequency_entry.h"

#include <algorithm>

#include "model/channel_entry.h"
#include "model/decimal_number.h"

namespace qm310::model {
namespace {

constexpr int kDecimals = 5;          // the cells show megahertz to 10 Hz
constexpr long long kStep5kHz = 500;  // in 10 Hz units
constexpr long long kStep6k25Hz = 625;

// The number a cell text starts with, after spaces and a sign; 0 when there is none. Decimals
// after the fifth are dropped, which moves no frequency across a raster point: every point is a
// whole number of 10 Hz units.
struct CellNumber {
    long long units = 0;
    bool exact = true;      // no non-zero digit was dropped
    bool negative = false;  // below zero ("-0" is zero)
};

CellNumber cellNumber(std::string_view text) {
    const std::size_t start = std::min(text.find_first_not_of(' '), text.size());
    text.remove_prefix(start);
    bool minus = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        minus = text.front() == '-';
        text.remove_prefix(1);
    }
    const std::optional<FixedPoint> read = readLeadingDecimal(text, kDecimals);
    if (!read) {
        return {};
    }
    return {read->units, read->exact, minus && (read->units != 0 || !read->exact)};
}

// Whether the frequency lies on the 6.25 kHz raster exactly; zero does.
bool onRaster6k25(const CellNumber& f) {
    return !f.negative && f.exact && StepRemainder(f.units, kStep6k25Hz) == 0;
}

std::string cellText(long long units) {
    return decimalText(units, kDecimals);
}

}  // namespace

TestRowTexts afterReceiveEdit(std::string_view typed) {
    if (typed.empty()) {
        return {};
    }
    const CellNumber f = cellNumber(typed);
    // A frequency below one step moves down to zero; so does one below zero.
    const std::string text = cellText(f.negative ? 0 : SnapToChannelStep(f.units));
    return {text, text};
}

std::string afterTransmitEdit(std::string_view typed, std::string_view receiveText) {
    if (typed.empty()) {
        return std::string(receiveText);
    }
    const long long raster = onRaster6k25(cellNumber(receiveText)) ? kStep6k25Hz : kStep5kHz;
    const CellNumber f = cellNumber(typed);
    return cellText(f.negative ? 0 : f.units - StepRemainder(f.units, raster));
}

std::optional<Frequency> storableTestFrequency(std::string_view cellText) {
    if (cellText.empty()) {
        return Frequency();
    }
    // Decoded frequencies keep the hex letters of nibbles that were not decimal.
    const auto isHexDigit = [](char c) { return isDecimalDigit(c) || (c >= 'A' && c <= 'F'); };
    const std::size_t point = cellText.find('.');
    std::string_view integer = cellText.substr(0, point);
    std::string fraction(point == std::string_view::npos ? std::string_view()
                                                         : cellText.substr(point + 1));
    if (!std::all_of(integer.begin(), integer.end(), isHexDigit) ||
        !std::all_of(fraction.begin(), fraction.end(), isHexDigit)) {
        return std::nullopt;
    }
    const std::size_t significant = std::min(integer.find_first_not_of('0'), integer.size());
    integer.remove_prefix(significant);
    if (integer.size() > 3) {
        return std::nullopt;  // 1000 MHz or more
    }
    fraction.resize(kDecimals, '0');
    return Frequency::fromText(std::string(3 - integer.size(), '0') + std::string(integer) + "." +
                               fraction);
}

}  // namespace qm310::model
