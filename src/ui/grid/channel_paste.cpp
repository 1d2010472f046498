/*
 * Writes cell texts (pasted tables, copied blocks, a filled-down row) into the channels of a
 * profile and tells the caller what went in, what was refused and how many rows found no channel.
 * Each cell first gets a column, from a header row, the table's width or the copied block; the
 * rows then go into consecutive channels through the same key filters and entry rules the editors
 * use. Within a row the RX frequency comes first, because a channel without one takes no other
 * cell. A refused cell leaves its old value and the rest goes on. CSV channel lists take another
 * path: they are imported into an emptied copy of the profile, from which whole channels are
 * copied.
 */
#include "ui/grid/channel_paste.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <optional>

#include "i18n/channel_grid_texts.h"
#include "interchange/channel_csv.h"
#include "interchange/csv_values.h"
#include "interchange/report_text.h"
#include "model/channel_entry.h"
#include "model/decimal_number.h"
#include "model/value_tables.h"
#include "ui/grid/frequency_entry.h"
#include "ui/grid/tone_entry.h"

namespace qm310::ui {
namespace {

// Column values double as table column numbers. The number column is 0 and the cells run from 1 to
// 8, which is why the last column can also serve as the count of cells.
constexpr int kFirstColumn = static_cast<int>(Column::RxFrequency);
constexpr int kLastColumn = static_cast<int>(Column::ScanAdd);
constexpr int kChannelCells = kLastColumn;  // the eight cells of a channel
constexpr i18n::Language kLanguages[] = {i18n::Language::Chinese, i18n::Language::English};

std::string trimmed(const std::string& text) {
    // The parameter is unsigned char because std::isspace is undefined for negative values, which
    // the bytes of Chinese UTF-8 text would be where char is signed.
    const auto isSpace = [](unsigned char c) { return std::isspace(c) != 0; };
    auto first = std::find_if_not(text.begin(), text.end(), isSpace);
    auto last = std::find_if_not(text.rbegin(), text.rend(), isSpace).base();
    // In a text of nothing but spaces the two searches pass each other (first at the end, last at
    // the beginning), so the range must be checked before a string is built from it.
    return first < last ? std::string(first, last) : std::string();
}

// --- which column each cell goes to -----------------------------------------------------------

// The column a header names, in either language; the second tone header is the TX tone.
std::optional<Column> headerColumn(const std::string& text, bool toneSeen) {
    // Both languages are tried, so a table copied under one language can be pasted under the
    // other.
    for (i18n::Language mode : kLanguages) {
        for (int column = 0; column <= kLastColumn; ++column) {
            if (interchange::sameWord(text, i18n::gridHeaderText(column, mode)) ||
                (column > 0 && interchange::sameWord(text, i18n::gridFieldName(column, mode)))) {
                const auto found = static_cast<Column>(column);
                // The two tone columns can share a header text, so a match on it is settled by
                // order: the first is RX, a later one TX. A match on the field name alone names
                // its column exactly and skips this.
                if (isToneColumn(found) &&
                    interchange::sameWord(text, i18n::gridHeaderText(column, mode))) {
                    return toneSeen ? Column::TxTone : Column::RxTone;
                }
                return found;
            }
        }
    }
    return std::nullopt;
}

// The columns of a header row; nothing when the row is not one (it must name the RX frequency).
std::optional<std::vector<Column>> headerColumns(const std::vector<std::string>& row) {
    std::vector<Column> columns;
    bool toneSeen = false;
    bool rxNamed = false;
    for (const std::string& cell : row) {
        const std::string text = trimmed(cell);
        const std::optional<Column> column =
            text.empty() ? std::nullopt : headerColumn(text, toneSeen);
        // One unknown word makes the whole row data. Otherwise a data row with a single cell that
        // looks like a header would be swallowed.
        if (!text.empty() && !column) {
            return std::nullopt;
        }
        toneSeen = toneSeen || (column && isToneColumn(*column));
        rxNamed = rxNamed || column == Column::RxFrequency;
        // A blank header cell still takes a place, as Column::Channel, so that index k here stays
        // index k in the data rows.
        columns.push_back(column.value_or(Column::Channel));
    }
    if (!rxNamed) {
        return std::nullopt;
    }
    return columns;
}

// Whether a cell could stand in a number column: a whole number of at most two characters within
// the channel range, so "7" and "07" pass and "007" does not. A blank cell that reads as no number
// passes too, so one missing number does not spoil the column.
bool isChannelNumber(const std::string& cell) {
    const std::string text = trimmed(cell);
    const std::optional<long long> number = model::readWholeNumber(text);
    if (!number || text.size() > 2) {
        return text.empty();
    }
    return *number >= 1 && *number <= model::kChannelCount;
}

// Cells in column order from first on; Column::Channel marks a cell that is not pasted.
std::vector<Column> columnsFrom(int first, std::size_t count, bool numbered) {
    std::vector<Column> columns;
    if (numbered) {
        columns.push_back(Column::Channel);
    }
    // Cells beyond the last column get the marker and are dropped. From column 7 with four cells
    // the result is 7, 8, marker, marker.
    for (int column = first; columns.size() < count; ++column) {
        columns.push_back(column <= kLastColumn ? static_cast<Column>(column) : Column::Channel);
    }
    return columns;
}

// Chooses columns for a table without a header, by its widest row. Eight cells or more are taken
// as whole channels and start at the RX frequency, whatever cell was the target; a narrower table
// starts at the target column, so three cells at column 4 fill 4, 5 and 6.
std::vector<Column> dataColumns(const TextTable& rows, Column targetColumn) {
    std::size_t width = 0;
    for (const auto& row : rows) {
        width = std::max(width, row.size());
    }
    // Nine or more cells may begin with the channel number, but only if each row that has cells
    // agrees. The numbers are then skipped; they do not choose the channel a row goes to.
    const bool numbered =
        width > kChannelCells && std::all_of(rows.begin(), rows.end(), [](const auto& row) {
            return row.empty() || isChannelNumber(row.front());
        });
    if (numbered || width >= kChannelCells) {
        return columnsFrom(kFirstColumn, width, numbered);
    }
    return columnsFrom(static_cast<int>(targetColumn), width, false);
}

// --- the rules of each cell --------------------------------------------------------------------

enum class CellResult { Done, Refused };

// Writes cells straight into one channel of the profile and its list positions. The channel counts
// from 1 and must be in range, as it indexes the arrays without a check. References are kept, so
// the profile must outlive the object.
class ChannelPaste {
  public:
    ChannelPaste(model::RadioProfile& profile, int channel, int lowerMHz, int upperMHz)
        : channel_(profile.channels[static_cast<std::size_t>(channel - 1)]),
          positions_(profile.listPositions[static_cast<std::size_t>(channel - 1)]),
          lowerMHz_(lowerMHz),
          upperMHz_(upperMHz) {}

