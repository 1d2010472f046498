// One description per member of a channel and of a test-frequency row: its name (the member's
// name, which is also its JSON name and the field name of the comparison), its domain and the
// member pointers to it. The channel table's columns, the comparison and the JSON form all take
// the members, their order and their kinds from these rows.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <type_traits>

#include "model/radio_profile.h"
#include "model/setting_table.h"

namespace qm310::model {

struct ChannelMember {
    std::string_view name;
    SettingDomain domain;  // DomainKind::Frequency, DomainKind::Tone, or a list of two entries
    std::string_view key;  // detail::keyOf of the member
    FrequencyValue ChannelRecord::*frequency = nullptr;  // frequencies
    ToneCode ChannelRecord::*tone = nullptr;             // tones
    // The two-entry lists: the entry of the cell, nothing when it is empty; and setting it.
    std::optional<int> (*entryIn)(const ChannelRecord&) = nullptr;
    void (*setEntry)(ChannelRecord&, std::optional<int> entry) = nullptr;
    // The list position that a tone or a list keeps beside its cell; none for frequencies.
    std::int16_t ListPositions::*position = nullptr;

    constexpr bool isFrequency() const { return domain.kind == DomainKind::Frequency; }
    constexpr bool isTone() const { return domain.kind == DomainKind::Tone; }
    constexpr bool isList() const { return domain.kind == DomainKind::List; }

    // Whether the member of the channel holds a value (a frequency, a tone or off, an entry).
    bool isFilled(const ChannelRecord& c) const {
        if (isFrequency()) {
            return !(c.*frequency).isEmpty();
        }
        return isTone() ? !(c.*tone).isEmpty() : entryIn(c).has_value();
    }
    // The member of `to` takes its value from `from`.
    void copy(const ChannelRecord& from, ChannelRecord& to) const {
        if (isFrequency()) {
            to.*frequency = from.*frequency;
        } else if (isTone()) {
            to.*tone = from.*tone;
        } else {
            setEntry(to, entryIn(from));
        }
    }
};

namespace detail {

template <auto Member>
std::optional<int> entryIn(const ChannelRecord& c) {
    const auto& value = c.*Member;
    return value ? std::optional(static_cast<int>(*value)) : std::nullopt;
}
template <auto Member>
void setEntry(ChannelRecord& c, std::optional<int> entry) {
    using Entry = typename MemberOf<decltype(Member)>::Type::value_type;
    c.*Member = entry ? std::optional(static_cast<Entry>(*entry != 0 ? 1 : 0)) : std::nullopt;
}

}  // namespace detail

// A row: the member, and the list position it keeps (tones and lists).
template <auto Member, auto Position = nullptr>
constexpr ChannelMember channelMember(std::string_view name) {
    using Type = typename detail::MemberOf<decltype(Member)>::Type;
    ChannelMember m;
    m.name = name;
    m.key = detail::keyOf<Member>();
    if constexpr (std::is_same_v<Type, FrequencyValue>) {
        m.domain = {DomainKind::Frequency};
        m.frequency = Member;
    } else if constexpr (std::is_same_v<Type, ToneCode>) {
        m.domain = {DomainKind::Tone};
        m.tone = Member;
    } else {
        m.domain = list(2);
        m.entryIn = &detail::entryIn<Member>;
        m.setEntry = &detail::setEntry<Member>;
    }
    if constexpr (!std::is_same_v<decltype(Position), std::nullptr_t>) {
        m.position = Position;
    }
    return m;
}

// The members of a channel in the order of the channel table's columns (1 to 8) and of the JSON
// form.
inline constexpr std::array kChannelMembers{
    channelMember<&ChannelRecord::rxFrequency>("rxFrequency"),
    channelMember<&ChannelRecord::rxTone, &ListPositions::rxTone>("rxTone"),
    channelMember<&ChannelRecord::txFrequency>("txFrequency"),
    channelMember<&ChannelRecord::txTone, &ListPositions::txTone>("txTone"),
    channelMember<&ChannelRecord::power, &ListPositions::power>("power"),  // low, high
    channelMember<&ChannelRecord::busyLockout, &ListPositions::busyLockout>(
        "busyLockout"),  // off, carrier
    channelMember<&ChannelRecord::bandwidth, &ListPositions::bandwidth>(
        "bandwidth"),                                                            // narrow, wide
    channelMember<&ChannelRecord::scanAdd, &ListPositions::scanAdd>("scanAdd"),  // no, yes
};

// The position of a member's row, found at compile time: channelMemberIndex<&ChannelRecord::
// power>(). A member that has no row does not compile.
template <auto Member>
consteval std::size_t channelMemberIndex() {
    for (std::size_t i = 0; i < kChannelMembers.size(); ++i) {
        if (kChannelMembers[i].key == detail::keyOf<Member>()) {
            return i;
        }
    }
    throw "the member has no row in the channel member table";
}
template <auto Member>
consteval const ChannelMember& channelMemberOf() {
    return kChannelMembers[channelMemberIndex<Member>()];
}

struct TestFrequencyMember {
    std::string_view name;
    SettingDomain domain;
    FrequencyValue TestFrequencyPair::*frequency = nullptr;
};
inline constexpr std::array<TestFrequencyMember, 2> kTestFrequencyMembers{{
    {"rxFrequency", {DomainKind::Frequency}, &TestFrequencyPair::rxFrequency},
    {"txFrequency", {DomainKind::Frequency}, &TestFrequencyPair::txFrequency},
}};

}  // namespace qm310::model
