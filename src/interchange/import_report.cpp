/*
 * Puts the outcome of a CSV import into words: a summary line, a report with repeated reasons
 * folded together, a line for each row, and a hint at a band that takes more rows. The wording
 * comes from the message catalogue; the code here picks the message and fills in counts and
 * values. Folding takes two passes over the report, one to gather the rows of each reason and one
 * to write lines in report order, with reportLines wording the entries left unfolded. The line for
 * each row comes from walking the list, its placements and the report side by side, so all three
 * must stem from the same import.
 */
#include "interchange/import_report.h"

#include <algorithm>
#include <map>

#include "interchange/report_text.h"
#include "model/value_tables.h"

namespace qm310::interchange {
namespace {

using i18n::Language;
using i18n::MessageId;

// Fewer rows than this keep a line each.
constexpr int kGroupFrom = 3;
// A grouped line names this many stretches of rows at most.
constexpr std::size_t kStretchesShown = 8;

std::string text(MessageId id, Language language) {
    return std::string(i18n::messageText(id, language));
}

// The singular is for exactly 1, so a count of 0 takes the plural message.
std::string counted(int count, MessageId one, MessageId many, Language language) {
    return i18n::fillText(i18n::messageText(count == 1 ? one : many, language),
                          {std::to_string(count)});
}

std::string rowsText(int count, Language language) {
    return counted(count, MessageId::CsvCountRowOne, MessageId::CsvCountRows, language);
}

// "18–129, 131, 140–142" for numbers in increasing order.
std::string stretches(const std::vector<int>& numbers) {
    std::string out;
    std::size_t shown = 0;
    // The loop has no step of its own: k jumps to the end of each run. For 18, 19, 20, 22 the
    // first run ends at index 3 and gives "18–20", then k = 3 gives "22".
    for (std::size_t k = 0; k < numbers.size();) {
        std::size_t end = k + 1;
        // A repeated number is not one more than the last, so it ends the run and starts a new
        // one: 5, 5 gives "5, 5".
        while (end < numbers.size() && numbers[end] == numbers[end - 1] + 1) {
            ++end;
        }
        // Tested only once another stretch is known to exist, so exactly eight stretches print
        // without the ellipsis and a ninth brings it.
        if (shown == kStretchesShown) {
            out += ", …";
            break;
        }
        out += (out.empty() ? "" : ", ") + std::to_string(numbers[k]);
        if (end - k > 1) {
            out += "–" + std::to_string(numbers[end - 1]);
        }
        ++shown;
        k = end;
    }
    return out;
}

// The words of a reason for many rows at once; nothing for a reason that keeps its lines.
std::optional<std::string> groupReason(const ReportEntry& entry, Language language) {
    // The band is the second value of the entry; an entry with fewer values gets an empty text
    // instead of a read past the end.
    const auto band = [&](MessageId id) {
        return i18n::fillText(i18n::messageText(id, language),
                              {entry.values.size() > 1 ? entry.values[1] : std::string()});
    };
    // This switch also decides what can be grouped, since groupable asks it: a reason without a
    // case here keeps a line for each entry.
    switch (entry.what) {
        case MessageId::CsvLocationNotANumber:
            return text(MessageId::CsvGroupLocationNotANumber, language);
        case MessageId::CsvLocationOutside:
            return text(MessageId::CsvGroupLocationOutside, language);
        case MessageId::CsvLocationRepeated:
            return text(MessageId::CsvGroupLocationRepeated, language);
        case MessageId::CsvOutOfBand:
            return band(MessageId::CsvGroupOutOfBand);
        case MessageId::CsvTxOutOfBand:
            return band(MessageId::CsvGroupTxOutOfBand);
        case MessageId::CsvNoChannelLeft:
            return text(MessageId::CsvNoChannelLeft, language);
        case MessageId::CsvModeUnsupported:
            return text(MessageId::CsvGroupModeUnsupported, language);
        // These two share one wording because groupKey files them together; change both places at
        // once, or one group would mix two reasons.
        case MessageId::CsvCtcssNotInTable:
        case MessageId::CsvDcsNotInTable:
            return text(MessageId::CsvGroupToneNotInTable, language);
        case MessageId::CsvReversedToneMode:
            return text(MessageId::CsvGroupReversedToneMode, language);
        default:
            return std::nullopt;
    }
}

// Tones outside the table are one reason, whichever column held them.
MessageId groupKey(MessageId what) {
    return what == MessageId::CsvDcsNotInTable ? MessageId::CsvCtcssNotInTable : what;
}

// Only skipped rows fold; changes and notes keep their lines. The language has no effect on
// whether a reason has group words, so English serves for the test.
bool groupable(const ReportEntry& entry) {
    return entry.outcome == ReportOutcome::Skipped &&
           groupReason(entry, Language::English).has_value();
}

}  // namespace

std::string importSummary(const CsvImportResult& result, Language language) {
    // Collected from the placements, where channel 0 means that the row went into none.
    std::vector<int> channels;
    for (const RowPlace& place : result.rows) {
        if (place.channel != 0) {
            channels.push_back(place.channel);
        }
    }
    // stretches joins only neighbours in increasing order, and placing by location can fill
    // channels in another order: rows sent to 5, 3, 4 read "3–5" after the sort.
    std::sort(channels.begin(), channels.end());
    const std::string rows = rowsText(result.rowsRead, language);
    const std::string skipped = std::to_string(result.rowsSkipped);
    std::string line =
        channels.empty()
            ? i18n::fillText(text(MessageId::CsvSummaryNothing, language), {rows, skipped})
            : i18n::fillText(text(MessageId::CsvSummary, language),
                             {counted(result.channelsTaken, MessageId::CsvCountChannelOne,
                                      MessageId::CsvCountChannels, language),
                              rows,
                              i18n::fillText(text(channels.size() == 1 ? MessageId::CsvReportChannel
                                                                       : MessageId::CsvChannelsList,
                                                  language),
                                             {stretches(channels)}),
                              skipped});
    // Added straight onto the finished line, so the message has to bring its own separator.
    if (result.rowsNotChosen > 0) {
        line += i18n::fillText(text(MessageId::CsvSummaryNotChosen, language),
                               {std::to_string(result.rowsNotChosen)});
    }
    return line;
}

std::vector<std::string> groupedReportLines(const Report& report, Language language,
                                            std::span<const ReasonHint> hints) {
    std::map<MessageId, std::vector<int>> groups;  // the rows of each reason
    for (const ReportEntry& entry : report) {
        if (groupable(entry)) {
            groups[groupKey(entry.what)].push_back(entry.row);
        }
    }
    std::vector<std::string> lines;
    // Entries are held back here so that reportLines sees neighbours together and can join the
    // entries of one row.
    Report pending;  // entries that keep their own lines, up to the next group
    const auto flush = [&] {
        const std::vector<std::string> own = reportLines(pending, language);
        lines.insert(lines.end(), own.begin(), own.end());
        pending.clear();
    };
    for (const ReportEntry& entry : report) {
        const auto group = groupable(entry) ? groups.find(groupKey(entry.what)) : groups.end();
        // Both kinds of entry that keep their lines end up here: those that cannot be grouped, and
        // those whose reason has only one or two rows.
        if (group == groups.end() || static_cast<int>(group->second.size()) < kGroupFrom) {
            pending.push_back(entry);
            continue;
        }
        // The group's line stands where its first row does. With rows 18, 19, 20 the entry for 18
        // writes it and the front becomes -1, so 19 and 20 no longer match and are passed over.
        if (group->second.empty() || group->second.front() != entry.row) {
            continue;  // said on its group's line
        }
        // The held entries come before this group in the report, so they must go out before its
        // line.
        flush();
        const std::vector<int>& rows = group->second;
        // The reason is worded from the group's first entry, so a band named in it is the one in
        // that entry's values.
        std::string line = i18n::fillText(text(MessageId::CsvGroupLine, language),
                                          {rowsText(static_cast<int>(rows.size()), language),
                                           *groupReason(entry, language), stretches(rows)});
        // Hints are compared by group key, so a hint for either tone reason reaches the shared
        // tone line. Each match wraps the line built so far.
        for (const ReasonHint& hint : hints) {
            if (groupKey(hint.reason) == group->first) {
                line = i18n::fillText(text(MessageId::CsvGroupHint, language),
                                      {line, text(hint.hint, language)});
            }
        }
        lines.push_back(std::move(line));
        // Must follow the building of the line: rows refers to this same vector, and stretches
        // would otherwise print the -1.
        group->second.front() = -1;  // its line is out
    }
    // Entries after the last group are still waiting.
    flush();
    return lines;
}

std::vector<std::string> everyRowLines(const CsvImportResult& result, const ChannelList& list,
                                       Language language) {
    // Notes are gathered first and skipped in the walk below, so they head the output and appear
    // once.
    Report every;
    for (const ReportEntry& entry : result.report) {
        if (entry.outcome == ReportOutcome::Note) {
            every.push_back(entry);
        }
    }
    // The report's entries about rows follow the rows' order.
    auto next = result.report.begin();
    const auto end = result.report.end();
    // Row k of the list belongs to place k of the result; the shorter of the two ends the walk.
    for (std::size_t k = 0; k < list.rows.size() && k < result.rows.size(); ++k) {
        const int row = list.rows[k].row;
        // The report is read once, front to back. An entry standing behind one of a later row
        // would be passed over here.
        while (next != end && (next->outcome == ReportOutcome::Note || next->row < row)) {
            ++next;
        }
        bool said = false;
        // One row can have several entries, such as a changed tone and a missing power; all are
        // taken before moving on.
        for (; next != end && next->row == row && next->outcome != ReportOutcome::Note; ++next) {
            every.push_back(*next);
            said = true;
        }
        const RowPlace& place = result.rows[k];
        // A row the report already speaks of gets no further line. The entries made below exist
        // only for this listing and are not added to the result.
        if (said) {
            continue;
        }
        if (place.channel != 0) {
            every.push_back(
                {row, place.channel, {}, ReportOutcome::Changed, MessageId::CsvRowTaken, {}});
        } else if (!place.chosen) {
            every.push_back({row, 0, {}, ReportOutcome::Note, MessageId::CsvRowNotChosen, {}});
        }
    }
    return reportLines(every, language);
}

std::optional<std::string> betterBandText(const ChannelList& list, Language language) {
    const std::optional<int> best = bandTakingMostRows(list);
    const int inUse = rowsTakenBy(list, list.band);
    // No text when no band is found or the list's own band is already the one returned.
    if (!best || *best == list.band) {
        return std::nullopt;
    }
    const std::string rows = rowsText(static_cast<int>(list.rows.size()), language);
    const std::string bestTakes = std::to_string(rowsTakenBy(list, *best));
    const std::string bandInUse(model::bandText(list.band));
    const std::string bestBand(model::bandText(*best));
    // With no row taken in the band in use, the message says so and needs no count for it;
    // otherwise that count goes last.
    return inUse == 0
               ? i18n::fillText(text(MessageId::CsvBetterBand, language),
                                {bandInUse, bestBand, bestTakes, rows})
               : i18n::fillText(text(MessageId::CsvBetterBandToo, language),
                                {bandInUse, bestBand, bestTakes, rows, std::to_string(inUse)});
}

}  // namespace qm310::interchange
