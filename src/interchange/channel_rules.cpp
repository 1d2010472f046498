/*
 * Turns a band's MHz limits into 10 Hz units and tests a frequency against them; positions outside
 * the band table match nothing.
 */
#include "interchange/channel_rules.h"

#include "model/value_tables.h"

namespace qm310::interchange {

bool insideBand(int band, long long tensOfHertz) {
    if (band < 0 || band >= model::kBandCount) {
        return false;
    }
    const model::BandEntry& entry = model::kBandTable[static_cast<std::size_t>(band)];
    return tensOfHertz >= entry.lowerMHz * kUnitsPerMHz &&
           tensOfHertz < entry.upperMHz * kUnitsPerMHz;
}

}  // namespace qm310::interchange
