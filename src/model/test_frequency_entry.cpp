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

}  // namespace

TestCell::TestCell(const Frequency& frequency)
    : text_(frequency.text()), stored_(frequency), number_(frequency.units().value_or(0)) {
    if (!frequency.isEmpty() && !frequency.isDecimal()) {
        // What the cell's text starts with, as far as the raster goes: a number cut at the first
        // hex letter ("4A8.1B500" starts with 4) differs from this one only by whole megahertz,
        // which lie on both rasters.
        long long units = 0;
        bool letter = false;
        for (int k = 0; k < Frequency::kDigits; ++k) {
            letter = letter || frequency.digit(k) > 9;
            units = units * 10 + (letter ? 0 : frequency.digit(k));
        }
        number_ = units;
    }
}

TestCell TestCell::fromUnits(long long units) {
    TestCell cell;
    cell.text_ = decimalText(units, kDecimals);
    cell.stored_ = Frequency::fromUnits(units);
    cell.number_ = units;
    return cell;
}

TestRow afterReceiveEdit(std::string_view typed) {
    if (typed.empty()) {
        return {};
    }
    const CellNumber f = cellNumber(typed);
    // A frequency below one step moves down to zero; so does one below zero.
    const TestCell cell = TestCell::fromUnits(f.negative ? 0 : SnapToChannelStep(f.units));
    return {cell, cell};
}

TestCell afterTransmitEdit(std::string_view typed, const TestCell& receive) {
    if (typed.empty()) {
        return receive;
    }
    // Zero lies on the 6.25 kHz raster.
    const long long raster =
        StepRemainder(receive.number(), kStep6k25Hz) == 0 ? kStep6k25Hz : kStep5kHz;
    const CellNumber f = cellNumber(typed);
    return TestCell::fromUnits(f.negative ? 0 : f.units - StepRemainder(f.units, raster));
}

}  // namespace qm310::model
