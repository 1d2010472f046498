/*
 * Gives the channel grid its words in either language: column headers, field names, the entries of
 * its lists and the text for no tone. The texts are constant tables indexed by column or by list
 * and position, and an index outside them gives an empty view. The list entries are tied to the
 * channel model at compile time, so a change in the model that no longer fits them stops the
 * build.
 */
#include "i18n/channel_grid_texts.h"

#include <array>

#include "model/channel_members.h"
#include "model/setting_table.h"

namespace qm310::i18n {
namespace {

struct TextPair {
    std::string_view chinese;
    std::string_view english;

    constexpr std::string_view in(Language language) const {
        return textIn(language, chinese, english);
    }
};

// The words are the program's own and stay letter for letter as users know them from the radio's
// manual, odd English included.
constexpr std::array<TextPair, kGridColumnCount> kHeaders{{
    {"信道", "CH"},
    {"接收频率", "RX frequency"},
    {"亚音频", "QT/DQT"},
    {"发射频率", "TX frequency"},
    {"亚音频", "QT/DQT"},
    {"功率", "Power"},
    {"禁发", "Forbid"},
    {"宽\\窄带", "Band"},
    {"扫描添加", "Scan"},
}};

// Indexed by column like kHeaders. Both tone columns share one header, so these names tell receive
// from transmit; column 0 has no field name and gives an empty text.
constexpr std::array<TextPair, kGridColumnCount> kFieldNames{{
    {"", ""},
    {"接收频率", "RX frequency"},
    {"接收亚音频", "RX tone"},
    {"发射频率", "TX frequency"},
    {"发射亚音频", "TX tone"},
    {"功率", "power"},
    {"禁发", "busy lockout"},
    {"宽窄带", "bandwidth"},
    {"扫描添加", "scan add"},
}};

// One row per GridList, in its order; entry 0 is the radio's "0" value.
constexpr std::array<std::array<TextPair, kGridListEntryCount>, 4> kListEntries{{
    {{{"低", "Low"}, {"高", "Hight"}}},
    {{{"关闭", "Off"}, {"载波", "Carrow"}}},
    {{{"窄带", "Narrow"}, {"宽带", "Wide"}}},
    {{{"无", "No"}, {"有", "Have"}}},
}};

// Each list has the entries of its channel member.
constexpr bool listsMatchChannelMembers() {
    // In the row order of kListEntries: row 2 holds "Narrow" and "Wide" and is checked against
    // "bandwidth".
    constexpr std::array<std::string_view, 4> members{"power", "busyLockout", "bandwidth",
                                                      "scanAdd"};
    for (std::size_t row = 0; row < members.size(); ++row) {
        bool matched = false;
        for (const model::ChannelMember& member : model::kChannelMembers) {
            // The member must exist under that name and its domain must have as many entries as
            // the row; a renamed member fails just as a resized one does.
            matched =
                matched || (member.name == members[row] &&
                            member.domain.entries() == static_cast<int>(kListEntries[row].size()));
        }
        if (!matched) {
            return false;
        }
        // An entry left out of the braces above would still compile as a pair of empty views, so
        // the size alone does not show it.
        for (const TextPair& entry : kListEntries[row]) {
            if (entry.chinese.empty() || entry.english.empty()) {
                return false;
            }
        }
    }
    return true;
}
static_assert(listsMatchChannelMembers(), "a list's entries must match its channel member");

constexpr TextPair kToneOff{"关闭", "Off"};

}  // namespace

std::string_view gridHeaderText(int column, Language language) {
    // Tested before the cast, which would turn a negative column into a huge index.
    if (column < 0 || column >= kGridColumnCount) {
        return {};
    }
    return kHeaders[static_cast<std::size_t>(column)].in(language);
}

std::string_view gridFieldName(int column, Language language) {
    if (column < 0 || column >= kGridColumnCount) {
        return {};
    }
    return kFieldNames[static_cast<std::size_t>(column)].in(language);
}

std::string_view gridListEntryText(GridList list, int position, Language language) {
    const auto row = static_cast<std::size_t>(list);
    // The cast comes first here, so a negative list value becomes a huge row and fails the same
    // upper bound.
    if (row >= kListEntries.size() || position < 0 || position >= kGridListEntryCount) {
        return {};
    }
    return kListEntries[row][static_cast<std::size_t>(position)].in(language);
}

std::string_view toneOffText(Language language) {
    return kToneOff.in(language);
}

}  // namespace qm310::i18n
