// What the test-frequency table does with a typed frequency: the move down onto the 5 kHz or
// 6.25 kHz raster, the receive and transmit rules of a row, and the form OK stores. Its cells
// take any number, the band does not count, and a value of 1000 MHz or more waits in its cell
// until OK refuses it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/frequency.h"

namespace qm310::model {

// A row after its receive cell was edited. An empty receive text empties the transmit cell;
// otherwise the number the text starts with (0 when none; spaces and a sign before it are read
// too) moves down onto the raster that leaves the smaller remainder (6.25 kHz when both are
// equal), and the transmit cell takes the same text. Texts are megahertz with five decimals.
struct TestRowTexts {
    std::string receive;
    std::string transmit;
};
TestRowTexts afterReceiveEdit(std::string_view typed);

// The transmit cell after it was edited: an empty text takes the row's receive text; otherwise
// the frequency moves down onto the raster of the receive frequency (6.25 kHz when the receive
// frequency lies on it, else 5 kHz).
std::string afterTransmitEdit(std::string_view typed, std::string_view receiveText);

// The cell text as the profile keeps it: empty, or three integer digits (leading zeros added),
// a period and five decimals. Nothing when the radio's four bytes cannot hold it (1000 MHz or
// more, or a text that is no frequency).
std::optional<Frequency> storableTestFrequency(std::string_view cellText);

}  // namespace qm310::model
