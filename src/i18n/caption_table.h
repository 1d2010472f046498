// The shape of a window's caption table: which control gets which text in Chinese and English,
// the texts of list entries by position, and the list entries that are built from a number.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "i18n/language_mode.h"

namespace qm310::model {
struct Setting;
}

namespace qm310::i18n {

enum class CaptionTarget {
    Text,     // a label's or button's text, a group's or menu's title, an action's text, or the
              // window title when the object name is the window's own
    ToolTip,  // the tooltip of an action or a control; a toolbar button whose action has no text
              // of its own is named by it too
    // The name assistive technology reads for a control that shows no text of its own (the
    // channel table, a box without a label); it is never shown on screen
    AccessibleName,
};

// A control's text, found by the control's object name.
struct Caption {
    std::string_view objectName;
    std::string_view chinese;
    std::string_view english;
    CaptionTarget target = CaptionTarget::Text;

    constexpr std::string_view in(Language language) const {
        return textIn(language, chinese, english);
    }
};

// The text of one entry of a list (zero-based position).
struct ListEntry {
    std::string_view objectName;
    int position;
    std::string_view chinese;
    std::string_view english;
};

// Entries first..last of a list read "<number><suffix>", number = multiplier * position + offset,
// written in decimal without leading zeros or spaces.
struct NumberedEntries {
    std::string_view objectName;
    int first;
    int last;
    int multiplier;
    int offset;
    std::string_view chineseSuffix;
    std::string_view englishSuffix;
};

// Entries first..last of a list whose text the program makes from the position, the same in both
// languages ("01" ... "16", "0.50 S" ... "5.00 S").
struct MadeEntries {
    std::string_view objectName;
    int first;
    int last;
    std::string (*text)(int position);
};

// A list that shows a setting of the profile: it has one entry per entry of the setting's domain
// (see setting_lists.h, which checks each table at compile time).
struct SettingList {
    std::string_view objectName;
    const model::Setting* setting;
};

// A control named by the caption of another one (a list by the label beside it, a slider by its
// group's title): assistive technology reads the label's text, without its access-key mark and
// closing colon, as the control's name, and the label's access key goes to the control.
struct NamedBy {
    std::string_view control;
    std::string_view label;  // the object name of a caption of the same table
};

// Everything a language switch writes into one window.
struct WindowTexts {
    std::span<const Caption> captions;
    std::span<const ListEntry> entries;
    std::span<const NumberedEntries> numbered;
    std::span<const MadeEntries> made = {};
    std::span<const SettingList> lists = {};
    std::span<const NamedBy> namedBy = {};
};

// The text of entry position of the list named objectName; nothing when the table does not name
// that entry (it then keeps its text in both languages).
std::optional<std::string> listEntryText(const WindowTexts& texts, std::string_view objectName,
                                         int position, Language language);

// The setting a list shows, nullptr when it shows none; the number of its entries (0 for none).
const model::Setting* listSetting(const WindowTexts& texts, std::string_view objectName);
int listLength(const WindowTexts& texts, std::string_view objectName);

// The caption of a control; nothing when the table does not name it.
std::optional<std::string_view> captionText(const WindowTexts& texts, std::string_view objectName,
                                            CaptionTarget target, Language language);

// The name assistive technology reads for a control of the table: its AccessibleName caption,
// else the text of the label that names it (NamedBy) as a name (nameFromCaption). Nothing when the
// table names neither.
std::optional<std::string> accessibleNameText(const WindowTexts& texts, std::string_view objectName,
                                              Language language);

// A caption as a name: the access-key marks taken out ("(&F)" whole, as the key stands beside
// the words there), a closing colon (":" or "：") and spaces too.
std::string nameFromCaption(std::string_view caption);
// Whether the caption writes its access key in brackets after the words: "查找(&F)：".
bool hasBracketedAccessKey(std::string_view caption);

}  // namespace qm310::i18n
