/*
 * Puts report entries into words with patterns from the message catalogue. reportLines gathers
 * neighbouring entries of the same row and channel, phrases them through reportEntryText and sets
 * the result behind a heading that names the place. Only neighbours are compared, so the entries
 * of one row must stand next to each other in the report to share a line.
 */
#include "interchange/report_text.h"

namespace qm310::interchange {
namespace {

using i18n::MessageId;

std::string text(MessageId id, i18n::Language language) {
    return std::string(i18n::messageText(id, language));
}

std::string heading(const ReportEntry& entry, i18n::Language language) {
    const std::string row = std::to_string(entry.row);
    const std::string channel = std::to_string(entry.channel);
    // 0 stands for no row or no channel; with neither, the heading is the one for the file.
    if (entry.row == 0) {
        return entry.channel == 0
                   ? text(MessageId::CsvReportFile, language)
                   : i18n::fillText(text(MessageId::CsvReportChannel, language), {channel});
    }
    return entry.channel == 0
               ? i18n::fillText(text(MessageId::CsvReportRow, language), {row})
               : i18n::fillText(text(MessageId::CsvReportRowChannel, language), {row, channel});
}

bool sameLine(const ReportEntry& a, const ReportEntry& b) {
    return a.row == b.row && a.channel == b.channel;
}

}  // namespace

std::string reportEntryText(const ReportEntry& entry, i18n::Language language) {
    const std::string what = [&] {
        const std::string_view pattern = i18n::messageText(entry.what, language);
        switch (entry.values.size()) {
            case 0:
                return std::string(pattern);
            case 1:
                return i18n::fillText(pattern, {entry.values[0]});
            // Only the first two values reach the pattern, so a message with a third would need a
            // case of its own.
            default:
                return i18n::fillText(pattern, {entry.values[0], entry.values[1]});
        }
    }();
    return entry.column.empty()
               ? what
               : i18n::fillText(text(MessageId::CsvReportLine, language), {entry.column, what});
}

std::vector<std::string> reportLines(const Report& report, i18n::Language language) {
    std::vector<std::string> lines;
    for (std::size_t first = 0; first < report.size();) {
        // Finds the end of the group, one past its last entry: rows 3, 3, 5 give the ranges 0 to 2
        // and 2 to 3, hence two lines.
        std::size_t end = first + 1;
        while (end < report.size() && sameLine(report[first], report[end])) {
            ++end;
        }
        std::string said;
        MessageId shape = MessageId::CsvReportLine;
        for (std::size_t k = first; k < end; ++k) {
            const ReportEntry& entry = report[k];
            if (entry.outcome == ReportOutcome::Skipped ||
                entry.outcome == ReportOutcome::LeftOut) {
                // A row that was not taken is only about why.
                shape = entry.outcome == ReportOutcome::Skipped ? MessageId::CsvReportSkippedLine
                                                                : MessageId::CsvReportLeftOutLine;
                // Assigned, not appended: what was gathered from earlier entries of the row is
                // dropped, and the break leaves later ones out.
                said = reportEntryText(entry, language);
                break;
            }
            said += (said.empty() ? "" : text(MessageId::CsvReportJoin, language)) +
                    reportEntryText(entry, language);
        }
        lines.push_back(
            i18n::fillText(text(shape, language), {heading(report[first], language), said}));
        first = end;
    }
    return lines;
}

}  // namespace qm310::interchange
