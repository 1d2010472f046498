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
#include "model/value_tables.h"

namespace qm310::cli {

namespace {

using Words = std::span<const std::string_view>;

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
Field integer(std::string name, int value, std::string meaning = {}) {
    return {std::move(name), std::to_string(value), std::move(meaning)};
}
Field text(std::string name, const std::string& value, std::string meaning = {}) {
    return {std::move(name), quotedText(value), std::move(meaning)};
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

std::vector<Field> functionFields(const model::FunctionSettings& f) {
    return {
        integer("voicePrompt", f.voicePrompt, entry(kVoicePrompt, f.voicePrompt)),
        integer("txTimeout", f.txTimeout,
                f.txTimeout < 0 ? "none selected" : seconds((f.txTimeout + 1) * 15LL)),
        integer("txTimeoutPreAlert", f.txTimeoutPreAlert, offOrUnit(f.txTimeoutPreAlert, "s")),
        integer("squelchLevel", f.squelchLevel),
        integer("batterySave", f.batterySave, entry(kOffOn, f.batterySave)),
        integer("beep", f.beep, entry(kOffOn, f.beep)),
        integer("cancelOperation", f.cancelOperation, entry(kOffOn, f.cancelOperation)),
        integer("voxInhibitOnReceive", f.voxInhibitOnReceive, entry(kOffOn, f.voxInhibitOnReceive)),
        integer("voxEnable", f.voxEnable, entry(kOffOn, f.voxEnable)),
        integer("voxGain", f.voxGain, f.voxGain == 0 ? "off" : ""),
        integer("voxDelay", f.voxDelay, entry(kVoxDelay, f.voxDelay)),
    };
}

std::vector<Field> optionalFields(const model::OptionalFunctions& o) {
    auto delay = [](const std::string& t) {
        return seconds(std::min(model::readStoredNumber(t), 0xFFFFLL));
    };
    return {
        integer("pttIdMode", o.pttIdMode, entry(kPttIdMode, o.pttIdMode)),
        integer("duplicateEnable", o.duplicateEnable, entry(kOffOn, o.duplicateEnable)),
        integer("voxToneEnable", o.voxToneEnable, entry(kOffOn, o.voxToneEnable)),
        integer("priorityMode", o.priorityMode, entry(kPriorityMode, o.priorityMode)),
        integer("priorityChannel", o.priorityChannel,
                "channel " + std::to_string(o.priorityChannel)),
        integer("revertTimeA", o.revertTimeA, revertTime(o.revertTimeA)),
        integer("revertTimeB", o.revertTimeB, revertTime(o.revertTimeB)),
        integer("returnChannel", o.returnChannel, entry(kReturnChannel, o.returnChannel)),
        text("scanRxResumeDelay", o.scanRxResumeDelay, delay(o.scanRxResumeDelay)),
        text("scanTxResumeDelay", o.scanTxResumeDelay, delay(o.scanTxResumeDelay)),
        text("idCode", o.idCode),
        text("botCode", o.botCode),
        text("eotCode", o.eotCode),
    };
}

std::vector<Field> dtmfFields(const model::OptionalFunctions& o) {
    const model::DtmfSettings& d = o.dtmfSettings;
    std::vector<Field> fields{
        integer("dtmfRate", d.dtmfRate, entry(kDtmfRate, d.dtmfRate)),
        integer("firstDigitTime", d.firstDigitTime, entry(kDigitTime, d.firstDigitTime)),
        integer("firstDigitDelayMs", d.firstDigitDelayMs,
                std::to_string(d.firstDigitDelayMs) + " ms"),
        integer("starHashTone", d.starHashTone, entry(kDigitTime, d.starHashTone)),
        integer("dKeySetting", d.dKeySetting,
                d.dKeySetting == 0 ? "D code" : seconds(d.dKeySetting)),
        integer("dtmfSidetone", d.dtmfSidetone, entry(kOffOn, d.dtmfSidetone)),
        integer("groupCallCode", d.groupCallCode,
                d.groupCallCode < static_cast<int>(kGroupCall.size())
                    ? entry(kGroupCall, d.groupCallCode)
                    : "not in the radio's list"),
        integer("autoResetTimer", d.autoResetTimer, offOrUnit(d.autoResetTimer, "s")),
    };
    for (std::size_t m = 0; m < o.dtmfMemories.size(); ++m) {
        fields.push_back(text("memory " + std::to_string(m + 1), o.dtmfMemories[m]));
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
    const std::size_t passwordChars = model::utf8ToCodePoints(p.commPassword).size();
    printGroup(
        out, "Radio",
        {integer("band", p.band, bandText(p.band)),
         // The password guards the radio against being read; it is not printed.
         {"commPassword",
          passwordChars == 0 ? "not set"
                             : "set, " + std::to_string(passwordChars) + " characters (not shown)",
          {}}});
    printChannels(out, p);
    printGroup(out, "Function settings", functionFields(p.functionSettings));
    printGroup(out, "Optional functions", optionalFields(p.optionalFunctions));
    printGroup(out, "DTMF settings", dtmfFields(p.optionalFunctions));
    printGroup(out, "Key assignments",
               {integer("pf1Function", p.keyAssignments.pf1Function,
                        entry(kKeyFunctions, p.keyAssignments.pf1Function)),
                integer("pf2Function", p.keyAssignments.pf2Function,
                        entry(kKeyFunctions, p.keyAssignments.pf2Function))});
    printGroup(out, "Embedded information",
               {text("line1", p.embeddedInfo.line1), text("line2", p.embeddedInfo.line2)});
    printGroup(out, "Power calibration",
               {integer("highPowerLevel", p.powerCalibration.highPowerLevel),
                integer("lowPowerLevel", p.powerCalibration.lowPowerLevel)});
    printTestFrequencies(out, p.testFrequencies);
    std::string result = out.str();
    return result.substr(1);  // no blank line before the first group
}

}  // namespace qm310::cli
