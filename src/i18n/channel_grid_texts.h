// The words of the channel table in both languages: its header row and the entries of its list
// editors (the tone list's off entry and the four two-entry lists).
#pragma once

#include <string_view>

#include "i18n/language_mode.h"

namespace qm310::i18n {

// The four two-valued columns of the channel table, each with a list of two entries.
enum class GridList { Power, BusyLockout, Bandwidth, ScanAdd };

inline constexpr int kGridColumnCount = 9;
inline constexpr int kGridListEntryCount = 2;

// Header text of column 0..8; empty for a column outside the table.
std::string_view gridHeaderText(int column, Language language);

// What column 1..8 holds, as undo steps and paste reports name it (the headers of the two tone
// columns read the same); empty for another column.
std::string_view gridFieldName(int column, Language language);

// Entry 0 or 1 of a list editor; empty for a position outside the list.
std::string_view gridListEntryText(GridList list, int position, Language language);

// The first entry of the tone list: no tone.
std::string_view toneOffText(Language language);

}  // namespace qm310::i18n
