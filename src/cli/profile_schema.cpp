#include "cli/profile_schema.h"

namespace qm310::cli::schema {

namespace {

// The group inside `outer` on the way from `outer` down to `inner`, if inner lies inside it.
std::optional<model::SettingGroup> childOnTheWay(model::SettingGroup outer,
                                                 model::SettingGroup inner) {
    while (inner != model::SettingGroup::Radio) {
        const model::SettingGroup parent = model::groupDescription(inner).parent;
        if (parent == outer) {
            return inner;
        }
        inner = parent;
    }
    return std::nullopt;
}

}  // namespace

std::vector<JsonMember> objectMembers(model::SettingGroup group) {
    using Kind = JsonMember::Kind;
    const bool top = group == model::SettingGroup::Radio;
    std::vector<JsonMember> members;
    bool channelsPlaced = false;
    for (const model::Setting& s : model::kSettings) {
        if (s.group == group) {
            members.push_back({Kind::Setting, s.name, &s});
            continue;
        }
        const std::optional<model::SettingGroup> child = childOnTheWay(group, s.group);
        const bool seen = child && !members.empty() && members.back().kind == Kind::Group &&
                          members.back().group == *child;
        if (child && !seen) {
            if (top && !channelsPlaced) {
                members.push_back({Kind::Channels, kChannelsName});
                channelsPlaced = true;
            }
            members.push_back({Kind::Group, model::groupDescription(*child).name, nullptr, *child});
        }
    }
    if (top) {
        members.push_back({Kind::TestFrequencies, kTestFrequenciesName});
    }
    return members;
}

}  // namespace qm310::cli::schema
