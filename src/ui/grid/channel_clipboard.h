// The channel table as text on the clipboard: copied channels as tab-separated lines under a
// header line, copied cells as tab-separated lines alone, and text pasted from a spreadsheet
// (tab- or comma-separated) read back into cells. No Qt.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "i18n/language_mode.h"
#include "model/radio_profile.h"
#include "ui/grid/grid_cells.h"

namespace qm310::ui {

using TextTable = std::vector<std::vector<std::string>>;

// The header line (the table's column headers) and one line per channel: its number and the
// eight cells as the table shows them in the language. Lines end with "\n".
std::string channelsAsText(const model::RadioProfile& profile, const std::vector<int>& channels,
                           i18n::Language language);

// The cells of the channels in the columns (both in order) as the table shows them in the
// language: one line per channel, its cells separated by tabs, as spreadsheets take them. Lines
// end with "\n", except a single cell, which is its text alone.
std::string cellsAsText(const model::RadioProfile& profile, const std::vector<int>& channels,
                        const std::vector<Column>& columns, i18n::Language language);

// Copied cells as this program keeps them beside their text: a line of the columns' numbers,
// then the cells' lines, so that a paste puts them back into the columns they came from.
std::string cellBlockAsText(const model::RadioProfile& profile, const std::vector<int>& channels,
                            const std::vector<Column>& columns, i18n::Language language);

struct CellBlock {
    std::vector<Column> columns;
    TextTable rows;
};

// Reads what cellBlockAsText wrote; nothing when the text is not such a block.
std::optional<CellBlock> readCellBlock(std::string_view text);

// Rows of cells: separated by tabs, or else by commas (by semicolons when the text has no
// comma), with fields in double quotes as spreadsheets write them. A byte-order mark, "\r\n"
// line ends and the newline after the last line are taken as spreadsheets give them.
TextTable splitPastedText(std::string_view text);

}  // namespace qm310::ui
