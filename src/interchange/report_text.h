// The report of a CSV import or export in words, in either language: one line per row of the
// file (import) or per channel (export), and the text of one entry for the window's table.
#pragma once

#include <string>
#include <vector>

#include "interchange/channel_csv.h"

namespace qm310::interchange {

// What was done, with the column it concerns: "Frequency: 480.000000 MHz is outside the band
// 400-480MHz".
std::string reportEntryText(const ReportEntry& entry, i18n::Language language);

// "row 7 (channel 4): skipped, Frequency: ...", the entries of one row joined in one line; the
// lines follow the report's order.
std::vector<std::string> reportLines(const Report& report, i18n::Language language);

}  // namespace qm310::interchange
