// Pasting cells into the channel table: every value passes the rules that typing it or choosing
// it from a list would apply (band, raster snap, tone rules, list words in either language), and
// a value those rules refuse leaves its cell as it was. No Qt.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "i18n/language_mode.h"
#include "model/radio_profile.h"
#include "ui/grid/channel_clipboard.h"
#include "ui/grid/grid_cells.h"

namespace qm310::ui {

// Where a paste starts: the first selected channel, and the column that a row of fewer cells
// than a whole channel starts in.
struct PasteTarget {
    int channel = 1;
    Column column = Column::RxFrequency;
};

struct RefusedCell {
    int channel;
    Column column;
    std::string value;  // as pasted
};

// The largest paste taken: a channel list of the largest radios in any layout is a few hundred
// kilobytes, and the table holds sixteen channels. A larger text is refused as a whole, before
// it is split into cells.
inline constexpr std::size_t kMaxPasteBytes = std::size_t{512} * 1024;

struct PasteOutcome {
    std::vector<int> channels;    // the channels that a row went to, in order
    std::vector<Column> columns;  // the columns the rows' cells went to, in order
    std::vector<RefusedCell> refused;
    std::vector<std::string> refusedRows;  // rows of a CSV channel list, each with its reason
    int rowsLeftOut = 0;                   // rows that would have gone beyond channel 16
    bool tooManyRows = false;              // a CSV channel list of more rows than one is read with
};

// Pastes the rows into the profile from target on, one channel a row. A first row of the table's
// headers (in either language) names the columns; a row of nine cells whose first is a channel
// number, or of eight cells, is a whole channel; shorter rows start at target.column. Within a
// row the RX frequency goes first: an empty one clears the channel, a new one fills an empty
// channel with the defaults of a new channel, as typing does. The band is lower <= f < upper MHz.
PasteOutcome pasteCells(model::RadioProfile& profile, const TextTable& rows, PasteTarget target,
                        int lowerMHz, int upperMHz);

// Pastes cells copied in this table into the columns they came from, one channel a row from
// channel on, by the same rules.
PasteOutcome pasteCopiedCells(model::RadioProfile& profile, const CellBlock& cells, int channel,
                              int lowerMHz, int upperMHz);

// Each column's cell of the first channel goes into the same column of the other channels (in
// order), by the rules of pasting it there; the outcome lists those other channels.
PasteOutcome fillDown(model::RadioProfile& profile, const std::vector<int>& channels,
                      const std::vector<Column>& columns, i18n::Language language, int lowerMHz,
                      int upperMHz);

// Whether the rows are a channel list in CSV as radio programmers exchange it: the first row
// names the Location and the Frequency columns.
bool isCsvChannelList(const TextTable& rows);

// Pastes such a list from the target channel on: its channels in the order of their locations,
// keeping the distances between them. Each row passes the list's rules, which are the rules of
// typing (the band, the raster, the tone table); a row they refuse changes no channel and is
// told in refusedRows, in the language.
PasteOutcome pasteChannelList(model::RadioProfile& profile, std::string_view text,
                              int targetChannel, i18n::Language language);

}  // namespace qm310::ui
