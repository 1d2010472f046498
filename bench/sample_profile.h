// A profile with every channel, tone form and text field in use, for the benchmarks and the fuzz
// seeds: the start-up profile leaves the channels empty and so never reaches their encoding.
#pragma once

#include <string>

#include "model/radio_profile.h"
#include "model/value_tables.h"

namespace qm310::bench {

// A frequency in 10 Hz units.
inline model::Frequency frequencyAt(long tensOfHertz) {
    return *model::Frequency::fromUnits(tensOfHertz);
}

inline model::ToneCode sampleTone(int i) {
    switch (i % 4) {
        case 0:
            return model::ToneCode::off();
        case 1:
            return model::ToneCode::ctcss(model::kCtcssTenths[(i * 7) % model::kCtcssToneCount]);
        case 2:
            return model::ToneCode::dcs(model::kDcsCodes[(i * 11) % model::kDcsCodeCount], false);
        default:
            return model::ToneCode::dcs(model::kDcsCodes[(i * 13) % model::kDcsCodeCount], true);
    }
}

// Band 0 (400-480 MHz), 16 channels 12.5 kHz apart with every tone form, all texts at full length.
inline model::RadioProfile fullProfile() {
    using namespace qm310::model;
    RadioProfile p;
    p.band = 0;
    p.commPassword = "135790";
    for (int i = 0; i < kChannelCount; ++i) {
        ChannelRecord& ch = p.channels[i];
        ch.rxFrequency = frequencyAt(43812500 + i * 1250);
        ch.txFrequency = frequencyAt(43812500 + i * 1250 + (i % 2 == 0 ? 0 : 500000));
        ch.rxTone = sampleTone(i);
        ch.txTone = sampleTone(i + 1);
        ch.power = i % 2 == 0 ? Power::High : Power::Low;
        ch.busyLockout = i % 3 == 0 ? BusyLockout::Carrier : BusyLockout::Off;
        ch.bandwidth = i % 2 == 0 ? Bandwidth::Wide : Bandwidth::Narrow;
        ch.scanAdd = i % 4 == 3 ? ScanAdd::No : ScanAdd::Yes;
    }
    p.functionSettings.voicePrompt = 2;
    p.functionSettings.txTimeoutPreAlert = 5;
    p.functionSettings.squelchLevel = 7;
    p.functionSettings.voxEnable = 1;
    p.functionSettings.voxGain = 6;
    p.functionSettings.voxDelay = 3;
    OptionalFunctions& o = p.optionalFunctions;
    o.pttIdMode = 2;
    o.priorityMode = 1;
    o.priorityChannel = 9;
    o.revertTimeA = 40;
    o.revertTimeB = 91;
    o.returnChannel = 3;
    o.scanRxResumeDelay = "5";
    o.scanTxResumeDelay = "3";
    o.idCode = "1234567890";
    o.botCode = "0123456789ABCD*#";
    o.eotCode = "#*DCBA9876543210";
    o.dtmfSettings.firstDigitDelayMs = 500;
    o.dtmfSettings.groupCallCode = 3;
    for (int i = 0; i < kDtmfMemoryCount; ++i) {
        o.dtmfMemories[i] = std::to_string(100000 * (i + 1) + 4321);
    }
    p.keyAssignments = {4, 7};
    p.embeddedInfo = {"QM310 SAMPLE PROFILE, LINE ONE..", "second line of embedded info 123"};
    p.powerCalibration = {230, 80};
    for (int i = 0; i < kTestFrequencyCount; ++i) {
        p.testFrequencies[i] = {frequencyAt(40000000 + i * 500000),
                                frequencyAt(40000000 + i * 500000 + 12500)};
    }
    return p;
}

}  // namespace qm310::bench
