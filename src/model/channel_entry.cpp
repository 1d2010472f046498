/*
 * Turns what is typed into a channel cell into either a value to store or the kind of refusal. A
 * frequency is trimmed, read into whole 10 Hz units, checked against the band, moved down to a
 * raster and written out again with five decimals. A tone goes to the DCS or the CTCSS reader by
 * its first character. Nothing here keeps state, and the arithmetic is in integers, so limit and
 * raster tests are exact.
 */
#include "model/channel_entry.h"

#include <algorithm>
#include <cstdio>

#include "model/decimal_number.h"
#include "model/value_tables.h"

namespace qm310::model {
namespace {

bool withinLimits(long long tensOfHertz, int lowerMHz, int upperMHz) {
    return tensOfHertz >= lowerMHz * kUnitsPerMHz && tensOfHertz < upperMHz * kUnitsPerMHz;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && s.front() == ' ') {
        s.remove_prefix(1);
    }
    while (!s.empty() && s.back() == ' ') {
        s.remove_suffix(1);
    }
    return s;
}

// --- tones ---

constexpr long long kScale = 1'000'000'000;  // the CTCSS value is read in units of 1e-9 Hz
// Digits stop being added once a number passes this, so it ends at 10,000,009 at most and still
// fits a long long after scaling by 1e9.
constexpr long long kWholeCeiling = 1'000'000;

ToneEntry readDcs(std::string_view t) {
    if (t.size() < 3 || (t.back() != 'N' && t.back() != 'I')) {
        return {};
    }
    const std::string_view middle = t.substr(1, t.size() - 2);
    long long value = 0;
    for (char c : middle) {
        if (!isDigit(c)) {
            return {};
        }
        value = value > kWholeCeiling ? value : value * 10 + (c - '0');
    }
    // D0023N gives 23 and then "023", D800N becomes "777", and D089N gives "089", which the loop
    // below refuses for its 8 and 9.
    std::string code = value > 777 ? std::string("777") : std::to_string(value);
    code.insert(0, 3 - std::min<std::size_t>(code.size(), 3), '0');
    for (char c : code) {
        if (c > '7') {
            return {};
        }
    }
    return {ToneEntryKind::Store, "D" + code + t.back()};
}

// The number at the start of t (digits with at most one period), 0 when there is none.
long long leadingNumber(std::string_view t) {
    long long whole = 0;
    long long fraction = 0;
    long long place = kScale;
    bool afterPoint = false;
    for (char c : t) {
        if (c == '.' && !afterPoint) {
            afterPoint = true;
            continue;
        }
        if (!isDigit(c)) {
            break;
        }
        if (!afterPoint) {
            whole = whole > kWholeCeiling ? whole : whole * 10 + (c - '0');
        } else if (place > 1) {
            // The first decimal weighs 1e8 and the ninth weighs 1; later ones are read past
            // without effect.
            place /= 10;
            fraction += (c - '0') * place;
        }
    }
    return whole * kScale + fraction;
}

ToneEntry readCtcss(std::string_view t) {
    const long long v = leadingNumber(t);
    // The limits apply before rounding, so 254.14 is refused although it would round to 254.1.
    // Text that starts with no number reads as 0 and ends here too.
    if (v < 67 * kScale || v > 2541 * (kScale / 10)) {
        return {ToneEntryKind::ResetToStored, {}};
    }
    // One decimal, halves rounded up: 88.56 is 88.6, 100 is 100.0.
    const long long tenths = (v + kScale / 20) / (kScale / 10);
    return {ToneEntryKind::Store, std::to_string(tenths / 10) + "." + std::to_string(tenths % 10)};
}

}  // namespace

bool insideBand(int band, long long tensOfHertz) {
    if (band < 0 || band >= kBandCount) {
        return false;
    }
    const BandEntry& entry = kBandTable[static_cast<std::size_t>(band)];
    return withinLimits(tensOfHertz, entry.lowerMHz, entry.upperMHz);
}

long long snapToChannelRaster(long long tensOfHertz) {
    // The last four decimals are the position inside the 100 kHz block, in 10 Hz units.
    const long long a = tensOfHertz % 10'000;
    // 10,000 is a multiple of both 500 and 625, so the position inside the block is enough to find
    // both remainders. For 438.12345 a is 2345, b is 345 and c is 470; taking off the smaller
    // gives 438.12000, the closer raster point below.
    const long long b = a % 500;  // above the 5 kHz raster
    const long long c = a % 625;  // above the 6.25 kHz raster
    if (b == 0 || c == 0) {
        return tensOfHertz;
    }
    return tensOfHertz - (b < c ? b : c);
}

std::optional<long long> SnapToChannelStep(std::string_view fiveDecimals) {
    const std::size_t point = fiveDecimals.find('.');
    // Requires at least one character before the first period and exactly five after it; what
    // those characters are is left to frequencyUnits.
    if (point == std::string_view::npos || point == 0 || fiveDecimals.size() - point != 6) {
        return std::nullopt;
    }
    const auto units = frequencyUnits(fiveDecimals);
    if (!units) {
        return std::nullopt;
    }
    return snapToChannelRaster(*units);
}

std::optional<long long> frequencyUnits(std::string_view text) {
    const auto read = readDecimal(text, 5);
    return read ? std::optional(read->units) : std::nullopt;
}

FrequencyValue formatFrequency(long long tensOfHertz) {
    char text[32];
    std::snprintf(text, sizeof text, "%03lld.%05lld", tensOfHertz / kUnitsPerMHz,
                  tensOfHertz % kUnitsPerMHz);
    return text;
}

FrequencyEntry readFrequencyEntry(std::string_view typed, int lowerMHz, int upperMHz) {
    const std::string_view text = trimmed(typed);
    if (text.empty()) {
        return {FrequencyEntryKind::Empty, {}};
    }
    const auto units = frequencyUnits(text);
    if (!units) {
        return {FrequencyEntryKind::NotANumber, {}};
    }
    // The limits are whole megahertz, so cutting the decimals after the fifth never moves a
    // frequency across them.
    if (!withinLimits(*units, lowerMHz, upperMHz)) {
        return {FrequencyEntryKind::OutOfBand, {}};
    }
    const auto snapped = SnapToChannelStep(formatFrequency(*units));
    // Snapping after the band check cannot fall below the lower limit, because a whole megahertz
    // lies on both rasters.
    return {FrequencyEntryKind::Accepted, formatFrequency(snapped.value_or(*units))};
}

// The off text is compared first, so it is recognised whatever letter it starts with. Spaces are
// not trimmed and a small "d" is no DCS mark: such a text goes to the CTCSS reader.
ToneEntry readToneEntry(std::string_view typed, std::string_view offText) {
    if (typed == offText) {
        return {};
    }
    if (!typed.empty() && typed.front() == 'D') {
        return readDcs(typed);
    }
    return readCtcss(typed);
}

void fillNewChannel(ChannelRecord& channel, ListPositions& positions) {
    // RX must already be set, since TX is copied from it.
    channel.txFrequency = channel.rxFrequency;
    channel.rxTone = ToneCode::off();
    channel.txTone = ToneCode::off();
    channel.power = Power::High;
    channel.busyLockout = BusyLockout::Off;
    channel.bandwidth = Bandwidth::Wide;
    channel.scanAdd = ScanAdd::Yes;
    // These positions repeat the values set above for the lists that show them; a default changed
    // in one place must change in the other.
    positions.rxTone = 0;
    positions.txTone = 0;
    positions.power = 1;
    positions.busyLockout = 0;
    positions.bandwidth = 1;
    positions.scanAdd = 1;
}

}  // namespace qm310::model