    bool isEmpty() const { return channel_.isEmpty(); }

    // The column must be one of the eight cells: anything that is neither frequency nor tone is
    // taken as a list column, and Column::Channel would give a negative list number. The text is
    // expected trimmed and not blank.
    CellResult paste(Column column, const std::string& text) {
        if (isFrequencyColumn(column)) {
            return pasteFrequency(column, text);
        }
        if (isToneColumn(column)) {
            return pasteTone(column, text);
        }
        return pasteListEntry(column, text);
    }

    // An empty RX frequency deletes the channel, as in the editor.
    void clear() {
        channel_ = model::ChannelRecord{};
        positions_ = model::ListPositions{};
    }

  private:
    // The editor's key filter and its length, then the commit's rules.
    std::optional<model::Frequency> frequency(const std::string& text) const {
        if (!std::all_of(text.begin(), text.end(),
                         [](unsigned char c) { return frequencyKeyPasses(c); })) {
            return std::nullopt;
        }
        // A text longer than the editor holds is cut to its length, not refused; what is left must
        // still be accepted as a frequency in the band.
        const model::FrequencyEntry entry =
            model::readFrequencyEntry(text.substr(0, kFrequencyEditorLength), lowerMHz_, upperMHz_);
        if (entry.kind != model::FrequencyEntryKind::Accepted) {
            return std::nullopt;
        }
        return entry.value;
    }

