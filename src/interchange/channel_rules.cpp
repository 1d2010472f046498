#include "interchange/channel_rules.h"

#include <cstdio>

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
    // The position inside the 100 kHz block decides, as in the frequency editor.
    const long long a = tensOfHertz % 10'000;
    const long long b = a % 500;
    const long long c = a % 625;
    if (b == 0 || c == 0) {
        return tensOfHertz;
    }
    return tensOfHertz - (b < c ? b : c);
}

model::FrequencyValue frequencyText(long long tensOfHertz) {
    char text[32];
    std::snprintf(text, sizeof text, "%03lld.%05lld", tensOfHertz / kUnitsPerMHz,
                  tensOfHertz % kUnitsPerMHz);
    return text;
}

std::optional<int> toneTablePosition(const model::ToneCode& tone) {
    return model::tonePosition(tone);
}

}  // namespace qm310::interchange
