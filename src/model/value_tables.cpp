/*
 * Converts between list positions and the values behind them, for bands and for tones. Bands are
 * looked up in kBandTable. Tones have no stored list: toneAt computes an entry from the two number
 * tables below, and tonePosition inverts it by searching the texts that toneAt yields. The order
 * of those tables therefore fixes the position of every tone.
 */
#include "model/value_tables.h"

#include <algorithm>
#include <string>

namespace qm310::model {

const std::array<int, kCtcssToneCount> kCtcssTenths{
    670,  693,  719,  744,  770,  797,  825,  854,  885,  915,  948,  974,  1000,
    1035, 1072, 1109, 1148, 1188, 1230, 1273, 1318, 1365, 1413, 1462, 1514, 1567,
    1598, 1622, 1655, 1679, 1713, 1738, 1773, 1799, 1835, 1862, 1899, 1928, 1966,
    1999, 2035, 2065, 2107, 2181, 2257, 2291, 2336, 2418, 2503, 2541};

// The leading zero makes each code an octal literal: 023 is 19, which ToneCode::dcs prints as
// "D023N" or "D023I".
const std::array<int, kDcsCodeCount> kDcsCodes{
    023,  025,  026,  031,  032,  036,  043,  047,  051,  053,  054,  065,  071,  072,  073,
    074,  0114, 0115, 0116, 0122, 0125, 0131, 0132, 0134, 0143, 0145, 0152, 0155, 0156, 0162,
    0165, 0172, 0174, 0205, 0212, 0223, 0225, 0226, 0243, 0244, 0245, 0246, 0251, 0252, 0255,
    0261, 0263, 0265, 0266, 0271, 0274, 0306, 0311, 0315, 0325, 0331, 0332, 0343, 0346, 0351,
    0356, 0364, 0365, 0371, 0411, 0412, 0413, 0423, 0431, 0432, 0445, 0446, 0452, 0454, 0455,
    0462, 0464, 0465, 0466, 0503, 0506, 0516, 0523, 0526, 0532, 0546, 0565, 0606, 0612, 0624,
    0627, 0631, 0632, 0645, 0654, 0662, 0664, 0703, 0712, 0723, 0731, 0732, 0734, 0743, 0754};

std::optional<std::uint8_t> bandCode(int position) {
    if (position < 0 || position >= kBandCount) {
        return std::nullopt;
    }
    return kBandTable[static_cast<std::size_t>(position)].code;
}

std::string_view bandText(int position) {
    if (position < 0 || position >= kBandCount) {
        return {};
    }
    return kBandTable[static_cast<std::size_t>(position)].text;
}

// If two bands shared a code, the lower position would be returned.
std::optional<int> bandPosition(std::uint8_t code) {
    for (int i = 0; i < kBandCount; ++i) {
        if (kBandTable[static_cast<std::size_t>(i)].code == code) {
            return i;
        }
    }
    return std::nullopt;
}

// Position 0 is off, then come the CTCSS tones, the normal DCS codes and the same codes inverted.
// With 50 tones and 105 codes, 1 is "67.0", 51 is "D023N" and 156 is "D023I".
std::optional<ToneCode> toneAt(int position) {
    if (position == 0) {
        return ToneCode::off();
    }
    if (position >= 1 && position <= kCtcssToneCount) {
        return ToneCode::ctcss(kCtcssTenths[static_cast<std::size_t>(position - 1)]);
    }
    const int dcsIndex = position - 1 - kCtcssToneCount;
    if (dcsIndex >= 0 && dcsIndex < 2 * kDcsCodeCount) {
        const bool inverted = dcsIndex >= kDcsCodeCount;
        return ToneCode::dcs(kDcsCodes[static_cast<std::size_t>(dcsIndex % kDcsCodeCount)],
                             inverted);
    }
    return std::nullopt;
}

std::optional<int> tonePosition(const ToneCode& tone) {
    if (tone.isOff()) {
        return 0;
    }
    // The entry texts, built once: the decoder looks up every tone it reads.
    static const std::array<std::string, kToneTableSize> texts = [] {
        std::array<std::string, kToneTableSize> all;
        // Slot 0 stays empty because the off entry has no text. toneAt must yield a tone for every
        // position below kToneTableSize, since its result is dereferenced unchecked.
        for (int position = 1; position < kToneTableSize; ++position) {
            all[static_cast<std::size_t>(position)] = toneAt(position)->text();
        }
        return all;
    }();
    if (tone.text().empty()) {
        return std::nullopt;
    }
    // The match is on exact text: "67.0" gives 1, but "67" gives none.
    const auto found = std::find(texts.begin() + 1, texts.end(), tone.text());
    if (found == texts.end()) {
        return std::nullopt;
    }
    return static_cast<int>(found - texts.begin());
}

}  // namespace qm310::model
