#include "cli/profile_text.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <span>
#include <sstream>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "model/codecs.h"
#include "model/setting_table.h"
#include "model/value_tables.h"

namespace qm310::cli {

namespace {

using Words = std::span<const std::string_view>;
using model::RadioProfile;
using FS = model::FunctionSettings;
using OF = model::OptionalFunctions;
using DS = model::DtmfSettings;
using KA = model::KeyAssignments;

constexpr std::array<std::string_view, 2> kOffOn{"off", "on"};
constexpr std::array<std::string_view, 3> kVoicePrompt{"off", "Chinese", "English"};
constexpr std::array<std::string_view, 6> kVoxDelay{"0.3 s", "0.5 s", "1 s", "1.5 s", "2 s", "3 s"};
constexpr std::array<std::string_view, 3> kPttIdMode{
    "at the start of transmission", "at the end of transmission", "at start and end"};
constexpr std::array<std::string_view, 3> kPriorityMode{"none", "fixed", "selected"};
constexpr std::array<std::string_view, 4> kReturnChannel{"selected", "selected + current",
                                                         "priority", "priority + current"};
constexpr std::array<std::string_view, 4> kDtmfRate{"6 digits/s", "8 digits/s", "10 digits/s",
                                                    "15 digits/s"};
constexpr std::array<std::string_view, 4> kDigitTime{"off", "100 ms", "500 ms", "1000 ms"};
constexpr std::array<std::string_view, 7> kGroupCall{"off", "*", "#", "A", "B", "C", "D"};
// The side-key functions as the radio's English menu names them.
constexpr std::array<std::string_view, 12> kKeyFunctions{"Automatic dial-up",
                                                         "OFF",
                                                         "Keys lock",
                                                         "Key lock & backup",
                                                         "Surveillance",
                                                         "Surveillance instant",
                                                         "Scan",
                                                         "Scan & Delete temporary",
                                                         "Floodlight switch",
                                                         "Cancel static noise",
                                                         "Instant cancel static noise",
                                                         "Delete temporary"};

std::string entry(Words words, int value) {
    return value >= 0 && static_cast<std::size_t>(value) < words.size()
               ? std::string(words[static_cast<std::size_t>(value)])
               : std::string();
}
// 0 is "off", any other value counts in the unit.
std::string offOrUnit(int value, std::string_view unit) {
    return value == 0 ? std::string("off") : std::to_string(value) + " " + std::string(unit);
}
std::string revertTime(int position) {
    if (position == 0) {
        return "empty";
    }
    const int hundredths = 50 + 5 * (position - 1);  // 0.50 S, 0.55 S, ... 5.00 S
    char text[32];
    std::snprintf(text, sizeof text, "%d.%02d S", hundredths / 100, hundredths % 100);
    return text;
}
std::string bandText(int band) {
    return band >= 0 && band < model::kBandCount
               ? std::string(model::kBandTable[static_cast<std::size_t>(band)].text)
               : std::string();
}
std::string seconds(long long n) {
    return std::to_string(n) + " s";
}

// Texts are shown in JSON quotes, so spaces and control characters stay visible.
std::string quotedText(const std::string& text) {
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

struct Field {
    std::string name;
    std::string value;
    std::string meaning;
};
Field text(std::string name, const std::string& value, std::string meaning = {}) {
    return {std::move(name), quotedText(value), std::move(meaning)};
}

// A setting's line: its name from the setting table, its value and what the value means.
template <auto Member>
Field integer(const RadioProfile& p, std::string meaning = {}) {
    constexpr const model::Setting& s = model::settingOf<Member>();
    return {std::string(s.name), std::to_string(s.integerIn(p)), std::move(meaning)};
}
template <auto Member>
int valueOf(const RadioProfile& p) {
    return model::settingOf<Member>().integerIn(p);
}
// A list setting with the words of its entries, one word per entry of its domain.
template <auto Member, std::size_t N>
Field listed(const RadioProfile& p, const std::array<std::string_view, N>& words) {
    static_assert(N == static_cast<std::size_t>(model::domainOf<Member>().entries()),
                  "one word per entry of the setting's list");
    return integer<Member>(p, entry(words, valueOf<Member>(p)));
}
template <auto Member>
Field textOf(const RadioProfile& p, std::string meaning = {}) {
    constexpr const model::Setting& s = model::settingOf<Member>();
    return text(std::string(s.name), s.textIn(p, 0), std::move(meaning));
}

void printGroup(std::ostream& out, std::string_view title, const std::vector<Field>& fields) {
    out << '\n' << title << '\n';
    std::size_t width = 0;
    for (const Field& f : fields) {
        width = std::max(width, f.name.size());
    }
    for (const Field& f : fields) {
        out << "  " << f.name << ':' << std::string(width - f.name.size() + 1, ' ') << f.value;
        if (!f.meaning.empty()) {
            out << " (" << f.meaning << ')';
        }
        out << '\n';
    }
}

// Columns as wide as their widest cell, two spaces apart, no trailing blanks.
void printTable(std::ostream& out, const std::vector<std::vector<std::string>>& rows) {
    std::vector<std::size_t> widths;
    for (const auto& row : rows) {
        widths.resize(std::max(widths.size(), row.size()));
        for (std::size_t i = 0; i < row.size(); ++i) {
            widths[i] = std::max(widths[i], row[i].size());
        }
    }
    for (const auto& row : rows) {
        std::string line;
        for (std::size_t i = 0; i < row.size(); ++i) {
            line +=
                row[i] + std::string(i + 1 < row.size() ? widths[i] - row[i].size() + 2 : 0, ' ');
        }
        line.erase(line.find_last_not_of(' ') + 1);
        out << line << '\n';
    }
}

std::string rightAligned(std::size_t number, std::size_t width) {
    std::string text = std::to_string(number);
    return std::string(width > text.size() ? width - text.size() : 0, ' ') + text;
}

std::string toneCell(const model::ToneCode& tone) {
    return tone.isOff() ? "Off" : tone.text();
}
template <typename E>
std::string listCell(const std::optional<E>& value, std::string_view first,
                     std::string_view second) {
    if (!value) {
        return {};
    }
    return std::string(static_cast<int>(*value) == 0 ? first : second);
}

void printChannels(std::ostream& out, const model::RadioProfile& p) {
    out << "\nChannels\n";
    std::vector<std::vector<std::string>> rows{
        {"CH", "RX", "RX tone", "TX", "TX tone", "Power", "Lockout", "Bandwidth", "Scan"}};
    for (std::size_t n = 0; n < p.channels.size(); ++n) {
        const model::ChannelRecord& c = p.channels[n];
        rows.push_back({rightAligned(n + 1, 2), c.rxFrequency, toneCell(c.rxTone), c.txFrequency,
                        toneCell(c.txTone), listCell(c.power, "Low", "High"),
                        listCell(c.busyLockout, "Off", "Carrier"),
                        listCell(c.bandwidth, "Narrow", "Wide"), listCell(c.scanAdd, "No", "Yes")});
    }
    printTable(out, rows);
}

// A resume delay: the text as typed, and the whole seconds the radio gets.
template <auto Member>
Field delayOf(const RadioProfile& p) {
    const std::string& typed = model::settingOf<Member>().textIn(p, 0);
    return textOf<Member>(p, seconds(std::min(model::readStoredNumber(typed), 0xFFFFLL)));
}

std::vector<Field> functionFields(const RadioProfile& p) {
    const int timeout = valueOf<&FS::txTimeout>(p);
    return {
        listed<&FS::voicePrompt>(p, kVoicePrompt),
        integer<&FS::txTimeout>(p, timeout < 0 ? "none selected" : seconds((timeout + 1) * 15LL)),
        integer<&FS::txTimeoutPreAlert>(p, offOrUnit(valueOf<&FS::txTimeoutPreAlert>(p), "s")),
        integer<&FS::squelchLevel>(p),
        listed<&FS::batterySave>(p, kOffOn),
        listed<&FS::beep>(p, kOffOn),
        listed<&FS::cancelOperation>(p, kOffOn),
        listed<&FS::voxInhibitOnReceive>(p, kOffOn),
        listed<&FS::voxEnable>(p, kOffOn),
        integer<&FS::voxGain>(p, valueOf<&FS::voxGain>(p) == 0 ? "off" : ""),
        listed<&FS::voxDelay>(p, kVoxDelay),
    };
}

std::vector<Field> optionalFields(const RadioProfile& p) {
    return {
        listed<&OF::pttIdMode>(p, kPttIdMode),
        listed<&OF::duplicateEnable>(p, kOffOn),
        listed<&OF::voxToneEnable>(p, kOffOn),
        listed<&OF::priorityMode>(p, kPriorityMode),
        integer<&OF::priorityChannel>(
            p, "channel " + std::to_string(valueOf<&OF::priorityChannel>(p))),
        integer<&OF::revertTimeA>(p, revertTime(valueOf<&OF::revertTimeA>(p))),
        integer<&OF::revertTimeB>(p, revertTime(valueOf<&OF::revertTimeB>(p))),
        listed<&OF::returnChannel>(p, kReturnChannel),
        delayOf<&OF::scanRxResumeDelay>(p),
        delayOf<&OF::scanTxResumeDelay>(p),
        textOf<&OF::idCode>(p),
        textOf<&OF::botCode>(p),
        textOf<&OF::eotCode>(p),
    };
}

std::vector<Field> dtmfFields(const RadioProfile& p) {
    const int groupCall = valueOf<&DS::groupCallCode>(p);
    std::vector<Field> fields{
        listed<&DS::dtmfRate>(p, kDtmfRate),
        listed<&DS::firstDigitTime>(p, kDigitTime),
        integer<&DS::firstDigitDelayMs>(p,
                                        std::to_string(valueOf<&DS::firstDigitDelayMs>(p)) + " ms"),
        listed<&DS::starHashTone>(p, kDigitTime),
        integer<&DS::dKeySetting>(p, valueOf<&DS::dKeySetting>(p) == 0
                                         ? "D code"
                                         : seconds(valueOf<&DS::dKeySetting>(p))),
        listed<&DS::dtmfSidetone>(p, kOffOn),
        integer<&DS::groupCallCode>(p, groupCall < static_cast<int>(kGroupCall.size())
                                           ? entry(kGroupCall, groupCall)
                                           : "not in the radio's list"),
        integer<&DS::autoResetTimer>(p, offOrUnit(valueOf<&DS::autoResetTimer>(p), "s")),
    };
    constexpr const model::Setting& memories = model::settingOf<&OF::dtmfMemories>();
    for (std::size_t m = 0; m < memories.elements; ++m) {
        fields.push_back(text("memory " + std::to_string(m + 1), memories.textIn(p, m)));
    }
    return fields;
}

void printTestFrequencies(std::ostream& out, const model::TestFrequencyTable& table) {
    out << "\nTest frequencies\n";
    std::vector<std::vector<std::string>> rows{{"Row", "RX", "TX"}};
    for (std::size_t r = 0; r < table.size(); ++r) {
        rows.push_back({rightAligned(r + 1, 3), table[r].rxFrequency, table[r].txFrequency});
    }
    printTable(out, rows);
}

}  // namespace

std::string profileText(const model::RadioProfile& p) {
    std::ostringstream out;
    constexpr const model::Setting& password = model::settingOf<&RadioProfile::commPassword>();
    const std::size_t passwordChars = model::utf8ToCodePoints(password.textIn(p, 0)).size();
    printGroup(
        out, "Radio",
        {integer<&RadioProfile::band>(p, bandText(valueOf<&RadioProfile::band>(p))),
         // The password guards the radio against being read; it is not printed.
         {std::string(password.name),
          passwordChars == 0 ? "not set"
                             : "set, " + std::to_string(passwordChars) + " characters (not shown)",
          {}}});
    printChannels(out, p);
    printGroup(out, "Function settings", functionFields(p));
    printGroup(out, "Optional functions", optionalFields(p));
    printGroup(out, "DTMF settings", dtmfFields(p));
    printGroup(
        out, "Key assignments",
        {listed<&KA::pf1Function>(p, kKeyFunctions), listed<&KA::pf2Function>(p, kKeyFunctions)});
    printGroup(out, "Embedded information",
               {textOf<&model::EmbeddedInfo::line1>(p), textOf<&model::EmbeddedInfo::line2>(p)});
    printGroup(out, "Power calibration",
               {integer<&model::PowerCalibration::highPowerLevel>(p),
                integer<&model::PowerCalibration::lowPowerLevel>(p)});
    printTestFrequencies(out, p.testFrequencies);
    std::string result = out.str();
    return result.substr(1);  // no blank line before the first group
}

}  // namespace qm310::cli
