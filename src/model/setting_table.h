// One description per stored setting of the profile: its name (the member's name, which is also
// its JSON name), the path to its member and the values it takes. The image layout, the JSON form,
// show and the windows' lists all read their ranges and entry counts from here.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>

#include "model/radio_profile.h"
#include "model/value_tables.h"

namespace qm310::model {

enum class DomainKind : std::uint8_t {
    List,       // positions of a list: 0 .. entries-1 (and -1, "no entry selected", where allowed)
    Range,      // integers lowest..highest in steps, and the start-up value
    Text,       // at most length characters
    Frequency,  // "ddd.ddddd" or empty
    Tone,       // off, a CTCSS tone, a DCS code, or empty
};

enum class TextForm : std::uint8_t {
    Characters,  // any characters one image byte holds
    DtmfDigits,  // DTMF digits as the radio keeps them (":" is stored like "0")
    Seconds,     // whole seconds 0..highest as digits (a decimal fraction is rounded)
};

struct SettingDomain {
    DomainKind kind = DomainKind::List;
    int lowest = 0;   // List: 0, or -1 where "no entry selected" is stored; Range: lowest value
    int highest = 0;  // List: the last position; Range: highest value; Seconds: most seconds
    int step = 1;     // Range
    int startUp = 0;  // Range: a new profile's value; it may lie outside lowest..highest
    std::size_t length = 0;  // Text: most characters
    TextForm form = TextForm::Characters;

    // List: its entries; Range: the number of values lowest..highest.
    constexpr int entries() const {
        return kind == DomainKind::List ? highest + 1 : (highest - lowest) / step + 1;
    }
    // An integer that a List or Range setting may hold.
    constexpr bool holds(long long value) const {
        if (kind == DomainKind::Range && value == startUp) {
            return true;
        }
        return value >= lowest && value <= highest && (value - lowest) % step == 0;
    }
};

constexpr SettingDomain list(int entries) {
    return {DomainKind::List, 0, entries - 1};
}
// A list that may also have no entry selected, stored as -1.
constexpr SettingDomain listOrNone(int entries) {
    return {DomainKind::List, -1, entries - 1};
}
constexpr SettingDomain range(int lowest, int highest, int startUp, int step = 1) {
    return {DomainKind::Range, lowest, highest, step, startUp};
}
constexpr SettingDomain text(std::size_t length, TextForm form = TextForm::Characters) {
    return {DomainKind::Text, 0, 0, 1, 0, length, form};
}
constexpr SettingDomain seconds(int most) {
    return {DomainKind::Text, 0, most, 1, 0, 0, TextForm::Seconds};
}

// The groups of the profile that hold settings; the JSON form nests them the same way.
enum class SettingGroup : std::uint8_t {
    Radio,  // members of RadioProfile itself
    FunctionSettings,
    OptionalFunctions,
    DtmfSettings,  // inside OptionalFunctions
    KeyAssignments,
    EmbeddedInfo,
    PowerCalibration,
};
struct GroupDescription {
    SettingGroup group;
    std::string_view name;  // the member's name, "" for Radio
    SettingGroup parent;
};
inline constexpr std::array<GroupDescription, 7> kSettingGroups{{
    {SettingGroup::Radio, "", SettingGroup::Radio},
    {SettingGroup::FunctionSettings, "functionSettings", SettingGroup::Radio},
    {SettingGroup::OptionalFunctions, "optionalFunctions", SettingGroup::Radio},
    {SettingGroup::DtmfSettings, "dtmfSettings", SettingGroup::OptionalFunctions},
    {SettingGroup::KeyAssignments, "keyAssignments", SettingGroup::Radio},
    {SettingGroup::EmbeddedInfo, "embeddedInfo", SettingGroup::Radio},
    {SettingGroup::PowerCalibration, "powerCalibration", SettingGroup::Radio},
}};
constexpr const GroupDescription& groupDescription(SettingGroup group) {
    return kSettingGroups[static_cast<std::size_t>(group)];
}

namespace detail {

template <typename Group>
constexpr SettingGroup groupOf() {
    if constexpr (std::is_same_v<Group, RadioProfile>) {
        return SettingGroup::Radio;
    } else if constexpr (std::is_same_v<Group, FunctionSettings>) {
        return SettingGroup::FunctionSettings;
    } else if constexpr (std::is_same_v<Group, OptionalFunctions>) {
        return SettingGroup::OptionalFunctions;
    } else if constexpr (std::is_same_v<Group, DtmfSettings>) {
        return SettingGroup::DtmfSettings;
    } else if constexpr (std::is_same_v<Group, KeyAssignments>) {
        return SettingGroup::KeyAssignments;
    } else if constexpr (std::is_same_v<Group, EmbeddedInfo>) {
        return SettingGroup::EmbeddedInfo;
    } else {
        static_assert(std::is_same_v<Group, PowerCalibration>, "not a group of settings");
        return SettingGroup::PowerCalibration;
    }
}

template <typename T>
struct MemberOf;
template <typename G, typename T>
struct MemberOf<T G::*> {
    using Group = G;
    using Type = T;
};

template <auto... Path>
constexpr auto lastOf() {
    return std::get<sizeof...(Path) - 1>(std::tuple{Path...});
}
template <auto... Path>
using LastMember = MemberOf<std::remove_cv_t<decltype(lastOf<Path...>())>>;

// The compiler's spelling of a member pointer, which tells the members apart at compile time.
// (A text, not the address of an object per member: GCC does not fold the comparison of two
// objects' addresses in a constant expression when the sanitizers are on.)
template <auto Member>
constexpr std::string_view keyOf() {
    return __PRETTY_FUNCTION__;
}

template <auto... Path>
constexpr int& integerAt(RadioProfile& p) {
    return (p.*....*Path);
}
template <auto... Path>
constexpr int integerIn(const RadioProfile& p) {
    return (p.*....*Path);
}
template <auto... Path>
constexpr std::string& textAt(RadioProfile& p, std::size_t element) {
    if constexpr (std::is_same_v<typename LastMember<Path...>::Type, std::string>) {
        return (p.*....*Path);
    } else {
        return (p.*....*Path)[element];
    }
}
template <auto... Path>
constexpr const std::string& textIn(const RadioProfile& p, std::size_t element) {
    if constexpr (std::is_same_v<typename LastMember<Path...>::Type, std::string>) {
        return (p.*....*Path);
    } else {
        return (p.*....*Path)[element];
    }
}

}  // namespace detail

struct Setting {
    std::string_view name;  // the member's name and its JSON name
    SettingGroup group = SettingGroup::Radio;
    SettingDomain domain;
    std::size_t elements = 1;  // a text setting that is an array (the DTMF memories)
    std::string_view key{};    // detail::keyOf of the member
    // List and Range settings.
    int& (*integerAt)(RadioProfile&) = nullptr;
    int (*integerIn)(const RadioProfile&) = nullptr;
    // Text settings, one element of an array or the member itself (element 0).
    std::string& (*textAt)(RadioProfile&, std::size_t element) = nullptr;
    const std::string& (*textIn)(const RadioProfile&, std::size_t element) = nullptr;

