// The words of the channel table in both languages: its header row and the entries of its list
// editors (the tone list's off entry and the four two-entry lists).
#pragma once

#include <string_view>

namespace qm310::i18n {

// The four two-valued columns of the channel table, each with a list of two entries.
enum class GridList { Power, BusyLockout, Bandwidth, ScanAdd };

inline constexpr int kGridColumnCount = 9;
inline constexpr int kGridListEntryCount = 2;

// Header text of column 0..8 for the language mode (0 Chinese, any other value English); empty
// for a column outside the table.
std::string_view gridHeaderText(int column, int languageMode);

// Entry 0 or 1 of a list editor; empty for a position outside the list.
std::string_view gridListEntryText(GridList list, int position, int languageMode);

// The first entry of the tone list: no tone.
std::string_view toneOffText(int languageMode);

}  // namespace qm310::i18n
