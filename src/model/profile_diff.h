// The field-level comparison of two profiles: which stored fields differ and their two values,
// named by the paths of the JSON form ("channels[3].power"). qm310-cli diff, the check after a
// write and the window's compare dialog all list what this finds; each front end words the
// values itself.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/channel_members.h"
#include "model/radio_profile.h"
#include "model/setting_table.h"

namespace qm310::model {

// The JSON names of the two tables of the profile.
inline constexpr std::string_view kChannelsName = "channels";
inline constexpr std::string_view kTestFrequenciesName = "testFrequencies";

// One stored field of the profile.
struct FieldRef {
    enum class Kind : std::uint8_t { Setting, Channel, TestFrequency };
    Kind kind = Kind::Setting;
    const Setting* setting = nullptr;  // Kind::Setting
    std::size_t index = 0;   // the element of an array setting; the row of a channel or test pair
    std::size_t member = 0;  // Channel: of kChannelMembers; TestFrequency: of kTestFrequencyMembers

    const SettingDomain& domain() const;
    // The communication password: a listing tells that it differs and never shows it.
    bool isSecret() const;
    bool operator==(const FieldRef&) const = default;
};

// A field's value as the profile holds it.
struct FieldValue {
    // List and Range settings: the value; a channel's two-entry lists: the entry, none when the
    // cell is empty.
    std::optional<int> number;
    // Text settings, frequencies and tones: the text (a tone's CTCSS or DCS text); "" when empty.
    std::string text;
    bool toneOff = false;  // a tone that is the off entry
    bool operator==(const FieldValue&) const = default;
};

struct FieldDifference {
    FieldRef field;
    FieldValue before;  // in the first profile
    FieldValue after;   // in the second
};

// "band", "functionSettings.beep", "optionalFunctions.dtmfMemories[2]", "channels[3].power",
// "testFrequencies[0].rxFrequency": indexes count from 0, as in the JSON form.
std::string fieldPath(const FieldRef& field);

FieldValue fieldValue(const RadioProfile& profile, const FieldRef& field);

// Every stored field, in the order of the JSON form: the radio's own settings, the channels,
// the groups of settings, the test frequencies.
std::vector<FieldRef> profileFields();

// The fields in which b differs from a, in the order of profileFields().
std::vector<FieldDifference> diffProfiles(const RadioProfile& a, const RadioProfile& b);

// What a radio holds, read back after a write, against what the write sent: only the blocks that
// the write sent count (the service block only with service).
struct WriteCheck {
    // The fields that differ: before as sent, after as read back.
    std::vector<FieldDifference> fields;
    // A byte that differs without changing any field (a fill byte, an unused bit), with the two
    // bytes.
    struct Byte {
        std::uint16_t address;  // radio address
        std::uint8_t sent;
        std::uint8_t readBack;
    };
    std::vector<Byte> bytes;

    bool matches() const { return fields.empty() && bytes.empty(); }
};
// sent: the image of the write (radio address 0x0010 on); readBack: what a read gave from the
// same address on, at least the image's length.
WriteCheck checkWrite(std::span<const std::uint8_t> sent, std::span<const std::uint8_t> readBack,
                      bool service);

}  // namespace qm310::model
