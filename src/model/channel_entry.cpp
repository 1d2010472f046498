#include "model/channel_entry.h"

#include <algorithm>

#include "model/decimal_number.h"
#include "model/value_tables.h"

namespace qm310::model {
namespace {

bool withinLimits(long long tensOfHertz, int lowerMHz, int upperMHz) {
    return tensOfHertz >= lowerMHz * kUnitsPerMHz && tensOfHertz < upperMHz * kUnitsPerMHz;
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

constexpr int kHighestDcsCode = 777;  // written as decimal digits, as typed

// The decimal digits of a code as typed, read as octal places (23 is 023); nothing when one of
// them is 8 or 9.
std::optional<int> octalPlaces(long long typedDigits) {
    int code = 0;
    for (int place = 1; typedDigits > 0; place *= 8, typedDigits /= 10) {
        const int digit = static_cast<int>(typedDigits % 10);
        if (digit > 7) {
            return std::nullopt;
        }
        code += digit * place;
    }
    return code;
}

// "D" + digits + "N" or "I": a value above 777 becomes 777, a shorter code gets leading zeros and
// a longer one loses them; a code that is not three octal digits after that is refused.
ToneEntry readDcs(const ToneText& read) {
    if (read.text.size() < 3 || !read.digits.digitsOnly) {
        return {};
    }
    const std::optional<int> code =
        octalPlaces(std::min<long long>(read.digits.decimal, kHighestDcsCode));
    if (!code) {
        return {};
    }
    return {ToneEntryKind::Store, ToneCode::dcs(*code, read.text.back() == 'I')};
}

constexpr long long kLowestCtcss = 67'000'000'000;    // 67.0 Hz in 10^-9 Hz
constexpr long long kHighestCtcss = 254'100'000'000;  // 254.1 Hz
constexpr long long kTenth = 100'000'000;

// The number the text starts with (0 when none), kept with one decimal when it lies within
// 67.0 .. 254.1 Hz.
ToneEntry readCtcss(const ToneText& read) {
    const long long v = read.hertz ? read.hertz->units : 0;
    if (v < kLowestCtcss || v > kHighestCtcss) {
        return {ToneEntryKind::ResetToStored, {}};
    }
    // One decimal, halves rounded up: 88.56 is 88.6, 100 is 100.0.
    return {ToneEntryKind::Store, ToneCode::ctcss(static_cast<int>((v + kTenth / 2) / kTenth))};
}

}  // namespace

bool insideBand(int band, long long tensOfHertz) {
    if (band < 0 || band >= kBandCount) {
        return false;
    }
    const BandEntry& entry = kBandTable[static_cast<std::size_t>(band)];
    return withinLimits(tensOfHertz, entry.lowerMHz, entry.upperMHz);
}

long long StepRemainder(long long tensOfHertz, long long stepTensOfHertz) {
    return tensOfHertz % stepTensOfHertz;
}

long long SnapToChannelStep(long long tensOfHertz) {
    // The last four decimals are the position inside the 100 kHz block, in 10 Hz units.
    const long long a = StepRemainder(tensOfHertz, 10'000);
    const long long b = StepRemainder(a, 500);  // above the 5 kHz raster
    const long long c = StepRemainder(a, 625);  // above the 6.25 kHz raster
    if (b == 0 || c == 0) {
        return tensOfHertz;
    }
    return tensOfHertz - (b < c ? b : c);
}

FrequencyEntry readFrequencyEntry(std::string_view typed, int lowerMHz, int upperMHz) {
    const std::string_view text = trimmed(typed);
    if (text.empty()) {
        return {FrequencyEntryKind::Empty, {}};
    }
    const auto read = readDecimal(text, 5);
    if (!read) {
        return {FrequencyEntryKind::NotANumber, {}};
    }
    // The limits are whole megahertz, so cutting the decimals after the fifth never moves a
    // frequency across them; every band lies below 1000 MHz, which eight digits hold.
    if (!withinLimits(read->units, lowerMHz, upperMHz)) {
        return {FrequencyEntryKind::OutOfBand, {}};
    }
    const std::optional<Frequency> snapped = Frequency::fromUnits(SnapToChannelStep(read->units));
    if (!snapped) {
        return {FrequencyEntryKind::OutOfBand, {}};
    }
    return {FrequencyEntryKind::Accepted, *snapped};
}

ToneEntry readToneEntry(std::string_view typed, std::string_view offText) {
    if (typed == offText) {
        return {};
    }
    return readToneEntry(readToneText(typed));
}

ToneEntry readToneEntry(const ToneText& read) {
    // A text starting with "D" is a DCS code or nothing, whatever its last letter.
    if (read.text.starts_with('D')) {
        return read.form == ToneCode::Form::Ctcss ? ToneEntry{} : readDcs(read);
    }
    return readCtcss(read);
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
