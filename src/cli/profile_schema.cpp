/*
 * Derives the profile's JSON layout from the flat setting table and builds the paths with which
 * messages point into it. objectMembers lays out a single object; a group inside it is laid out by
 * a further call with that group, as deepestNesting does to measure depth. No layout is stored, so
 * each call walks the table anew.
 */
#include "cli/profile_schema.h"

#include <algorithm>

#include "cli/profile_json.h"

namespace qm310::cli::schema {

namespace {

// The group inside `outer` on the way from `outer` down to `inner`, if inner lies inside it.
std::optional<model::SettingGroup> childOnTheWay(model::SettingGroup outer,
                                                 model::SettingGroup inner) {
    // Radio is the root, where the climb ends. An inner equal to outer also climbs past it to the
    // root and gives nullopt, so a group never counts as its own child.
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

std::string memberPath(const std::string& parent, std::string_view name) {
    return parent.empty() ? std::string(name) : parent + "." + std::string(name);
}

std::string indexPath(const std::string& parent, std::size_t index) {
    return parent + "[" + std::to_string(index) + "]";
}

std::string printableName(const std::string& name) {
    // all_of is true for an empty range, so the empty name is tested apart and comes out quoted.
    const bool plain = !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '_';
    });
    return plain ? name : terminalJson(nlohmann::ordered_json(name));
}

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
        // Looks at the last member only, so the table must keep the settings beneath one child
        // group together; a split run would list that group twice.
        const bool seen = child && !members.empty() && members.back().kind == Kind::Group &&
                          members.back().group == *child;
        if (child && !seen) {
            // The first child group triggers the channels, so a Radio setting further down the
            // table would land after them.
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

std::size_t deepestNesting(model::SettingGroup group) {
    std::size_t inner = 0;
    for (const JsonMember& m : objectMembers(group)) {
        switch (m.kind) {
            case JsonMember::Kind::Setting:
                inner =
                    std::max<std::size_t>(inner, m.setting->isText() && m.setting->elements > 1);
                break;
            case JsonMember::Kind::Group:
                inner = std::max(inner, deepestNesting(m.group));
                break;
            case JsonMember::Kind::Channels:
            case JsonMember::Kind::TestFrequencies:
                inner = std::max<std::size_t>(inner, 2);  // an array of objects
                break;
        }
    }
    // A group whose deepest member is a list of texts gives 1 + 1 = 2; the document around it
    // gives at least 1 + 2 = 3.
    return 1 + inner;
}

}  // namespace qm310::cli::schema
