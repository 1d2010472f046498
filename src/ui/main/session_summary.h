// What the status bar keeps of the last session with the radio until the next one: what was
// done, on which port and when, the blocks it moved, why it failed, and the backup it left.
#pragma once

#include <QString>
#include <QTime>
#include <optional>

#include "i18n/language_mode.h"
#include "link/session_facts.h"

namespace qm310::ui {

struct SessionSummary {
    enum class Job { Read, Verify, Write, PasswordChange };

    Job job = Job::Read;
    link::SessionOutcome outcome = link::SessionOutcome::Succeeded;
    QString port;  // "COM1", or the device where the link is open outside the slots
    QTime at;      // when the session ended
    // The blocks the radio answered and those of the whole transfer (none for a password
    // change).
    int blocks = 0;
    int totalBlocks = 0;
    // A write that broke off once its first block had gone out.
    std::optional<link::WriteBreakOff> breakOff;
    // The file name of the backup the session left, or whether one could not be kept.
    std::optional<QString> backup;
    bool backupFailed = false;
};

// The status line in language: "Read from COM1 at 07:42 · 16 blocks · backup <file>", or for a
// failure its reason: "Read from COM1 failed at 07:42 · the radio did not answer within 3 seconds".
QString summaryText(const SessionSummary& summary, i18n::Language language);

}  // namespace qm310::ui
