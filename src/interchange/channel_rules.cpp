#include "interchange/channel_rules.h"

#include "model/channel_entry.h"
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

std::string_view bandText(int band) {
    if (band < 0 || band >= model::kBandCount) {
        return {};
    }
    return model::kBandTable[static_cast<std::size_t>(band)].text;
}

long long snapToChannelRaster(long long tensOfHertz) {
    return model::snapToChannelRaster(tensOfHertz);
}

model::FrequencyValue frequencyText(long long tensOfHertz) {
    return model::formatFrequency(tensOfHertz);
}

std::optional<int> toneTablePosition(const model::ToneCode& tone) {
    return model::tonePosition(tone);
}

}  // namespace qm310::interchange
