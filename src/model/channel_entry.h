// What the channel table accepts, for every front end that edits channels: a typed frequency
// read against the band and moved onto the channel raster, a typed CTCSS tone or DCS code, and
// the values a new channel gets. The window's editors and qm310-cli import both apply these rules.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/radio_profile.h"

namespace qm310::model {

// Frequencies in 10 Hz units, as the radio holds them.
inline constexpr long long kUnitsPerMHz = Frequency::kUnitsPerMHz;

// lowerMHz <= f < upperMHz of the band at that position of the band table; false for a position
// outside the table.
bool insideBand(int band, long long tensOfHertz);

// How far a frequency lies above the last multiple of a channel step, both in 10 Hz units and
// positive; a frequency below one step is its own remainder. Whole units make an exact
// multiple's remainder exactly 0.
long long StepRemainder(long long tensOfHertz, long long stepTensOfHertz);

// A frequency in 10 Hz units moved down onto the nearer of the 5 kHz and 6.25 kHz rasters; one
// on either raster stays. A snapped frequency is never above the given one. The raster repeats
// every 100 kHz, so only the last four digits take part.
long long SnapToChannelStep(long long tensOfHertz);

enum class FrequencyEntryKind {
    Empty,       // nothing typed: deletes an RX frequency, leaves a TX frequency alone
    NotANumber,  // dropped without a word
    OutOfBand,   // refused with the band message
    Accepted,    // value holds the snapped frequency
};

struct FrequencyEntry {
    FrequencyEntryKind kind = FrequencyEntryKind::Empty;
    Frequency value;  // Accepted
};

// Reads a typed frequency against the band lowerMHz <= f < upperMHz. A number is digits with at
// most one period (spaces around it are ignored); it is cut to five decimals, then snapped.
FrequencyEntry readFrequencyEntry(std::string_view typed, int lowerMHz, int upperMHz);

enum class ToneEntryKind {
    Unchanged,      // the cell keeps its tone
    Store,          // text holds the tone to store
    ResetToStored,  // the cell returns to the list entry at the channel's stored position
};

struct ToneEntry {
    ToneEntryKind kind = ToneEntryKind::Unchanged;
    ToneCode tone;  // Store
};

// Reads a typed tone. offText is the tone list's first entry (the window's in its language).
// A text starting with "D" is a DCS code "D" + digits + "N" or "I": a value above 777 becomes
// 777, a shorter code gets leading zeros and a longer one loses them (D0023N is D023N). Codes
// that are not three octal digits after that (D089N, D1.5N) are refused, because the radio would
// read other digits than the cell shows. Any other text is a CTCSS tone: the number it starts
// with, kept with one decimal when it lies within 67.0 .. 254.1 Hz.
ToneEntry readToneEntry(std::string_view typed, std::string_view offText);
// The same rules for a text already read, which is not the off entry.
ToneEntry readToneEntry(const ToneText& read);

// A channel whose RX frequency has just been given and which has no TX frequency: TX the same,
// both tones off, high power, lockout off, wide, scanned; the list positions to match.
void fillNewChannel(ChannelRecord& channel, ListPositions& positions);

}  // namespace qm310::model
