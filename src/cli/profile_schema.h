// The profile's JSON form: which members each object holds, in the order export writes them. The
// settings and their groups come from the model's setting table; what is the JSON form's own is
// here: where the channel and test-frequency arrays sit and the words of the channels' lists.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "cli/json_rules.h"
#include "model/channel_members.h"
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
// How deep arrays and objects nest in the object of group at the most, that object counted:
// for the whole profile, the document's object, the channels' array and a channel's object.
std::size_t deepestNesting(model::SettingGroup group = model::SettingGroup::Radio);

// JSON paths as messages give them: "optionalFunctions.idCode", "channels[3]". A name that is not
// a plain word is written in JSON quotes, so that a line break or a control character in a stray
// name cannot garble the message.
std::string memberPath(const std::string& parent, std::string_view name);
std::string indexPath(const std::string& parent, std::size_t index);
std::string printableName(const std::string& name);

// A channel's members and a test-frequency row's, named by the model's member table.
template <auto Member>
inline constexpr std::string_view kChannelMember = model::channelMemberOf<Member>().name;
inline constexpr std::string_view kRxFrequency = kChannelMember<&model::ChannelRecord::rxFrequency>;
inline constexpr std::string_view kRxTone = kChannelMember<&model::ChannelRecord::rxTone>;
inline constexpr std::string_view kTxFrequency = kChannelMember<&model::ChannelRecord::txFrequency>;
inline constexpr std::string_view kTxTone = kChannelMember<&model::ChannelRecord::txTone>;
inline constexpr std::string_view kPower = kChannelMember<&model::ChannelRecord::power>;
inline constexpr std::string_view kBusyLockout = kChannelMember<&model::ChannelRecord::busyLockout>;
inline constexpr std::string_view kBandwidth = kChannelMember<&model::ChannelRecord::bandwidth>;
inline constexpr std::string_view kScanAdd = kChannelMember<&model::ChannelRecord::scanAdd>;

template <typename Rows>
constexpr auto rowNames(const Rows& rows) {
    std::array<std::string_view, std::tuple_size_v<Rows>> names{};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        names[i] = rows[i].name;
    }
    return names;
}
inline constexpr auto kChannelMembers = rowNames(model::kChannelMembers);
inline constexpr auto kTestFrequencyMembers = rowNames(model::kTestFrequencyMembers);

// The words of the channels' two-entry lists, entry 0 first.
inline constexpr ChoiceWords kPowerWords{{"low", "high"}};
inline constexpr ChoiceWords kBusyLockoutWords{{"off", "carrier"}};
inline constexpr ChoiceWords kBandwidthWords{{"narrow", "wide"}};
inline constexpr ChoiceWords kScanAddWords{{"no", "yes"}};
struct ChannelChoice {
    std::string_view member;
    const ChoiceWords* words;
};
inline constexpr std::array<ChannelChoice, 4> kChannelChoices{{
    {kPower, &kPowerWords},
    {kBusyLockout, &kBusyLockoutWords},
    {kBandwidth, &kBandwidthWords},
    {kScanAdd, &kScanAddWords},
}};
// The words of a list member; nullptr for another member.
constexpr const ChoiceWords* channelChoice(std::string_view member) {
    for (const ChannelChoice& choice : kChannelChoices) {
        if (choice.member == member) {
            return choice.words;
        }
    }
    return nullptr;
}
constexpr bool everyListHasItsWords() {
    for (const model::ChannelMember& m : model::kChannelMembers) {
        const ChoiceWords* words = channelChoice(m.name);
        if (m.isList() != (words != nullptr) ||
            (words != nullptr && m.domain.entries() != static_cast<int>(words->words.size()))) {
            return false;
        }
    }
    return true;
}
static_assert(everyListHasItsWords(), "every entry of a channel's list has its word");

}  // namespace qm310::cli::schema
