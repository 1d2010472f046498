// The rules that a channel value must meet in the window (band limits, the channel raster, the
// radio's tone table), as the CSV import applies them. Kept in this one place so the import
// follows the window's rules exactly.
#pragma once

#include <optional>
#include <string_view>

#include "model/radio_profile.h"

namespace qm310::interchange {

// Frequencies in 10 Hz units, as the radio holds them.
inline constexpr long long kUnitsPerMHz = 100'000;

// lowerMHz <= f < upperMHz of the band at that position of the band table.
bool insideBand(int band, long long tensOfHertz);
// The band's text ("400-480MHz"); empty for a position outside the table.
std::string_view bandText(int band);
// The frequency moved down onto the nearer of the 5 kHz and 6.25 kHz rasters, as typing does.
long long snapToChannelRaster(long long tensOfHertz);
// "ddd.ddddd" for a frequency in 10 Hz units.
model::FrequencyValue frequencyText(long long tensOfHertz);
// The tone's position in the radio's tone table (0 for off); nothing for a tone outside it.
std::optional<int> toneTablePosition(const model::ToneCode& tone);

}  // namespace qm310::interchange
