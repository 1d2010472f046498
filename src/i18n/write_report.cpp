/*
 * Builds the message for an interrupted write by filling catalog texts with the block counts and,
 * when there is a backup, appending a second sentence that names it.
 */
#include "i18n/write_report.h"

#include "i18n/message_catalog.h"

namespace qm310::i18n {

std::string writeBreakOffReport(int acknowledged, int total, Language language,
                                const std::optional<std::string>& backup) {
    // The values fill the text's placeholders by position, so acknowledged must stay ahead of
    // total.
    std::string report = fillText(messageText(MessageId::WriteBrokenOff, language),
                                  {std::to_string(acknowledged), std::to_string(total)});
    if (backup) {
        // The Chinese sentences follow each other without a space.
        report += textIn(language, "", " ");
        report += fillText(messageText(MessageId::WriteBrokenOffBackup, language), {*backup});
    }
    return report;
}

}  // namespace qm310::i18n
