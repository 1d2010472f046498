// The profile's JSON form: which members each object holds, in the order export writes them. The
// settings and their groups come from the model's setting table; what is the JSON form's own is
// here: where the channel and test-frequency arrays sit and the words of the channels' lists.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/json_rules.h"
#include "model/profile_diff.h"
#include "model/radio_profile.h"
#include "model/setting_table.h"

namespace qm310::cli::schema {

inline constexpr std::string_view kChannelsName = model::kChannelsName;
inline constexpr std::string_view kTestFrequenciesName = model::kTestFrequenciesName;

// One member of an object of the JSON form.
struct JsonMember {
    enum class Kind { Setting, Group, Channels, TestFrequencies };
    Kind kind;
    std::string_view name;
    const model::Setting* setting = nullptr;                 // Kind::Setting
    model::SettingGroup group = model::SettingGroup::Radio;  // Kind::Group
};
// The members of the object that holds a group (the document itself for Radio): the group's
// settings and the groups inside it in the profile's order, and at the top the channels after
// the radio's own settings and the test frequencies last.
std::vector<JsonMember> objectMembers(model::SettingGroup group);

// JSON paths as messages give them: "optionalFunctions.idCode", "channels[3]". A name that is not
// a plain word is written in JSON quotes, so that a line break or a control character in a stray
// name cannot garble the message.
std::string memberPath(const std::string& parent, std::string_view name);
std::string indexPath(const std::string& parent, std::size_t index);
std::string printableName(const std::string& name);

// A channel's members and a test-frequency row's, named by the model.
inline constexpr std::string_view kRxFrequency = model::kChannelMembers[0].name;
inline constexpr std::string_view kRxTone = model::kChannelMembers[1].name;
inline constexpr std::string_view kTxFrequency = model::kChannelMembers[2].name;
inline constexpr std::string_view kTxTone = model::kChannelMembers[3].name;
inline constexpr std::string_view kPower = model::kChannelMembers[4].name;
inline constexpr std::string_view kBusyLockout = model::kChannelMembers[5].name;
inline constexpr std::string_view kBandwidth = model::kChannelMembers[6].name;
inline constexpr std::string_view kScanAdd = model::kChannelMembers[7].name;
inline constexpr std::array<std::string_view, 8> kChannelMembers{
    kRxFrequency, kRxTone, kTxFrequency, kTxTone, kPower, kBusyLockout, kBandwidth, kScanAdd};
inline constexpr std::array<std::string_view, 2> kTestFrequencyMembers{
    model::kTestFrequencyMembers[0].name, model::kTestFrequencyMembers[1].name};

// The words of the channels' two-entry lists, entry 0 first.
inline constexpr ChoiceWords kPowerWords{{"low", "high"}};
inline constexpr ChoiceWords kBusyLockoutWords{{"off", "carrier"}};
inline constexpr ChoiceWords kBandwidthWords{{"narrow", "wide"}};
inline constexpr ChoiceWords kScanAddWords{{"no", "yes"}};
static_assert(model::kChannelMembers[4].domain.entries() == kPowerWords.words.size() &&
                  model::kChannelMembers[5].domain.entries() == kBusyLockoutWords.words.size() &&
                  model::kChannelMembers[6].domain.entries() == kBandwidthWords.words.size() &&
                  model::kChannelMembers[7].domain.entries() == kScanAddWords.words.size(),
              "every entry of a channel's list has its word");

}  // namespace qm310::cli::schema
