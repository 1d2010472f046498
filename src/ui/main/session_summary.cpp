/*
 * Builds the one-line account of a finished radio session from a SessionSummary. The line starts
 * with a head chosen by job and outcome, followed by the block count or the reason of a failure,
 * then the backup, joined by the catalogue's separator. It keeps no state and takes the language
 * as an argument, so the same summary can be worded again in another language.
 */
#include "ui/main/session_summary.h"

#include <QStringList>

#include "i18n/message_catalog.h"
#include "ui/language/qstring_text.h"

namespace qm310::ui {
namespace {

using i18n::MessageId;
using Job = SessionSummary::Job;

MessageId headOf(Job job, bool succeeded) {
    switch (job) {
        case Job::Read:
            return succeeded ? MessageId::SummaryReadDone : MessageId::SummaryReadFailed;
        case Job::Verify:
            return succeeded ? MessageId::SummaryVerifyDone : MessageId::SummaryVerifyFailed;
        case Job::Write:
            return succeeded ? MessageId::SummaryWriteDone : MessageId::SummaryWriteFailed;
        case Job::PasswordChange:
            // A password change takes the return below the switch, which also gives the function a
            // result on every path.
            break;
    }
    return succeeded ? MessageId::SummaryPasswordDone : MessageId::SummaryPasswordFailed;
}

// Why the session failed, in language.
QString reasonOf(const SessionSummary& summary, i18n::Language language) {
    const auto text = [language](MessageId id) { return ui::catalogText(id, language); };
    using link::SessionOutcome;
    switch (summary.outcome) {
        case SessionOutcome::TimedOut:
            // A broken-off write is tested first, as its acknowledged count says more than the
            // general block count.
            if (summary.breakOff) {
                return text(MessageId::SummaryBrokeOff)
                    .arg(summary.breakOff->acknowledged)
                    .arg(summary.breakOff->total);
            }
            // Blocks that came show that the radio answered at first.
            return summary.blocks > 0 ? text(MessageId::SummaryStoppedAnswering)
                                            .arg(summary.blocks)
                                            .arg(summary.totalBlocks)
                                      : text(MessageId::SummaryNoAnswer);
        case SessionOutcome::LinkLost:
            return summary.breakOff
                       ? text(MessageId::SummaryPortLost) + text(MessageId::SummarySeparator) +
                             text(MessageId::SummaryBrokeOff)
                                 .arg(summary.breakOff->acknowledged)
                                 .arg(summary.breakOff->total)
                       : text(MessageId::SummaryPortLost);
        case SessionOutcome::WrongPassword:
            return text(MessageId::SummaryWrongPassword);
        case SessionOutcome::Stopped:
            return text(MessageId::SummaryStopped);
        case SessionOutcome::Succeeded:
            break;
    }
    // Empty for a success; summaryText asks for a reason only after a failure.
    return {};
}

}  // namespace

QString summaryText(const SessionSummary& summary, i18n::Language language) {
    const auto text = [language](MessageId id) { return ui::catalogText(id, language); };
    const bool succeeded = summary.outcome == link::SessionOutcome::Succeeded;
    // One pass, so that a "%" in a device's name stays as it is.
    QStringList parts{text(headOf(summary.job, succeeded))
                          .arg(summary.port, summary.at.toString(QStringLiteral("HH:mm")))};
    // A job without blocks, such as a password change, has a total of 0 and gets no count.
    if (succeeded && summary.totalBlocks > 0) {
        parts.append(text(MessageId::SummaryBlocks).arg(summary.blocks));
    }
    if (!succeeded) {
        parts.append(reasonOf(summary, language));
    }
    // Independent of the outcome: a write that timed out after 5 of 30 acknowledged gives the
    // failed head, the reason with 5 and 30, and then its backup. A backup name takes precedence
    // over backupFailed.
    if (summary.backup) {
        parts.append(text(MessageId::SummaryBackup).arg(*summary.backup));
    } else if (summary.backupFailed) {
        parts.append(text(MessageId::SummaryNoBackup));
    }
    return parts.join(text(MessageId::SummarySeparator));
}

}  // namespace qm310::ui
