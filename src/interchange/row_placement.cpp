// Placing the rows of a channel list into channels, by location or from a target channel on.
#include "interchange/row_placement.h"

#include <array>

#include "interchange/csv_values.h"
#include "model/decimal_number.h"
#include "model/value_tables.h"

namespace qm310::interchange {
namespace {

using i18n::MessageId;
using model::ChannelRecord;

// The list positions a decoded channel would have, so the editors open on its values.
model::ListPositions positionsOf(const ChannelRecord& c) {
    // A tone without a position in the table gets 0, so the editor still has an entry to open on.
    const auto position = [](const model::ToneCode& tone) {
        return static_cast<std::int16_t>(model::tonePosition(tone).value_or(0));
    };
    // The values are matched to the fields by order alone, so this must follow the order in
    // ListPositions. A power that is not set counts as not High and gives 0.
    return {position(c.rxTone),
            position(c.txTone),
            static_cast<std::int16_t>(c.power == model::Power::High ? 1 : 0),
            static_cast<std::int16_t>(c.busyLockout == model::BusyLockout::Carrier ? 1 : 0),
            static_cast<std::int16_t>(c.bandwidth == model::Bandwidth::Wide ? 1 : 0),
            static_cast<std::int16_t>(c.scanAdd == model::ScanAdd::Yes ? 1 : 0)};
}

// The channel a row's Location names: 1..16 for a channel of the radio, else outside.
int locationChannel(const ChannelList& list, const ListRow& row) {
    // In a list that counts from zero, Location 0 is channel 1 and 15 is channel 16. A row without
    // a Location gives 0, which isChannel turns down.
    return row.location ? *row.location + (list.fromZero ? 1 : 0) : 0;
}

bool isChannel(int channel) {
    return channel >= 1 && channel <= model::kChannelCount;
}

// The channel stays 0 because a row skipped for this reason went into none.
ReportEntry rowEntry(const ListRow& row, std::string column, MessageId what,
                     std::vector<std::string> values = {}) {
    return {row.row, 0, std::move(column), ReportOutcome::Skipped, what, std::move(values)};
}

// Why a row cannot go into the channel its Location names; the channel in `channel`.
std::optional<ReportEntry> locationRefusal(const ChannelList& list, const ListRow& row,
                                           const std::array<int, model::kChannelCount>& takenFrom,
                                           int& channel) {
    // Set before any return, since placeRows reads it for refused rows as well.
    channel = locationChannel(list, row);
    const std::string column(csvColumnName(CsvColumn::Location));
    // An unclosed quote is told first, ahead of anything the Location cell might be blamed for.
    if (row.refusal && row.refusal->what == MessageId::CsvUnclosedQuote) {
        return row.refusal;
    }
    if (!row.location) {
        return rowEntry(row, column, MessageId::CsvLocationNotANumber,
                        {quotedCell(row.locationText)});
    }
    // The message quotes the Location as the file has it, not the shifted channel: in a list from
    // zero, 16 leads to channel 17 and is reported as 16.
    if (!isChannel(channel)) {
        return rowEntry(row, column, MessageId::CsvLocationOutside,
                        {std::to_string(*row.location)});
    }
    // Holds the row that was actually taken into the channel. A row refused earlier leaves it 0,
    // so a later row with the same Location can still have the channel.
    const int earlier = takenFrom[static_cast<std::size_t>(channel - 1)];
    if (earlier != 0) {
        return rowEntry(row, column, MessageId::CsvLocationRepeated,
                        {std::to_string(channel), std::to_string(earlier)});
    }
    // Other refusals come last, so a bad Location is reported in preference to them. The channel
    // is written into a copy, as the list is shared and constant.
    if (row.refusal) {
        ReportEntry refusal = *row.refusal;
        refusal.channel = channel;
        return refusal;
    }
    return std::nullopt;
}

// The row's channel on top of the one it replaces: the replaced channel's busy lockout, which no
// column carries, and its power when the row's Power cell is empty.
ChannelRecord takenChannel(const ChannelList& list, const ListRow& row, const ChannelRecord& old,
                           int channel, Report& report) {
    ChannelRecord taken = row.channel;
    taken.busyLockout = old.isEmpty() ? model::BusyLockout::Off : old.busyLockout;
    // Copied one by one because the reader of the list could not know the channel; the list itself
    // stays as it is for another placing.
    for (ReportEntry change : row.changes) {
        change.channel = channel;
        report.push_back(std::move(change));
    }
    if (!row.powerGiven) {
        // An empty channel has no power worth keeping, and a filled one may have none set; both
        // get High.
        const bool kept = !old.isEmpty() && old.power.has_value();
        taken.power = kept ? old.power : model::Power::High;
        // Without a Power column the choice is made silently, or each row of such a file would
        // report a missing cell.
        if (list.hasPowerColumn) {
            report.push_back(
                {row.row,
                 channel,
                 std::string(csvColumnName(CsvColumn::Power)),
                 ReportOutcome::Changed,
                 kept ? MessageId::CsvPowerMissingKept : MessageId::CsvPowerMissingHigh,
                 {}});
        }
    }
    return taken;
}

}  // namespace

RowChoice everyRowByLocation(const ChannelList& list) {
    // The 1 is only a filler: placing by location does not read the first channel.
    return {Placing::ByLocation, 1, std::vector<bool>(list.rows.size(), true)};
}

RowChoice everyRowFrom(const ChannelList& list, int first) {
    return {Placing::FromChannel, first, std::vector<bool>(list.rows.size(), true)};
}

// Counts the first channel itself: from 14 on there is room for 3, namely 14, 15 and 16. A first
// channel outside the radio leaves no room.
int channelsFrom(int first) {
    return isChannel(first) ? model::kChannelCount - first + 1 : 0;
}

// Proposes placing by location if each row names a different channel of the radio. Otherwise it
// proposes filling channels from first on with the earliest usable rows.
RowChoice preselection(const ChannelList& list, int first) {
    std::array<bool, model::kChannelCount> named{};
    bool allFit = true;
    for (const ListRow& row : list.rows) {
        const int channel = locationChannel(list, row);
        // The order of the tests matters: the channel must be known to lie in range before it is
        // used as an index. Whether the row is usable plays no part in this test.
        if (!row.location || !isChannel(channel) || named[static_cast<std::size_t>(channel - 1)]) {
            allFit = false;
            break;
        }
        named[static_cast<std::size_t>(channel - 1)] = true;
    }
    // An empty list gets here too, as nothing spoke against it.
    if (allFit) {
        return everyRowByLocation(list);
    }
    // Starts with nothing chosen. With first = 15 there is room for two, so the first two usable
    // rows are marked; refused rows between them use up no room.
    RowChoice choice{Placing::FromChannel, first, std::vector<bool>(list.rows.size(), false)};
    int room = channelsFrom(first);
    for (std::size_t k = 0; k < list.rows.size() && room > 0; ++k) {
        if (list.rows[k].usable()) {
            choice.chosen[k] = true;
            --room;
        }
    }
    return choice;
}

CsvImportResult placeRows(const ChannelList& list, const RowChoice& choice,
                          const model::RadioProfile& base, const PlacementOptions& options) {
    CsvImportResult result;
    result.channelList = list.channelList;
    result.tooManyRows = list.tooManyRows;
    result.profile = base;
    // Text that is no channel list gives the base profile back unchanged, even with replace set.
    if (!list.channelList) {
        return result;
    }
    const bool byLocation = choice.placing == Placing::ByLocation;
    if (byLocation && list.fromZero) {
        result.report.push_back(
            {0, 0, {}, ReportOutcome::Note, MessageId::CsvLocationsFromZero, {}});
    }
    result.report.insert(result.report.end(), list.notes.begin(), list.notes.end());
    result.rowsRead = static_cast<int>(list.rows.size());
    // One place for each row, in the same order, so callers can match them by index.
    result.rows.resize(list.rows.size());

    std::array<int, model::kChannelCount> takenFrom{};  // the row each channel came from
    // Channels that a chosen row names, taken or not: --replace keeps a skipped row's channel as
    // the base has it, so a bad row never loses a channel.
    std::array<bool, model::kChannelCount> named{};
    int next = choice.firstChannel;
    for (std::size_t k = 0; k < list.rows.size(); ++k) {
        const ListRow& row = list.rows[k];
        RowPlace& place = result.rows[k];
        // A choice shorter than the list leaves the remaining rows not chosen.
        place.chosen = k < choice.chosen.size() && choice.chosen[k];
        if (!place.chosen) {
            ++result.rowsNotChosen;
            continue;
        }
        int channel = 0;
        std::optional<ReportEntry> refusal;
        if (byLocation) {
            refusal = locationRefusal(list, row, takenFrom, channel);
            // Done before the refusal is looked at, so a skipped row still protects the channel it
            // names from being emptied below.
            if (isChannel(channel)) {
                named[static_cast<std::size_t>(channel - 1)] = true;
            }
        } else if (row.refusal) {
            // A refused row does not move next on. From channel 14, a good row, a refused one and
            // a good one fill 14 and 15 without a gap.
            refusal = row.refusal;
        } else if (!isChannel(next)) {
            refusal = rowEntry(row, {}, MessageId::CsvNoChannelLeft);
        } else {
            channel = next++;
        }
        if (refusal) {
            result.report.push_back(std::move(*refusal));
            ++result.rowsSkipped;
            continue;
        }
        const auto index = static_cast<std::size_t>(channel - 1);
        // The channel to be replaced is read from the base. takenChannel adds its entries to the
        // report right here, which keeps the report in row order.
        const ChannelRecord& old = base.channels[index];
        const ChannelRecord taken = takenChannel(list, row, old, channel, result.report);
        result.profile.channels[index] = taken;
        // Channel and list positions are two views of the same settings and must change together.
        result.profile.listPositions[index] = positionsOf(taken);
        takenFrom[index] = row.row;
        // Placing from a channel on has not marked it yet; without this, replace would empty the
        // channel just filled.
        named[index] = true;
        place.channel = channel;
        place.replaces = !old.isEmpty();
        result.namesDropped = result.namesDropped || !row.name.empty() || !row.comment.empty();
        ++result.channelsTaken;
    }
    // Runs after all rows are placed, when the named channels are known. If no row is chosen, none
    // is named and the whole profile is emptied.
    if (options.replace) {
        for (std::size_t index = 0; index < model::kChannelCount; ++index) {
            if (!named[index]) {
                result.profile.channels[index] = ChannelRecord{};
                result.profile.listPositions[index] = model::ListPositions{};
            }
        }
    }
    return result;
}

CsvImportResult importChannelsCsv(std::string_view text, const model::RadioProfile& base,
                                  const CsvImportOptions& options) {
    // The list is read for the base's band, the band of the profile that the rows are then placed
    // into.
    const ChannelList list = readChannelList(text, base.band);
    return placeRows(list, everyRowByLocation(list), base, {.replace = options.replace});
}

// Reads "1-3, 7" as the ranges 1 to 3 and 7 to 7, in the order written. One item that cannot be
// read refuses the whole text.
std::optional<std::vector<NumberRange>> readNumberList(std::string_view text) {
    std::vector<NumberRange> ranges;
    const auto number = [](std::string_view digits) -> std::optional<int> {
        digits = trimmedCell(digits);
        const std::optional<long long> read = model::readWholeNumber(digits);
        // At most seven characters keep the number below ten million, so the cast to int cannot
        // overflow.
        if (!read || digits.size() > 7) {
            return std::nullopt;
        }
        return static_cast<int>(*read);
    };
    while (true) {
        const std::size_t comma = text.find(',');
        // Without a comma the count is npos and the item is all the text that is left; the dash
        // below works the same way.
        const std::string_view item = text.substr(0, comma);
        const std::size_t dash = item.find('-');
        const auto first = number(item.substr(0, dash));
        const auto last = dash == std::string_view::npos ? first : number(item.substr(dash + 1));
        // A range written backwards, such as 5-3, is refused and not swapped.
        if (!first || !last || *last < *first) {
            return std::nullopt;
        }
        ranges.push_back({*first, *last});
        if (comma == std::string_view::npos) {
            return ranges;
        }
        text.remove_prefix(comma + 1);
    }
}

// Ranges may overlap, since a row is only ever switched on.
ChosenRows chooseRows(const ChannelList& list, const std::vector<NumberRange>& ranges,
                      RowNumbering numbering) {
    ChosenRows result;
    result.chosen.assign(list.rows.size(), false);
    for (const NumberRange& range : ranges) {
        bool matched = false;
        for (std::size_t k = 0; k < list.rows.size(); ++k) {
            const ListRow& row = list.rows[k];
            // Location is compared as the file writes it, without the shift for lists from zero. A
            // row that has none matches no range.
            const std::optional<int> number =
                numbering == RowNumbering::FileRow ? std::optional(row.row) : row.location;
            if (number && *number >= range.first && *number <= range.last) {
                result.chosen[k] = true;
                matched = true;
            }
        }
        // A range is unknown only if it hit nothing: 1-3 counts as found when row 2 alone exists.
        if (!matched) {
            result.unknown.push_back(range);
        }
    }
    return result;
}

}  // namespace qm310::interchange
