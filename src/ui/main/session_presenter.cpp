#include "ui/main/session_presenter.h"

#include <algorithm>

#include "i18n/message_catalog.h"
#include "ui/language/localised_msg_box.h"
#include "ui/language/qstring_text.h"

namespace qm310::ui {
namespace {

namespace Style = ui::MsgBoxStyle;

i18n::MessageId textOf(link::SessionStatus status) {
    switch (status) {
        case link::SessionStatus::Communicating:
            return i18n::MessageId::CommunicatingStatus;
        case link::SessionStatus::ReadSucceeded:
            return i18n::MessageId::ReadSuccess;
        case link::SessionStatus::WriteSucceeded:
            return i18n::MessageId::WriteSuccess;
        case link::SessionStatus::PasswordChanged:
            break;
    }
    return i18n::MessageId::PasswordChanged;
}

}  // namespace

SessionPresenter::SessionPresenter(SessionWindow& window, std::function<void()> endDisplay)
    : window_(window), endDisplay_(std::move(endDisplay)) {}

void SessionPresenter::started(link::SessionJob job) {
    // A success display still running from an earlier password change would otherwise end in
    // the middle of this session and hand the controls back.
    showingSuccess_ = false;
    successTicks_ = 0;
    progressShown_ = false;
    progressValue_ = 0;
    if (job != link::SessionJob::PasswordChange) {
        window_.setProgrammingControlsEnabled(false);
        window_.focusBandSelection();
    }
}

void SessionPresenter::refused() {
    ui::LocalisedMsgBox(ui::catalogText(i18n::MessageId::PortNotOpen),
                        Style::Ok | Style::IconInformation);
}

void SessionPresenter::statusChanged(link::SessionStatus status) {
    window_.setStatusText(ui::catalogText(textOf(status)));
}

void SessionPresenter::progressChanged(link::SessionJob job, link::SessionProgress progress) {
    const int step = job == link::SessionJob::Read ? kReadStep : kWriteStep;
    progressValue_ = std::min(progress.done * step, kProgressMaximum);
    window_.showProgress(kProgressMaximum, progressValue_);
}

void SessionPresenter::displayTick() {
    setStatusVisible(!statusShown_);
    if (showingSuccess_ && ++successTicks_ >= kSuccessTicks) {
        showingSuccess_ = false;
        successTicks_ = 0;
        stopBlinking();
        if (progressShown_) {
            progressShown_ = false;
            window_.hideProgress();
        }
        giveControlsBack();
    }
}

void SessionPresenter::ended(const link::SessionResult& result,
                             const std::optional<QString>& breakOffReport) {
    using link::SessionOutcome;
    const bool passwordChange = result.job == link::SessionJob::PasswordChange;
    switch (result.outcome) {
        case SessionOutcome::Succeeded:
            showingSuccess_ = true;
            // The bar shows the whole job done (its last step is its end) while the success text
            // blinks, and goes with it.
            if (!passwordChange) {
                window_.showProgress(progressValue_, progressValue_);
                progressShown_ = true;
            }
            return;
        case SessionOutcome::WrongPassword:
            // The radio has been told to leave; the text blinks on behind the message.
            ui::LocalisedMsgBox(ui::catalogText(i18n::MessageId::PasswordIncorrect), Style::Ok);
            stopBlinking();
            giveControlsBack();
            return;
        case SessionOutcome::TimedOut:
        case SessionOutcome::LinkLost:
            stopBlinking();
            // The status line tells what the box cannot: how far a broken write got.
            showReport(breakOffReport);
            ui::LocalisedMsgBox(ui::catalogText(i18n::MessageId::CommunicationError),
                                Style::Ok | Style::IconStop);
            break;
        case SessionOutcome::Stopped:
            stopBlinking();
            break;
    }
    giveControlsBack();
    window_.hideProgress();
    showReport(breakOffReport);
}

void SessionPresenter::setStatusVisible(bool visible) {
    statusShown_ = visible;
    window_.setStatusVisible(visible);
}

void SessionPresenter::stopBlinking() {
    setStatusVisible(false);
    endDisplay_();
}

void SessionPresenter::giveControlsBack() {
    window_.setProgrammingControlsEnabled(true);
    // A backup that failed is told once the success text has gone, and stays until the next
    // session writes the status line.
    if (idleText_) {
        window_.setStatusText(*idleText_);
        window_.setStatusVisible(true);
        idleText_.reset();
    }
}

void SessionPresenter::showReport(const std::optional<QString>& breakOffReport) {
    if (breakOffReport) {
        // It stays, without blinking, until the next session puts its own text there.
        window_.setStatusText(*breakOffReport);
        window_.setStatusVisible(true);
    }
}

}  // namespace qm310::ui
