// Channel lists as CSV files in the column layout that radio programmers exchange, both ways,
// with a report of everything that could not be carried over as written.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "i18n/message_catalog.h"
#include "model/radio_profile.h"

namespace qm310::interchange {

// The columns in the order export writes them; import finds them by name in any order.
enum class CsvColumn {
    Location,
    Name,
    Frequency,
    Duplex,
    Offset,
    Tone,
    RToneFreq,
    CToneFreq,
    DtcsCode,
    DtcsPolarity,
    RxDtcsCode,
    CrossMode,
    Mode,
    TStep,
    Skip,
    Power,
    Comment,
    Urcall,
    Rpt1call,
    Rpt2call,
    Dvcode,
    Count
};
inline constexpr int kCsvColumnCount = static_cast<int>(CsvColumn::Count);
std::string_view csvColumnName(CsvColumn column);

enum class ReportOutcome {
    Skipped,  // import: the row was not taken
    LeftOut,  // export: the channel was not written
    Changed,  // the row was taken, or the channel written, with this change
    Note,     // a remark about the file or a column
};

// One thing done about one row (import) or one channel (export).
struct ReportEntry {
    int row = 0;         // the file's row, the header being row 1; 0 for the file as a whole
    int channel = 0;     // 1..16; 0 when the row names no channel
    std::string column;  // the column's name; empty when about the row as a whole
    ReportOutcome outcome = ReportOutcome::Note;
    i18n::MessageId what = i18n::MessageId::CsvReportFile;
    std::vector<std::string> values;  // %1, %2 ... of the text
    bool operator==(const ReportEntry&) const = default;
};
using Report = std::vector<ReportEntry>;

// The largest CSV file the import reads: a list of every channel of a large radio is a few
// hundred kilobytes; a larger file is no channel list.
inline constexpr std::size_t kMaxCsvBytes = std::size_t{4} * 1024 * 1024;
// The most rows (the header's included, blank lines not) that the import reads: the largest
// radios hold a few thousand channels. A file with more is refused before its rows are read
// and reported, which would take memory and time for each.
inline constexpr std::size_t kMaxCsvRows = 10'000;

struct CsvImportOptions {
    // Channels that the file does not name are emptied instead of kept from the base.
    bool replace = false;
};

// What became of one row of a channel list.
struct RowPlace {
    int channel = 0;        // the channel it became; 0 when it was not taken
    bool replaces = false;  // that channel of the base held a channel, which it replaced
    bool chosen = false;    // the row was chosen (an import by location chooses every row)
};

struct CsvImportResult {
    bool channelList = true;      // false: the first row names no Location and Frequency columns
    bool tooManyRows = false;     // more rows than kMaxCsvRows: nothing was read
    model::RadioProfile profile;  // the base, with the channels taken from the file
    Report report;                // in the order of the file's rows
    int channelsTaken = 0;
    int rowsSkipped = 0;         // rows chosen and not taken
    int rowsRead = 0;            // the rows of the file that hold a cell
    int rowsNotChosen = 0;       // rows left out by the choice, not for a reason of their own
    std::vector<RowPlace> rows;  // one per row read, in file order
    bool namesDropped = false;   // a row taken had a name or a comment, which the radio cannot keep
};

// Takes the channels of a CSV file onto the base profile, each row into the channel its Location
// names, by the rules the window applies to typed values: the base's band, the channel raster and
// the radio's tone table. A row that breaks a rule is skipped and reported; everything else of
// the base stays as it was. (channel_list.h and row_placement.h read and place rows by choice.)
CsvImportResult importChannelsCsv(std::string_view text, const model::RadioProfile& base,
                                  const CsvImportOptions& options = {});

struct CsvExportResult {
    std::string text;  // UTF-8 without byte order mark, comma, point, CRLF
    Report report;     // what the file cannot keep
};

// Every channel that has a receive frequency, as one row each, locations 1 to 16.
CsvExportResult exportChannelsCsv(const model::RadioProfile& profile);

}  // namespace qm310::interchange
