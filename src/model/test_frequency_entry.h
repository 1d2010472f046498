// What the test-frequency table does with a typed frequency: the move down onto the 5 kHz or
// 6.25 kHz raster, the receive and transmit rules of a row, and the frequency OK stores. Its
// cells take any number, the band does not count, and a value of 1000 MHz or more waits in its
// cell until OK refuses it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/frequency.h"

namespace qm310::model {

// A cell of the table: the text it shows and the frequency OK stores, made together where the
// value enters (the profile, an edit) and never read back from the text.
class TestCell {
  public:
    TestCell() = default;  // empty
    // A frequency of the profile, shown as Frequency::text() shows it, hex letters and all.
    explicit TestCell(const Frequency& frequency);
    // A frequency the rules worked out, in 10 Hz units (0 or more): megahertz with five decimals
    // and as many integer digits as it has ("0.00000", "1000.00000").
    static TestCell fromUnits(long long units);

    const std::string& text() const { return text_; }
    bool isEmpty() const { return text_.empty(); }
    // What OK stores: three integer digits, a period and five decimals, or none. Nothing when the
    // radio's four bytes cannot hold it (1000 MHz or more).
    const std::optional<Frequency>& stored() const { return stored_; }
    // The number the transmit rule takes the raster from, in 10 Hz units: 0 when empty; for a
    // frequency with hex letters, the digits before the first, the later ones counted as 0.
    long long number() const { return number_; }

    bool operator==(const TestCell&) const = default;

  private:
    std::string text_;
    std::optional<Frequency> stored_ = Frequency();
    long long number_ = 0;
};

// A row after its receive cell was edited. An empty receive text empties the transmit cell;
// otherwise the number the text starts with (0 when none; spaces and a sign before it are read
// too) moves down onto the raster that leaves the smaller remainder (6.25 kHz when both are
// equal), and the transmit cell takes the same frequency.
struct TestRow {
    TestCell receive;
    TestCell transmit;
};
TestRow afterReceiveEdit(std::string_view typed);

// The transmit cell after it was edited: an empty text takes the row's receive cell; otherwise
// the frequency moves down onto the raster of the receive frequency (6.25 kHz when the receive
// frequency lies on it, else 5 kHz).
TestCell afterTransmitEdit(std::string_view typed, const TestCell& receive);

}  // namespace qm310::model
