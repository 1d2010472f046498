// The channel table as text on the clipboard: copied channels as tab-separated lines under a
// header line, and text pasted from a spreadsheet (tab- or comma-separated) read back into
// cells. No Qt.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "i18n/language_mode.h"
#include "model/radio_profile.h"

namespace qm310::ui {

using TextTable = std::vector<std::vector<std::string>>;

// The header line (the table's column headers) and one line per channel: its number and the
// eight cells as the table shows them in the language. Lines end with "\n".
std::string channelsAsText(const model::RadioProfile& profile, const std::vector<int>& channels,
                           i18n::Language language);

// Rows of cells: separated by tabs, or else by commas (by semicolons when the text has no
// comma), with fields in double quotes as spreadsheets write them. A byte-order mark, "\r\n"
// line ends and the newline after the last line are taken as spreadsheets give them.
TextTable splitPastedText(std::string_view text);

}  // namespace qm310::ui