    CellResult pasteFrequency(Column column, const std::string& text) {
        const std::optional<model::Frequency> value = frequency(text);
        if (!value) {
            return CellResult::Refused;
        }
        if (column == Column::TxFrequency) {
            channel_.txFrequency = *value;
            return CellResult::Done;
        }
        channel_.rxFrequency = *value;
        // Without a TX frequency the channel counts as new and is filled by fillNewChannel. This
        // happens before the row's other cells are pasted, so those overwrite what was filled in;
        // a channel that has a TX frequency keeps its other cells.
        if (channel_.txFrequency.isEmpty()) {
            model::fillNewChannel(channel_, positions_);
        }
        return CellResult::Done;
    }

    // A list entry (the off entry in either language, a tone of the table) is taken as chosen
    // from the list, position and all; any other text as typed, through the tone editor's key
    // filter. The table's texts all pass the filter unchanged, so a text the filter changes is
    // none of them.
    CellResult pasteTone(Column column, const std::string& text) {
        // The off entry is compared before the key filter, so its text need not consist of
        // characters the tone editor lets through.
        for (i18n::Language mode : kLanguages) {
            if (interchange::sameWord(text, i18n::toneOffText(mode))) {
                toneOf(channel_, column) = model::ToneCode::off();
                positionOf(positions_, column) = 0;
                return CellResult::Done;
            }
        }
        std::string typed;
        for (unsigned char c : text) {
            const std::optional<char32_t> passed = filterToneKey(c);
            // A backspace passes the editor's filter as an editing key, but within a pasted text
            // there is nothing for it to edit.
            if (!passed || *passed == U'\b') {
                return CellResult::Refused;
            }
            typed += static_cast<char>(*passed);
        }
        const model::ToneText read = model::readToneText(typed);
        if (typed == text) {
            const model::ToneCode listed = model::ToneCode::fromReading(read);
            if (const std::optional<int> position = model::tonePosition(listed)) {
                toneOf(channel_, column) = listed;
                positionOf(positions_, column) = static_cast<std::int16_t>(*position);
                return CellResult::Done;
            }
        }
        const model::ToneEntry entry = model::readToneEntry(read);
        if (entry.kind != model::ToneEntryKind::Store) {
            return CellResult::Refused;
        }
        // A tone taken as typed changes the tone alone; the stored list position keeps its value.
        toneOf(channel_, column) = entry.tone;
        return CellResult::Done;
    }

    CellResult pasteListEntry(Column column, const std::string& text) {
        // The list columns follow each other from Power on in the order of i18n::GridList, so
        // Power is list 0 and the next column list 1. Changing the order of one enum without the
        // other would match texts against the wrong list.
        const auto list =
            static_cast<i18n::GridList>(static_cast<int>(column) - static_cast<int>(Column::Power));
        for (i18n::Language mode : kLanguages) {
            for (int position = 0; position < i18n::kGridListEntryCount; ++position) {
                if (interchange::sameWord(text, i18n::gridListEntryText(list, position, mode))) {
                    setListValue(channel_, column, position);
                    // The matching index is stored both as the channel's value and as its list
                    // position, so the two agree.
                    positionOf(positions_, column) = static_cast<std::int16_t>(position);
                    return CellResult::Done;
                }
            }
        }
        return CellResult::Refused;
    }

