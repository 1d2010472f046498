// A channel as the table's frequency editor makes it, for tests that need channels in a profile.
#pragma once

#include "model/radio_profile.h"

namespace qm310::ui::test {

// A channel as frequency entry makes it: no tones, high power, lockout off, wide, scanned.
inline model::ChannelRecord typedChannel(const char* rx, const char* tx) {
    model::ChannelRecord record;
    record.rxFrequency = *model::Frequency::fromText(rx);
    record.txFrequency = *model::Frequency::fromText(tx);
    record.rxTone = model::ToneCode::off();
    record.txTone = model::ToneCode::off();
    record.power = model::Power::High;
    record.busyLockout = model::BusyLockout::Off;
    record.bandwidth = model::Bandwidth::Wide;
    record.scanAdd = model::ScanAdd::Yes;
    return record;
}

}  // namespace qm310::ui::test
