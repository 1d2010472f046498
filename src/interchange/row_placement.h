// Which rows of a channel list go into which channels: by their Location, as a list that names
// its channels is meant, or the rows a user chose into consecutive channels from a target on.
// The window's picker shows what a choice gives before anything changes; the import applies it.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "interchange/channel_list.h"

namespace qm310::interchange {

enum class Placing {
    ByLocation,   // each row into the channel its Location names (a list counted from 0 shifts)
    FromChannel,  // the chosen rows, in file order, into consecutive channels from firstChannel
};

struct RowChoice {
    Placing placing = Placing::ByLocation;
    int firstChannel = 1;      // FromChannel: the channel the first chosen row goes into
    std::vector<bool> chosen;  // one per row of the list; a row past its end is not chosen
};

// Every row, each into the channel its Location names: the import as it always was.
RowChoice everyRowByLocation(const ChannelList& list);
// Every row, in file order, into the channels from first on: those that cannot be taken and
// those for which no channel is left are reported.
RowChoice everyRowFrom(const ChannelList& list, int first);
// What the picker ticks when it opens: a list whose rows all name a channel of 1 to 16, none
// named twice, keeps its locations; any other list gets its first usable rows from first on.
RowChoice preselection(const ChannelList& list, int first);
// The channels from first on: how many rows a choice may tick.
int channelsFrom(int first);

struct PlacementOptions {
    bool replace = false;  // the channels that no chosen row names are emptied
};

// The base with the chosen rows in their channels, and the report: the list's notes, then for
// each chosen row in file order why it was not taken or what was changed on the way. A chosen row
// that cannot be taken keeps its channel as the base has it and, placed from a channel, takes no
// channel.
CsvImportResult placeRows(const ChannelList& list, const RowChoice& choice,
                          const model::RadioProfile& base, const PlacementOptions& options = {});

// A list of row numbers as a user types it, "1,3,5-9": each range in order, low to high.
struct NumberRange {
    int first = 0;
    int last = 0;
    bool operator==(const NumberRange&) const = default;
};
// Nothing for a text that is not such a list: empty items, a range going down, no digits.
std::optional<std::vector<NumberRange>> readNumberList(std::string_view text);

enum class RowNumbering {
    FileRow,   // the file's rows as the report counts them, the header being row 1
    Location,  // the Location cell as it is written in the file
};

struct ChosenRows {
    std::vector<bool> chosen;          // one per row of the list
    std::vector<NumberRange> unknown;  // the ranges that match no row of the list
};
ChosenRows chooseRows(const ChannelList& list, const std::vector<NumberRange>& ranges,
                      RowNumbering numbering);

}  // namespace qm310::interchange
