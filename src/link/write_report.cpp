/*
 * Builds the message from catalogue texts in the requested language: the two block counts fill the
 * first sentence, and a second one naming the backup is appended when a backup is given.
 */
#include "link/write_report.h"

#include "i18n/message_catalog.h"

namespace qm310::link {

std::string writeBreakOffReport(const WriteBreakOff& breakOff, i18n::Language language,
                                const std::optional<std::string>& backup) {
    using i18n::MessageId;
    const std::string acknowledged = std::to_string(breakOff.acknowledged);
    const std::string total = std::to_string(breakOff.total);
    std::string report = i18n::fillText(i18n::messageText(MessageId::WriteBrokenOff, language),
                                        {acknowledged, total});
    // An absent backup ends the report after the first sentence; an empty string still counts as
    // present.
    if (backup) {
        // The Chinese sentences follow each other without a space.
        report += i18n::textIn(language, "", " ");
        report +=
            i18n::fillText(i18n::messageText(MessageId::WriteBrokenOffBackup, language), {*backup});
    }
    return report;
}

}  // namespace qm310::link