    constexpr bool isText() const { return domain.kind == DomainKind::Text; }
};

// A row of the table: the member reached from the profile through the member pointers of Path.
template <auto... Path>
constexpr Setting setting(std::string_view name, SettingDomain domain) {
    constexpr auto member = detail::lastOf<Path...>();
    using Member = detail::LastMember<Path...>;
    Setting s;
    s.name = name;
    s.group = detail::groupOf<typename Member::Group>();
    s.domain = domain;
    s.key = detail::keyOf<member>();
    if constexpr (std::is_same_v<typename Member::Type, int>) {
        s.integerAt = &detail::integerAt<Path...>;
        s.integerIn = &detail::integerIn<Path...>;
    } else {
        if constexpr (!std::is_same_v<typename Member::Type, std::string>) {
            s.elements = std::tuple_size_v<typename Member::Type>;
        }
        s.textAt = &detail::textAt<Path...>;
        s.textIn = &detail::textIn<Path...>;
    }
    return s;
}

namespace table {
constexpr auto kFun = &RadioProfile::functionSettings;
constexpr auto kOpt = &RadioProfile::optionalFunctions;
constexpr auto kDtmf = &OptionalFunctions::dtmfSettings;
constexpr auto kKeys = &RadioProfile::keyAssignments;
constexpr auto kInfo = &RadioProfile::embeddedInfo;
constexpr auto kPower = &RadioProfile::powerCalibration;
using FS = FunctionSettings;
using OF = OptionalFunctions;
using DS = DtmfSettings;
}  // namespace table

// Every stored setting outside the channel and test-frequency tables, in the profile's member
// order (which is the order of the JSON form and of show). The domains are what the image gives
// back: a value outside its domain never comes from a radio.
inline constexpr std::array kSettings{
    setting<&RadioProfile::band>("band", list(kBandCount)),
    setting<&RadioProfile::commPassword>("commPassword", text(16)),
    // Function settings (main window)
    setting<table::kFun, &table::FS::voicePrompt>("voicePrompt", list(3)),
    setting<table::kFun, &table::FS::txTimeout>("txTimeout", listOrNone(40)),
    setting<table::kFun, &table::FS::txTimeoutPreAlert>("txTimeoutPreAlert", list(11)),
    setting<table::kFun, &table::FS::squelchLevel>("squelchLevel", list(10)),
    setting<table::kFun, &table::FS::batterySave>("batterySave", list(2)),
    setting<table::kFun, &table::FS::beep>("beep", list(2)),
    setting<table::kFun, &table::FS::cancelOperation>("cancelOperation", list(2)),
    setting<table::kFun, &table::FS::voxInhibitOnReceive>("voxInhibitOnReceive", list(2)),
    setting<table::kFun, &table::FS::voxEnable>("voxEnable", list(2)),
    setting<table::kFun, &table::FS::voxGain>("voxGain", list(11)),
    setting<table::kFun, &table::FS::voxDelay>("voxDelay", list(6)),
    // Optional functions
    setting<table::kOpt, &table::OF::pttIdMode>("pttIdMode", list(3)),
    setting<table::kOpt, &table::OF::duplicateEnable>("duplicateEnable", list(2)),
    setting<table::kOpt, &table::OF::voxToneEnable>("voxToneEnable", list(2)),
    setting<table::kOpt, &table::OF::priorityMode>("priorityMode", list(3)),
    setting<table::kOpt, &table::OF::priorityChannel>("priorityChannel",
                                                      range(1, kChannelCount, 1)),
    setting<table::kOpt, &table::OF::revertTimeA>("revertTimeA", list(92)),
    setting<table::kOpt, &table::OF::revertTimeB>("revertTimeB", list(92)),
    setting<table::kOpt, &table::OF::returnChannel>("returnChannel", list(4)),
    setting<table::kOpt, &table::OF::scanRxResumeDelay>("scanRxResumeDelay", seconds(300)),
    setting<table::kOpt, &table::OF::scanTxResumeDelay>("scanTxResumeDelay", seconds(300)),
    setting<table::kOpt, &table::OF::idCode>("idCode", text(10)),
    setting<table::kOpt, &table::OF::botCode>("botCode", text(16)),
    setting<table::kOpt, &table::OF::eotCode>("eotCode", text(16)),
    // DTMF settings
    setting<table::kOpt, table::kDtmf, &table::DS::dtmfRate>("dtmfRate", list(4)),
    setting<table::kOpt, table::kDtmf, &table::DS::firstDigitTime>("firstDigitTime", list(4)),
    setting<table::kOpt, table::kDtmf, &table::DS::firstDigitDelayMs>("firstDigitDelayMs",
                                                                      range(100, 1000, 0, 10)),
    setting<table::kOpt, table::kDtmf, &table::DS::starHashTone>("starHashTone", list(4)),
    setting<table::kOpt, table::kDtmf, &table::DS::dKeySetting>("dKeySetting", list(17)),
    setting<table::kOpt, table::kDtmf, &table::DS::dtmfSidetone>("dtmfSidetone", list(2)),
    // 0 off, 1..6 the radio's codes * # A B C D; the image holds the digits up to 9.
    setting<table::kOpt, table::kDtmf, &table::DS::groupCallCode>("groupCallCode", range(0, 9, 0)),
    setting<table::kOpt, table::kDtmf, &table::DS::autoResetTimer>("autoResetTimer", list(16)),
    setting<table::kOpt, &table::OF::dtmfMemories>("dtmfMemories", text(16, TextForm::DtmfDigits)),
    // Key assignments, embedded information, power calibration
    setting<table::kKeys, &KeyAssignments::pf1Function>("pf1Function", list(12)),
    setting<table::kKeys, &KeyAssignments::pf2Function>("pf2Function", list(12)),
    setting<table::kInfo, &EmbeddedInfo::line1>("line1", text(32)),
    setting<table::kInfo, &EmbeddedInfo::line2>("line2", text(32)),
    setting<table::kPower, &PowerCalibration::highPowerLevel>("highPowerLevel", range(0, 255, 208)),
    setting<table::kPower, &PowerCalibration::lowPowerLevel>("lowPowerLevel", range(0, 255, 92)),
};

// The row of a member, found at compile time: settingOf<&FunctionSettings::beep>(). A member
// that has no row does not compile.
template <auto Member>
consteval const Setting& settingOf() {
    for (const Setting& s : kSettings) {
        if (s.key == detail::keyOf<Member>()) {
            return s;
        }
    }
    throw "the member has no row in the setting table";
}
template <auto Member>
consteval const SettingDomain& domainOf() {
    return settingOf<Member>().domain;
}

// The row of a name, nullptr when no setting has it.
constexpr const Setting* findSetting(std::string_view name) {
    for (const Setting& s : kSettings) {
        if (s.name == name) {
            return &s;
        }
    }
    return nullptr;
}

}  // namespace qm310::model
