/*
 * Compares profiles by listing their fields as FieldRef keys and reading each key from both sides
 * as a FieldValue. The order of that list is the order of the differences, and the same key also
 * yields a field's path and domain. The check after a write builds on this: it merges the sent and
 * read-back bytes into the memory to expect, decodes that and the read-back, compares the two, and
 * then looks for byte changes that the fields do not reveal.
 */
#include "model/profile_diff.h"

#include <algorithm>
#include <utility>

#include "model/image_layout.h"
#include "model/memory_image.h"

namespace qm310::model {

namespace {

// The JSON form nests every setting of the radio's own group before any other group (the
// channels come between them).
constexpr bool radioSettingsComeFirst() {
    // The flag stays set once another group is seen, so a Radio row placed after voicePrompt, for
    // example, would stop the build.
    bool otherSeen = false;
    for (const Setting& s : kSettings) {
        if (s.group == SettingGroup::Radio && otherSeen) {
            return false;
        }
        otherSeen = otherSeen || s.group != SettingGroup::Radio;
    }
    return true;
}
static_assert(radioSettingsComeFirst(), "the radio's own settings lead the table");

FieldValue textValue(std::string text) {
    return {std::nullopt, std::move(text), false};
}

FieldValue toneValue(const ToneCode& tone) {
    return {std::nullopt, tone.text(), tone.isOff()};
}

FieldValue channelValue(const ChannelRecord& c, const ChannelMember& member) {
    if (member.isFrequency()) {
        return textValue((c.*member.frequency).text());
    }
    if (member.isTone()) {
        return toneValue(c.*member.tone);
    }
    // An empty cell gives no number, which compares unequal to entry 0.
    return {member.entryIn(c), {}, false};
}

// "functionSettings.", "optionalFunctions.dtmfSettings.", "" for the radio's own group.
std::string groupPrefix(SettingGroup group) {
    // Radio is its own parent in kSettingGroups, so this test ends the recursion. DtmfSettings
    // climbs to OptionalFunctions and then to Radio, and the names are joined on the way back.
    if (group == SettingGroup::Radio) {
        return {};
    }
    const GroupDescription& description = groupDescription(group);
    return groupPrefix(description.parent) + std::string(description.name) + ".";
}

std::string indexed(std::string_view name, std::size_t index) {
    return std::string(name) + "[" + std::to_string(index) + "]";
}

// Runs once for each value of radioGroup so that the channels can go in between. An array setting
// gives one reference per element: dtmfMemories gives eight, with index 0 to 7.
void addSettings(std::vector<FieldRef>& fields, bool radioGroup) {
    for (const Setting& s : kSettings) {
        if ((s.group == SettingGroup::Radio) != radioGroup) {
            continue;
        }
        for (std::size_t e = 0; e < s.elements; ++e) {
            fields.push_back({FieldRef::Kind::Setting, &s, e, 0});
        }
    }
}

// The profile an image stands for, decoded onto the start-up values as a profile file is.
RadioProfile decoded(std::span<const std::uint8_t> image) {
    RadioProfile profile;
    DecodeImage(image, profile);
    return profile;
}

}  // namespace

const SettingDomain& FieldRef::domain() const {
    switch (kind) {
        case Kind::Setting:
            return setting->domain;
        case Kind::Channel:
            return kChannelMembers[member].domain;
        case Kind::TestFrequency:
            break;
    }
    return kTestFrequencyMembers[member].domain;
}

bool FieldRef::isSecret() const {
    // Rows are compared by address, so setting must point into kSettings itself; a copy of the
    // commPassword row would not be recognised.
    return kind == Kind::Setting && setting == &settingOf<&RadioProfile::commPassword>();
}

std::string fieldPath(const FieldRef& field) {
    switch (field.kind) {
        case FieldRef::Kind::Setting: {
            const std::string name =
                groupPrefix(field.setting->group) + std::string(field.setting->name);
            return field.setting->elements > 1 ? indexed(name, field.index) : name;
        }
        case FieldRef::Kind::Channel:
            return indexed(kChannelsName, field.index) + "." +
                   std::string(kChannelMembers[field.member].name);
        case FieldRef::Kind::TestFrequency:
            break;
    }
    return indexed(kTestFrequenciesName, field.index) + "." +
           std::string(kTestFrequencyMembers[field.member].name);
}

// The reference is used unchecked: index and member must be in range, as those from
// profileFields() are, and a Kind::Setting reference needs a non-null setting.
FieldValue fieldValue(const RadioProfile& profile, const FieldRef& field) {
    switch (field.kind) {
        case FieldRef::Kind::Setting:
            if (field.setting->isText()) {
                return textValue(field.setting->textIn(profile, field.index));
            }
            return {field.setting->integerIn(profile), {}, false};
        case FieldRef::Kind::Channel:
            return channelValue(profile.channels[field.index], kChannelMembers[field.member]);
        case FieldRef::Kind::TestFrequency:
            break;
    }
    const TestFrequencyPair& pair = profile.testFrequencies[field.index];
    return textValue((pair.*kTestFrequencyMembers[field.member].frequency).text());
}

std::vector<FieldRef> profileFields() {
    std::vector<FieldRef> fields;
    addSettings(fields, true);
    for (std::size_t row = 0; row < kChannelCount; ++row) {
        for (std::size_t member = 0; member < kChannelMembers.size(); ++member) {
            fields.push_back({FieldRef::Kind::Channel, nullptr, row, member});
        }
    }
    addSettings(fields, false);
    for (std::size_t row = 0; row < kTestFrequencyCount; ++row) {
        for (std::size_t member = 0; member < kTestFrequencyMembers.size(); ++member) {
            fields.push_back({FieldRef::Kind::TestFrequency, nullptr, row, member});
        }
    }
    return fields;
}

std::vector<FieldDifference> diffProfiles(const RadioProfile& a, const RadioProfile& b) {
    std::vector<FieldDifference> differences;
    // The listPositions of a profile have no reference, so two profiles that differ only there
    // give an empty list.
    for (const FieldRef& field : profileFields()) {
        FieldValue before = fieldValue(a, field);
        FieldValue after = fieldValue(b, field);
        if (before != after) {
            differences.push_back({field, std::move(before), std::move(after)});
        }
    }
    return differences;
}

WriteCheck checkWrite(std::span<const std::uint8_t> sent, std::span<const std::uint8_t> readBack,
                      bool service) {
    // What the radio should hold now: what it held before in the blocks the write left alone,
    // what was sent in the others. Only the written blocks can then differ.
    const std::size_t size = std::min({sent.size(), readBack.size(), kImageSize});
    // Bytes beyond the shortest of the three lengths are not compared, so the caller has to supply
    // a full read-back.
    const MemoryImage held(readBack.begin(), readBack.begin() + static_cast<std::ptrdiff_t>(size));
    MemoryImage expected = held;
    for (const std::uint16_t block : writtenBlocks(service)) {
        // Block 0x01B0 starts at offset 0x1A0 and covers bytes 416 to 431. The test against size
        // cuts off a block that a short buffer holds only in part.
        const std::size_t at = block - ImageAddress;
        for (std::size_t k = at; k < at + kWrittenBlockSize && k < size; ++k) {
            expected[k] = sent[k];
        }
    }
    WriteCheck check;
    const RadioProfile expectedProfile = decoded(expected);
    check.fields = diffProfiles(expectedProfile, decoded(held));
    // A byte that no field shows would pass unseen; each differing byte is tried alone.
    for (std::size_t k = 0; k < size; ++k) {
        // Bytes outside the written blocks were copied from the read-back, so they are equal here
        // and skipped.
        if (expected[k] == held[k]) {
            continue;
        }
        // Starting from expected each time keeps the other differences out of the trial, so a
        // changed profile can only come from this byte.
        MemoryImage single = expected;
        single[k] = held[k];
        // An equal profile means the field list cannot show this byte. That holds for bytes from
        // 0x0340 on, which the decoder does not read, and for an out-of-range byte whose setting
        // keeps a start-up value equal to the one sent.
        if (decoded(single) == expectedProfile) {
            check.bytes.push_back(
                {static_cast<std::uint16_t>(ImageAddress + k), expected[k], held[k]});
        }
    }
    return check;
}

}  // namespace qm310::model
