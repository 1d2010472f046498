// The import's report for a person: the one summary line, the rows skipped for one reason
// grouped into one line, and every row with its fate when asked for.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "interchange/channel_list.h"

namespace qm310::interchange {

// "16 channels taken from 128 rows into channels 1–16; 112 skipped" (with "; 5 not chosen" when
// a choice left rows out), or "No channel taken from 40 rows; 40 skipped". The window's report
// shows it at its top, qm310-cli on standard output.
std::string importSummary(const CsvImportResult& result, i18n::Language language);

// A hint added to the grouped line of a reason: "use --rows or --fit" after "location outside
// 1 to 16".
struct ReasonHint {
    i18n::MessageId reason;
    i18n::MessageId hint;
};

// The report's lines (reportLines), except that rows skipped for one reason, three or more of
// them, make one line where the first of them stands: "112 rows: location outside 1 to 16 (rows
// 18–129)".
std::vector<std::string> groupedReportLines(const Report& report, i18n::Language language,
                                            std::span<const ReasonHint> hints = {});

// One line for every row of the list, in file order, with the notes about the file before them:
// what the report says of it, else that it was taken as written or not chosen.
std::vector<std::string> everyRowLines(const CsvImportResult& result, const ChannelList& list,
                                       i18n::Language language);

// When another band takes more rows of the list than the list's band: "no row can be taken in
// the band 400-480MHz; the band 136-174MHz takes 38 of 40 rows", or "the band 136-174MHz would
// take 38 of 40 rows, the band 400-480MHz takes 2" when the list's band takes some.
std::optional<std::string> betterBandText(const ChannelList& list, i18n::Language language);

}  // namespace qm310::interchange
