// A CSV channel list read row by row before any row becomes a channel: what each row holds, what
// taking it would change, and why a row cannot be taken. The import, the window's picker and the
// built-in channel plans all start from here; placing rows into channels is row_placement.h.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "interchange/channel_csv.h"

namespace qm310::interchange {

// One row of the file as the picker shows it. Small on purpose: a long list is held whole.
struct ListRow {
    int row = 0;               // the file's row as a spreadsheet shows it, the header being row 1
    std::string locationText;  // the Location cell, trimmed
    std::optional<int> location;  // its whole number; nothing for any other text
    // What the row gives, as far as it could be read (also for a row of another band). Busy
    // lockout stays empty: it is the replaced channel's.
    model::ChannelRecord channel;
    std::string name;  // shown, never stored: the radio keeps no names
    std::string comment;
    std::optional<ReportEntry> refusal;  // why the row cannot be taken in the list's band
    Report changes;                      // what taking it changes (raster, a dropped tone)
    std::uint8_t bands = 0;              // bit b set: the row can be taken in band b
    bool powerGiven = true;  // false: an empty Power cell; a channel it replaces keeps its power

    bool usable() const { return !refusal.has_value(); }
    bool usableIn(int band) const { return band >= 0 && band < 8 && ((bands >> band) & 1U) != 0; }
};

struct ChannelList {
    bool channelList = true;   // false: the first row names no Location and Frequency columns
    bool tooManyRows = false;  // more rows than kMaxCsvRows: none was read (channelList is false)
    int band = 0;              // the band the rows were read against
    bool fromZero = false;     // the locations count from 0: a location 0 and no location 16
    bool hasPowerColumn = false;
    Report notes;               // about the file as a whole (missing columns), on the header's row
    std::vector<ListRow> rows;  // every row that holds a cell, in file order
};

// Reads every row of a CSV file by the rules the window applies to typed values, against the band
// at that position of the band table. Rows whose cells are all empty are left out without a word.
ChannelList readChannelList(std::string_view text, int band);

// The band that takes the most rows of the list, the list's own band on a tie; nothing when no
// band takes any. Rows that cannot be taken in any band (a mode, a tone) count for none.
std::optional<int> bandTakingMostRows(const ChannelList& list);
// How many rows of the list the band takes.
int rowsTakenBy(const ChannelList& list, int band);

}  // namespace qm310::interchange
