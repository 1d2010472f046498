// What the frequency editor of the channel table accepts: its key filter, the reading of a typed
// frequency against the band, and the move onto the channel raster. No Qt, so tests call it
// directly.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/radio_profile.h"

namespace qm310::ui {

// Whether a typed character reaches the frequency editor: digits, the period and Backspace.
bool frequencyKeyPasses(char32_t c);

// The frequency in 10 Hz units after moving it down onto the nearer of the 5 kHz and 6.25 kHz
// rasters. Takes a text with five decimals ("438.12345"); nothing when it is not one.
std::optional<long long> SnapToChannelStep(std::string_view fiveDecimals);

// "ddd.ddddd" for a frequency in 10 Hz units.
model::FrequencyValue formatFrequency(long long tensOfHertz);

enum class FrequencyEntryKind {
    Empty,       // nothing typed: deletes an RX frequency, leaves a TX frequency alone
    NotANumber,  // dropped without a word
    OutOfBand,   // refused with the band message
    Accepted,    // value holds the snapped frequency text
};

struct FrequencyEntry {
    FrequencyEntryKind kind = FrequencyEntryKind::Empty;
    model::FrequencyValue value;
};

// Reads the editor's text against the band lowerMHz <= f < upperMHz. A number is digits with at
// most one period (spaces around it are ignored); it is cut to five decimals, then snapped.
FrequencyEntry readFrequencyEntry(std::string_view typed, int lowerMHz, int upperMHz);

}  // namespace qm310::ui
