// The members of the profile's JSON form, group by group, in the order export writes them. The
// writer and the reader both walk these tables, so a member's name and rule live in one place.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "cli/json_rules.h"
#include "model/radio_profile.h"

namespace qm310::cli::schema {

template <typename Group>
struct IntegerMember {
    std::string_view name;
    int Group::*field;
    IntegerRule rule;
};

template <typename Group>
struct TextMember {
    std::string_view name;
    std::string Group::*field;
    TextRule rule;
};

using model::DtmfSettings;
using model::EmbeddedInfo;
using model::FunctionSettings;
using model::KeyAssignments;
using model::OptionalFunctions;
using model::PowerCalibration;
using model::RadioProfile;

// Each range is what the decoder takes back from the image, widened to the start-up value.
inline constexpr std::array<IntegerMember<RadioProfile>, 1> kProfileIntegers{{
    {"band", &RadioProfile::band, {0, 6}},
}};
inline constexpr std::array<TextMember<RadioProfile>, 1> kProfileTexts{{
    {"commPassword", &RadioProfile::commPassword, {16, TextKind::Password}},
}};

inline constexpr std::array<IntegerMember<FunctionSettings>, 11> kFunctionSettings{{
    {"voicePrompt", &FunctionSettings::voicePrompt, {0, 2}},
    {"txTimeout", &FunctionSettings::txTimeout, {-1, 39}},
    {"txTimeoutPreAlert", &FunctionSettings::txTimeoutPreAlert, {0, 10}},
    {"squelchLevel", &FunctionSettings::squelchLevel, {0, 9}},
    {"batterySave", &FunctionSettings::batterySave, {0, 1}},
    {"beep", &FunctionSettings::beep, {0, 1}},
    {"cancelOperation", &FunctionSettings::cancelOperation, {0, 1}},
    {"voxInhibitOnReceive", &FunctionSettings::voxInhibitOnReceive, {0, 1}},
    {"voxEnable", &FunctionSettings::voxEnable, {0, 1}},
    {"voxGain", &FunctionSettings::voxGain, {0, 10}},
    {"voxDelay", &FunctionSettings::voxDelay, {0, 5}},
}};

inline constexpr std::array<IntegerMember<OptionalFunctions>, 8> kOptionalIntegers{{
    {"pttIdMode", &OptionalFunctions::pttIdMode, {0, 2}},
    {"duplicateEnable", &OptionalFunctions::duplicateEnable, {0, 1}},
    {"voxToneEnable", &OptionalFunctions::voxToneEnable, {0, 1}},
    {"priorityMode", &OptionalFunctions::priorityMode, {0, 2}},
    {"priorityChannel", &OptionalFunctions::priorityChannel, {1, 16}},
    {"revertTimeA", &OptionalFunctions::revertTimeA, {0, 91}},
    {"revertTimeB", &OptionalFunctions::revertTimeB, {0, 91}},
    {"returnChannel", &OptionalFunctions::returnChannel, {0, 3}},
}};
inline constexpr std::array<TextMember<OptionalFunctions>, 5> kOptionalTexts{{
    {"scanRxResumeDelay", &OptionalFunctions::scanRxResumeDelay, {0, TextKind::ResumeDelay}},
    {"scanTxResumeDelay", &OptionalFunctions::scanTxResumeDelay, {0, TextKind::ResumeDelay}},
    {"idCode", &OptionalFunctions::idCode, {10, TextKind::Plain}},
    {"botCode", &OptionalFunctions::botCode, {16, TextKind::Plain}},
    {"eotCode", &OptionalFunctions::eotCode, {16, TextKind::Plain}},
}};
inline constexpr std::string_view kDtmfSettingsName = "dtmfSettings";
inline constexpr std::string_view kDtmfMemoriesName = "dtmfMemories";
inline constexpr TextRule kDtmfMemoryRule{16, TextKind::DtmfDigits};

inline constexpr std::array<IntegerMember<DtmfSettings>, 8> kDtmfSettings{{
    {"dtmfRate", &DtmfSettings::dtmfRate, {0, 3}},
    {"firstDigitTime", &DtmfSettings::firstDigitTime, {0, 3}},
    {"firstDigitDelayMs", &DtmfSettings::firstDigitDelayMs, {100, 1000, 10, 0}},
    {"starHashTone", &DtmfSettings::starHashTone, {0, 3}},
    {"dKeySetting", &DtmfSettings::dKeySetting, {0, 16}},
    {"dtmfSidetone", &DtmfSettings::dtmfSidetone, {0, 1}},
    {"groupCallCode", &DtmfSettings::groupCallCode, {0, 9}},
    {"autoResetTimer", &DtmfSettings::autoResetTimer, {0, 15}},
}};

inline constexpr std::array<IntegerMember<KeyAssignments>, 2> kKeyAssignments{{
    {"pf1Function", &KeyAssignments::pf1Function, {0, 11}},
    {"pf2Function", &KeyAssignments::pf2Function, {0, 11}},
}};

inline constexpr std::array<TextMember<EmbeddedInfo>, 2> kEmbeddedInfo{{
    {"line1", &EmbeddedInfo::line1, {32, TextKind::Plain}},
    {"line2", &EmbeddedInfo::line2, {32, TextKind::Plain}},
}};

inline constexpr std::array<IntegerMember<PowerCalibration>, 2> kPowerCalibration{{
    {"highPowerLevel", &PowerCalibration::highPowerLevel, {0, 255}},
    {"lowPowerLevel", &PowerCalibration::lowPowerLevel, {0, 255}},
}};

// Top-level and group names.
inline constexpr std::string_view kChannelsName = "channels";
inline constexpr std::string_view kFunctionSettingsName = "functionSettings";
inline constexpr std::string_view kOptionalFunctionsName = "optionalFunctions";
inline constexpr std::string_view kKeyAssignmentsName = "keyAssignments";
inline constexpr std::string_view kEmbeddedInfoName = "embeddedInfo";
inline constexpr std::string_view kPowerCalibrationName = "powerCalibration";
inline constexpr std::string_view kTestFrequenciesName = "testFrequencies";

// A channel's members.
inline constexpr std::string_view kRxFrequency = "rxFrequency";
inline constexpr std::string_view kRxTone = "rxTone";
inline constexpr std::string_view kTxFrequency = "txFrequency";
inline constexpr std::string_view kTxTone = "txTone";
inline constexpr std::string_view kPower = "power";
inline constexpr std::string_view kBusyLockout = "busyLockout";
inline constexpr std::string_view kBandwidth = "bandwidth";
inline constexpr std::string_view kScanAdd = "scanAdd";
inline constexpr std::array<std::string_view, 8> kChannelMembers{
    kRxFrequency, kRxTone, kTxFrequency, kTxTone, kPower, kBusyLockout, kBandwidth, kScanAdd};
inline constexpr std::array<std::string_view, 2> kTestFrequencyMembers{kRxFrequency, kTxFrequency};

inline constexpr ChoiceWords kPowerWords{{"low", "high"}};
inline constexpr ChoiceWords kBusyLockoutWords{{"off", "carrier"}};
inline constexpr ChoiceWords kBandwidthWords{{"narrow", "wide"}};
inline constexpr ChoiceWords kScanAddWords{{"no", "yes"}};

// A two-entry list cell as its word, "" when empty.
template <typename E>
std::string_view choiceWord(const ChoiceWords& choice, const std::optional<E>& value) {
    return value ? choice.words[static_cast<std::size_t>(*value)] : std::string_view();
}

}  // namespace qm310::cli::schema
