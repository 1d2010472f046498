// What the tone editor of the channel table accepts: its key filter and the reading of a typed
// CTCSS tone or DCS code. No Qt, so tests call it directly.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qm310::ui {

// The character a typed key puts into the tone editor: digits, the period, Backspace and the
// letters D, N and I (typed lower case they come out upper case); nothing for every other key.
std::optional<char32_t> filterToneKey(char32_t c);

enum class ToneEntryKind {
    Unchanged,      // the cell keeps its tone
    Store,          // text holds the tone to store
    ResetToStored,  // the cell returns to the list entry at the channel's stored position
};

struct ToneEntry {
    ToneEntryKind kind = ToneEntryKind::Unchanged;
    std::string text;
};

// Reads the editor's text. offText is the list's first entry in the current language.
// A text starting with "D" is a DCS code "D" + digits + "N" or "I": a value above 777 becomes
// 777, a shorter code gets leading zeros and a longer one loses them (D0023N is D023N). Codes
// that are not three octal digits after that (D089N, D1.5N) are refused, because the radio would
// read other digits than the cell shows. Any other text is a CTCSS tone: the number it starts
// with, kept with one decimal when it lies within 67.0 .. 254.1 Hz.
ToneEntry readToneEntry(std::string_view typed, std::string_view offText);

}  // namespace qm310::ui
