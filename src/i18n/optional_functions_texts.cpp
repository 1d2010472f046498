/*
 * Builds, at compile time, one dialog's table of captions, list entries and label links, and makes
 * the texts of its regular lists on request. The bounds of those made lists come from the domains
 * of the settings, and a static assertion matches each linked list with its setting during the
 * build. Callers get the table by reference, and its made runs point back to the two entry
 * functions at the end.
 */
#include "i18n/optional_functions_texts.h"

#include <array>

#include "i18n/setting_lists.h"

namespace qm310::i18n {
namespace {

constexpr std::array kCaptions{
    Caption{"Form5", "可选功能", "Optional Function"},
    Caption{"Frame2", "扫描", "Scan"},
    Caption{"Label14", "优先", "Priority"},
    Caption{"Label15", "优先信道", "Preferred channel"},
    Caption{"Label17", "回扫时间A", "Retrace Time A"},
    Caption{"Label16", "回扫时间B", "Retrace Time B"},
    Caption{"Label18", "返回信道", "Return channel"},
    Caption{"Label19", "扫描接收恢复延时时间(秒)", "Scan receive delay time(S)"},
    Caption{"Label20", "扫描发射恢复延时时间(秒)", "Scan launch delay time(S)"},
    Caption{"Label4", "PTT ID", "PTT ID"},
    Caption{"Label11", "复制", "Duplicate"},
    Caption{"Command1", "确定", "OK"},
    Caption{"Command2", "取消", "Cancel"},
};

// The wording, odd English included, is the program's own and kept letter for letter.
constexpr std::array kEntries{
    ListEntry{"Combo4", 0, "发射开始", "Launch Start"},
    ListEntry{"Combo4", 1, "发射结束", "Launch End"},
    ListEntry{"Combo4", 2, "两者", "Both"},
    ListEntry{"Combo10", 0, "禁止", "Off"},
    ListEntry{"Combo10", 1, "使能", "On"},
    ListEntry{"Combo11", 0, "无", "No"},
    ListEntry{"Combo11", 1, "固定", "Fixed"},
    ListEntry{"Combo11", 2, "选定", "Selected"},
    ListEntry{"Combo13", 0, "空", "Empty"},
    ListEntry{"Combo14", 0, "空", "Empty"},
    ListEntry{"Combo15", 0, "选定", "Selected"},
    ListEntry{"Combo15", 1, "选定+当前", "Selected+Current"},
    ListEntry{"Combo15", 2, "优先", "priority"},
    ListEntry{"Combo15", 3, "优先+当前", "priority+Current"},
};

using OF = model::OptionalFunctions;
// These must stay references: kLists stores the addresses of the settings, and listText in
// profile_field_texts.cpp finds a setting's list by comparing addresses, so a copy would match
// nothing there.
constexpr auto& kPttIdMode = model::settingOf<&OF::pttIdMode>();
constexpr auto& kDuplicate = model::settingOf<&OF::duplicateEnable>();
constexpr auto& kPriorityMode = model::settingOf<&OF::priorityMode>();
constexpr auto& kPriorityChannel = model::settingOf<&OF::priorityChannel>();
constexpr auto& kRevertTimeA = model::settingOf<&OF::revertTimeA>();
constexpr auto& kRevertTimeB = model::settingOf<&OF::revertTimeB>();
constexpr auto& kReturnChannel = model::settingOf<&OF::returnChannel>();
constexpr int kRevertTimeEntries = kRevertTimeA.domain.entries();
constexpr int kPriorityChannelEntries = kPriorityChannel.domain.entries();
// Both lists get their texts from revertTimeEntry, which tests the position against this single
// count.
static_assert(kRevertTimeB.domain.entries() == kRevertTimeEntries, "one revert-time list");

// Combo13 and Combo14 start at 1 because kEntries already gives their position 0; starting at 0
// would yield two texts there and fail the check on kTexts. The last position is inclusive, hence
// the count minus one.
constexpr std::array kMade{
    MadeEntries{"Combo12", 0, kPriorityChannelEntries - 1, &priorityChannelEntry},
    MadeEntries{"Combo13", 1, kRevertTimeEntries - 1, &revertTimeEntry},
    MadeEntries{"Combo14", 1, kRevertTimeEntries - 1, &revertTimeEntry},
};

constexpr std::array kLists{
    SettingList{"Combo4", &kPttIdMode},      SettingList{"Combo10", &kDuplicate},
    SettingList{"Combo11", &kPriorityMode},  SettingList{"Combo12", &kPriorityChannel},
    SettingList{"Combo13", &kRevertTimeA},   SettingList{"Combo14", &kRevertTimeB},
    SettingList{"Combo15", &kReturnChannel},
};

// Each list, delay box and delay bar is named by the label beside it.
constexpr std::array kNamedBy{
    NamedBy{"Combo11", "Label14"},  NamedBy{"Combo12", "Label15"}, NamedBy{"Combo13", "Label17"},
    NamedBy{"Combo14", "Label16"},  NamedBy{"Combo15", "Label18"}, NamedBy{"Text5", "Label19"},
    NamedBy{"VScroll1", "Label19"}, NamedBy{"Text6", "Label20"},   NamedBy{"VScroll2", "Label20"},
    NamedBy{"Combo4", "Label4"},    NamedBy{"Combo10", "Label11"},
};

constexpr WindowTexts kTexts{kCaptions, kEntries, {}, kMade, kLists, kNamedBy};
static_assert(listsMatchSettings(kTexts), "a list's entries must match its setting");

// Needs a value from 0 to 99, since others give characters that are not digits; 5 becomes "05".
std::string twoDigits(int value) {
    return {static_cast<char>('0' + value / 10), static_cast<char>('0' + value % 10)};
}

}  // namespace

const WindowTexts& optionalFunctionsTexts() {
    return kTexts;
}

std::string revertTimeEntry(int position) {
    if (position < 1 || position >= kRevertTimeEntries) {
        return {};
    }
    // In hundredths of a second, so that no binary fraction can round 0.55 to "0.54".
    const int hundredths = 50 + 5 * (position - 1);
    // Position 1 gives 50 and "0.50 S", position 11 gives 100 and "1.00 S". Padding the remainder
    // keeps the zero at position 12, where 105 reads "1.05 S" and not "1.5 S".
    return std::to_string(hundredths / 100) + "." + twoDigits(hundredths % 100) + " S";
}

std::string priorityChannelEntry(int position) {
    if (position < 0 || position >= kPriorityChannelEntries) {
        return {};
    }
    // Positions count from 0 but channels from 1, so position 0 reads "01" and position 9 reads
    // "10".
    return twoDigits(position + 1);
}

}  // namespace qm310::i18n
