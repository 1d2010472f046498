/*
 * Turns a radio profile into one readable string. profileText writes a fixed sequence of sections
 * to a string stream: the radio's own settings, the channel table, the other groups and the test
 * frequencies. Group sections are first gathered as Field entries from the setting table and then
 * aligned by printGroup, while the channels and test frequencies become rows of cells for
 * printTable. Both printers measure everything before they write, and each section starts with its
 * own blank line.
 */
#include "cli/profile_text.h"

#include <algorithm>
#include <sstream>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "cli/profile_json.h"
#include "cli/setting_meanings.h"
#include "model/codecs.h"
#include "model/setting_table.h"

namespace qm310::cli {

namespace {

using model::RadioProfile;
using OF = model::OptionalFunctions;

// Texts are shown in JSON quotes, so spaces and control characters stay visible.
std::string quotedText(const std::string& text) {
    return terminalJson(nlohmann::ordered_json(text));
}

// One line of a group section. The value is already in its final form, quoted if it is a text; an
// empty meaning drops the parentheses.
struct Field {
    std::string name;
    std::string value;
    std::string meaning;
};
Field text(std::string name, const std::string& value, std::string meaning = {}) {
    return {std::move(name), quotedText(value), std::move(meaning)};
}

// A setting's line: its name from the setting table, its value and what the value means.
Field settingField(const model::Setting& s, const RadioProfile& p) {
    if (s.isText()) {
        return text(std::string(s.name), s.textIn(p, 0), settingMeaning(s, p));
    }
    return {std::string(s.name), std::to_string(s.integerIn(p)), settingMeaning(s, p)};
}

// The padding puts all values of a section in one column: with names of 4 and 10 characters, width
// is 10 and the colons are followed by 7 blanks and 1. As width is the largest size, the
// subtraction cannot wrap below zero. Sizes are counted in bytes.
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
        // Only ever grows, so rows may differ in their number of cells.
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
        // Empty cells at the end of a row leave blanks from the padding before them. For a line of
        // blanks only, find_last_not_of gives npos, npos + 1 wraps to 0 and the whole line is
        // erased.
        line.erase(line.find_last_not_of(' ') + 1);
        out << line << '\n';
    }
}

// 7 in width 2 becomes " 7". A number wider than the column is kept whole; without the test the
// unsigned subtraction would wrap to a huge count.
std::string rightAligned(std::size_t number, std::size_t width) {
    std::string text = std::to_string(number);
    return std::string(width > text.size() ? width - text.size() : 0, ' ') + text;
}

std::string toneCell(const model::ToneCode& tone) {
    return tone.isOff() ? "Off" : tone.text();
}
// An absent value leaves the cell empty, which keeps it apart from entry 0. Entry 0 takes the
// first word and any other entry the second, so callers must pass the words in the order of the
// list's entries.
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
    // The headings are an ordinary first row and so count towards the column widths. Their order
    // must match the cells pushed below.
    std::vector<std::vector<std::string>> rows{
        {"CH", "RX", "RX tone", "TX", "TX tone", "Power", "Lockout", "Bandwidth", "Scan"}};
    for (std::size_t n = 0; n < p.channels.size(); ++n) {
        const model::ChannelRecord& c = p.channels[n];
        rows.push_back({rightAligned(n + 1, 2), c.rxFrequency.text(), toneCell(c.rxTone),
                        c.txFrequency.text(), toneCell(c.txTone), listCell(c.power, "Low", "High"),
                        listCell(c.busyLockout, "Off", "Carrier"),
                        listCell(c.bandwidth, "Narrow", "Wide"), listCell(c.scanAdd, "No", "Yes")});
    }
    printTable(out, rows);
}

// The one-element settings of a group in the table's order.
std::vector<Field> groupFields(const RadioProfile& p, model::SettingGroup group) {
    std::vector<Field> fields;
    for (const model::Setting& s : model::kSettings) {
        // Settings with several elements are left out because settingField reads a text's element
        // 0 only; dtmfFields adds the memories one by one. The password gets no special treatment
        // here, so the Radio group must not be printed through this function.
        if (s.group == group && s.elements == 1) {
            fields.push_back(settingField(s, p));
        }
    }
    return fields;
}

// The DTMF settings, with the memories (members of the optional functions) after them.
std::vector<Field> dtmfFields(const RadioProfile& p) {
    std::vector<Field> fields = groupFields(p, model::SettingGroup::DtmfSettings);
    constexpr const model::Setting& memories = model::settingOf<&OF::dtmfMemories>();
    for (std::size_t m = 0; m < memories.elements; ++m) {
        // Elements count from 0 and the shown names from 1: element 0 is "memory 1".
        fields.push_back(text("memory " + std::to_string(m + 1), memories.textIn(p, m)));
    }
    return fields;
}

void printTestFrequencies(std::ostream& out, const model::TestFrequencyTable& table) {
    out << "\nTest frequencies\n";
    std::vector<std::vector<std::string>> rows{{"Row", "RX", "TX"}};
    for (std::size_t r = 0; r < table.size(); ++r) {
        rows.push_back(
            {rightAligned(r + 1, 3), table[r].rxFrequency.text(), table[r].txFrequency.text()});
    }
    printTable(out, rows);
}

}  // namespace

std::string profileText(const model::RadioProfile& p) {
    using Group = model::SettingGroup;
    std::ostringstream out;
    std::vector<Field> radio;
    for (const model::Setting& s : model::kSettings) {
        if (s.group != Group::Radio) {
            continue;
        }
        // Compared by address, which relies on settingOf giving the table's own entry and not a
        // copy. A mismatch would send the password through settingField and print it.
        if (&s != &model::settingOf<&RadioProfile::commPassword>()) {
            radio.push_back(settingField(s, p));
            continue;
        }
        // The password guards the radio against being read; it is not printed.
        const std::size_t chars = model::utf8ToCodePoints(s.textIn(p, 0)).size();
        // Counted in code points, so a character of several UTF-8 bytes counts once. The meaning
        // stays empty, and settingMeaning is not asked about the password.
        radio.push_back(
            {std::string(s.name),
             chars == 0 ? "not set" : "set, " + std::to_string(chars) + " characters (not shown)",
             {}});
    }
    printGroup(out, "Radio", radio);
    printChannels(out, p);
    printGroup(out, "Function settings", groupFields(p, Group::FunctionSettings));
    printGroup(out, "Optional functions", groupFields(p, Group::OptionalFunctions));
    printGroup(out, "DTMF settings", dtmfFields(p));
    printGroup(out, "Key assignments", groupFields(p, Group::KeyAssignments));
    printGroup(out, "Embedded information", groupFields(p, Group::EmbeddedInfo));
    printGroup(out, "Power calibration", groupFields(p, Group::PowerCalibration));
    printTestFrequencies(out, p.testFrequencies);
    std::string result = out.str();
    // Drops the line break that printGroup writes ahead of its title; whichever section comes
    // first must begin with one.
    return result.substr(1);  // no blank line before the first group
}

}  // namespace qm310::cli
