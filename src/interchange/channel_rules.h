// The band limits as the CSV import checks a frequency read in hertz. The channel raster, the
// frequency text and the tone table are the window's own, in model/channel_entry.h and
// model/value_tables.h.
#pragma once

namespace qm310::interchange {

// Frequencies in 10 Hz units, as the radio holds them.
inline constexpr long long kUnitsPerMHz = 100'000;

// lowerMHz <= f < upperMHz of the band at that position of the band table.
bool insideBand(int band, long long tensOfHertz);

}  // namespace qm310::interchange