    model::ChannelRecord& channel_;
    model::ListPositions& positions_;
    int lowerMHz_;
    int upperMHz_;
};

// One pasted row into one channel: the RX frequency first, then the other cells in order.
void pasteRow(model::RadioProfile& profile, int channel, const std::vector<std::string>& row,
              const std::vector<Column>& columns, int lowerMHz, int upperMHz,
              std::vector<RefusedCell>& refused) {
    ChannelPaste paste(profile, channel, lowerMHz, upperMHz);
    // Tells apart two cases: nothing when the column is not pasted at all, and an empty text when
    // it is pasted but the cell is blank or the row too short. If a column appears twice, its
    // first cell counts.
    auto cellOf = [&](Column column) -> std::optional<std::string> {
        for (std::size_t k = 0; k < columns.size(); ++k) {
            if (columns[k] == column) {
                return trimmed(k < row.size() ? row[k] : std::string());
            }
        }
        return std::nullopt;
    };
    bool rxRefused = false;
    if (const std::optional<std::string> rx = cellOf(Column::RxFrequency)) {
        // A blank RX cell clears the channel, and so does a row too short to reach that column.
        // Without an RX column the channel is left as it is.
        if (rx->empty()) {
            paste.clear();
        } else if (paste.paste(Column::RxFrequency, *rx) == CellResult::Refused) {
            refused.push_back({channel, Column::RxFrequency, *rx});
            rxRefused = true;
        }
    }
    // Goes by table order, whatever order the header had.
    for (int k = kFirstColumn + 1; k <= kLastColumn; ++k) {
        const auto column = static_cast<Column>(k);
        const std::optional<std::string> text = cellOf(column);
        if (!text || text->empty()) {
            continue;  // nothing given: the cell stays
        }
        // Tested on the channel as it now stands. A refused RX frequency on a channel that already
        // has one leaves the old one, and the row's other cells still go in.
        if (paste.isEmpty()) {
            // A channel without an RX frequency holds nothing else; a refused RX frequency
            // already tells why the row did not go in.
            if (!rxRefused) {
                refused.push_back({channel, column, *text});
            }
            continue;
        }
        if (paste.paste(column, *text) == CellResult::Refused) {
            refused.push_back({channel, column, *text});
        }
    }
}

// The eight columns of a channel.
std::vector<Column> channelColumns() {
    return columnsFrom(kFirstColumn, kChannelCells, false);
}

// The table's columns among those of the cells, in order.
std::vector<Column> pastedColumns(const std::vector<Column>& columns) {
    // Walking the table instead of the given list drops the markers and any duplicates: marker, TX
    // tone, RX frequency becomes RX frequency, TX tone.
    std::vector<Column> pasted;
    for (int k = kFirstColumn; k <= kLastColumn; ++k) {
        if (std::find(columns.begin(), columns.end(), static_cast<Column>(k)) != columns.end()) {
            pasted.push_back(static_cast<Column>(k));
        }
    }
    return pasted;
}

// The rows into the columns, one channel a row from channel on.
PasteOutcome pasteRows(model::RadioProfile& profile, TextTable::const_iterator first,
                       TextTable::const_iterator last, const std::vector<Column>& columns,
                       int channel, int lowerMHz, int upperMHz) {
    PasteOutcome outcome;
    outcome.columns = pastedColumns(columns);
    for (auto row = first; row != last; ++row, ++channel) {
        // Rows past the last channel are counted, not wrapped round: three rows pasted at the last
        // channel give one channel and two rows left out.
        if (channel > model::kChannelCount) {
            ++outcome.rowsLeftOut;
            continue;
        }
        pasteRow(profile, channel, *row, columns, lowerMHz, upperMHz, outcome.refused);
        // The channel is listed even if some or all of its cells were refused.
        outcome.channels.push_back(channel);
    }
    return outcome;
}

}  // namespace

// With a header the target gives only the first channel, as the header names the columns, and the
// header row itself takes no channel.
PasteOutcome pasteCells(model::RadioProfile& profile, const TextTable& rows, PasteTarget target,
                        int lowerMHz, int upperMHz) {
    if (rows.empty()) {
        return {};
    }
    if (std::optional<std::vector<Column>> header = headerColumns(rows.front())) {
        return pasteRows(profile, std::next(rows.begin()), rows.end(), *header, target.channel,
                         lowerMHz, upperMHz);
    }
    return pasteRows(profile, rows.begin(), rows.end(), dataColumns(rows, target.column),
                     target.channel, lowerMHz, upperMHz);
}

// The block brings its own columns, so nothing is guessed: the first row is always data, even if
// it reads like a header.
PasteOutcome pasteCopiedCells(model::RadioProfile& profile, const CellBlock& cells, int channel,
                              int lowerMHz, int upperMHz) {
    return pasteRows(profile, cells.rows.begin(), cells.rows.end(), cells.columns, channel,
                     lowerMHz, upperMHz);
}

// Copies the first channel's cells into the others by way of their texts, so they meet the same
// rules as a paste, and list positions follow from the matched entries. With fewer than two
// channels nothing is written.
PasteOutcome fillDown(model::RadioProfile& profile, const std::vector<int>& channels,
                      const std::vector<Column>& columns, i18n::Language language, int lowerMHz,
                      int upperMHz) {
    PasteOutcome outcome;
    outcome.columns = pastedColumns(columns);
    if (channels.size() < 2) {
        return outcome;
    }
    const model::ChannelRecord& first =
        profile.channels[static_cast<std::size_t>(channels.front() - 1)];
    std::vector<std::string> row;
    // The texts are taken once, before any channel is written. They may be in either language,
    // since list entries and the off tone are matched in both.
    for (Column column : outcome.columns) {
        row.push_back(cellTextOf(first, column, language));
    }
    for (auto channel = std::next(channels.begin()); channel != channels.end(); ++channel) {
        pasteRow(profile, *channel, row, outcome.columns, lowerMHz, upperMHz, outcome.refused);
        outcome.channels.push_back(*channel);
    }
    return outcome;
}

// Recognises a list by its first row, which must contain both words in any position; other cells
// do not matter.
bool isCsvChannelList(const TextTable& rows) {
    if (rows.empty()) {
        return false;
    }
    const auto names = [&rows](std::string_view column) {
        return std::any_of(rows.front().begin(), rows.front().end(),
                           [column](const std::string& cell) {
                               return interchange::sameWord(trimmed(cell), column);
                           });
    };
    return names("Location") && names("Frequency");
}

PasteOutcome pasteChannelList(model::RadioProfile& profile, std::string_view text,
                              int targetChannel, i18n::Language language) {
    // The list is read onto empty channels of the window's band: what the list leaves out (the
    // busy lockout) is what a new channel has.
    model::RadioProfile base = profile;
    base.channels = {};
    base.listPositions = {};
    const interchange::CsvImportResult read = interchange::importChannelsCsv(text, base);
    PasteOutcome outcome;
    outcome.tooManyRows = read.tooManyRows;
    outcome.columns = channelColumns();
    int first = 0;
    for (int location = 1; location <= model::kChannelCount; ++location) {
        const auto from = static_cast<std::size_t>(location - 1);
        if (read.profile.channels[from].isEmpty()) {
            continue;
        }
        // The first filled location lands on the target channel and the rest keep their distance
        // from it: locations 3, 4 and 7 pasted at channel 2 go to 2, 3 and 6. Channels 4 and 5,
        // opposite the gap, are not touched.
        first = first == 0 ? location : first;
        const int channel = targetChannel + location - first;
        if (channel > model::kChannelCount) {
            ++outcome.rowsLeftOut;
            continue;
        }
        const auto to = static_cast<std::size_t>(channel - 1);
        // The whole channel is replaced together with its list positions. Nothing else is taken
        // from the profile that was read.
        profile.channels[to] = read.profile.channels[from];
        profile.listPositions[to] = read.profile.listPositions[from];
        outcome.channels.push_back(channel);
    }
    interchange::Report refusals;
    // Only skipped rows are reported as refused; the other entries of the import report are
    // dropped.
    std::copy_if(read.report.begin(), read.report.end(), std::back_inserter(refusals),
                 [](const interchange::ReportEntry& entry) {
                     return entry.outcome == interchange::ReportOutcome::Skipped;
                 });
    outcome.refusedRows = interchange::reportLines(refusals, language);
    return outcome;
}

}  // namespace qm310::ui
