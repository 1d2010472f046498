/*
 * Runs a radio job through the session driver and passes what it reports to a SessionDisplay.
 * listen() connects the driver's signals once, at construction; the handlers keep the status text,
 * the bytes read and the outcome for later. run() and start() both go through begin(): run() waits
 * in an event loop of its own until sessionEnded() quits it, while start() returns and has its
 * callback queued. Either way endRun() shuts the driver down and clears the progress line.
 */
#include "cli/terminal_session.h"

#include <algorithm>

#include "cli/command.h"

namespace qm310::cli {

namespace {

constexpr int kBarWidth = 30;

i18n::MessageId statusMessage(link::SessionStatus status) {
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

std::string_view englishText(i18n::MessageId id) {
    return i18n::messageText(id, i18n::Language::English);
}

std::string progressBar(int maximum, int value) {
    // The inner max keeps the upper bound from falling below 0, since std::clamp is undefined when
    // its bounds are reversed.
    value = std::clamp(value, 0, std::max(maximum, 0));
    // Division rounds down, so 100% appears only when value reaches maximum: 2 of 7 gives 60 / 7 =
    // 8 marks and 200 / 7 = 28%. A maximum of 0 or less shows an empty bar at 0% instead of
    // dividing by zero.
    const int filled = maximum > 0 ? kBarWidth * value / maximum : 0;
    const int percent = maximum > 0 ? 100 * value / maximum : 0;
    return '[' + std::string(static_cast<std::size_t>(filled), '#') +
           std::string(static_cast<std::size_t>(kBarWidth - filled), '-') + "] " +
           std::to_string(percent) + '%';
}

void ProgressLine::showProgress(int maximum, int value, std::optional<i18n::MessageId> status) {
    if (!barShown_) {
        return;
    }
    std::string line = "\r";
    if (status) {
        line += englishText(*status);
        line += ' ';
    }
    line += progressBar(maximum, value);
    // A shorter line than the last leaves none of the old one behind.
    const std::size_t width = line.size() - 1;
    if (width < drawnWidth_) {
        line += std::string(drawnWidth_ - width, ' ');
    }
    // Keeps the widest line drawn, not the last one: after lines of 50 and 45 characters it stays
    // 50, so hideProgress blanks the full width.
    drawnWidth_ = std::max(drawnWidth_, width);
    err_ << line << std::flush;
}

// A width of 0 means nothing is drawn, so repeated calls, or calls with the bar switched off,
// write nothing.
void ProgressLine::hideProgress() {
    if (drawnWidth_ == 0) {
        return;
    }
    err_ << '\r' << std::string(drawnWidth_, ' ') << '\r' << std::flush;
    drawnWidth_ = 0;
}

// The bar is cleared first, or the message would start behind it on the same line.
void ProgressLine::showMessage(i18n::MessageId message) {
    hideProgress();
    errorLine(err_) << englishText(message) << '\n' << std::flush;
}

// screen_ takes its pointer from ownScreen_, which works because ownScreen_ is declared, and so
// initialised, before it.
TerminalSession::TerminalSession(link::SerialLink& link, RadioJobSetup setup, std::ostream& err,
                                 bool progressBar)
    : setup_(std::move(setup)),
      ownScreen_(std::make_unique<ProgressLine>(err, progressBar)),
      screen_(ownScreen_.get()),
      driver_(link) {
    listen();
}

TerminalSession::TerminalSession(link::SerialLink& link, RadioJobSetup setup,
                                 SessionDisplay& display)
    : setup_(std::move(setup)), screen_(&display), driver_(link) {
    listen();
}

// driver_ is also the context object of each connection, so the handlers, which capture this, go
// away with it.
void TerminalSession::listen() {
    using link::SessionDriver;
    QObject::connect(&driver_, &SessionDriver::statusChanged, &driver_,
                     [this](link::SessionStatus status) { statusText_ = statusMessage(status); });
    QObject::connect(&driver_, &SessionDriver::progressChanged, &driver_,
                     [this](link::SessionProgress progress) {
                         screen_->showProgress(progress.total, progress.done, statusText_);
                     });
    QObject::connect(&driver_, &SessionDriver::imageRead, &driver_,
                     [this](const std::vector<std::uint8_t>& image) { readBytes_ = image; });
    QObject::connect(&driver_, &SessionDriver::ended, &driver_,
                     [this](const link::SessionResult& result) { sessionEnded(result); });
}

TerminalSession::~TerminalSession() {
    // Nothing the driver says any more reaches a session that is going.
    QObject::disconnect(&driver_, nullptr, nullptr, nullptr);
    endRun();
}

bool TerminalSession::begin(RadioJob job) {
    // Forgets the outcome of an earlier job, which run() would otherwise take for the end of this
    // one.
    outcome_.reset();
    const bool started =
        job == RadioJob::Read ? driver_.startRead()
        : job == RadioJob::Write
            ? driver_.startWrite(setup_.image, setup_.service ? model::WriteScope::Service
                                                              : model::WriteScope::Normal)
            : driver_.startPasswordChange(setup_.oldPassword, setup_.newPassword);
    if (!started) {
        screen_->showMessage(i18n::MessageId::PortNotOpen);
        endRun();
    }
    return started;
}

// The session has ended (or never started): nothing of the link or the timers reaches it any
// more, and its line is gone from the terminal.
void TerminalSession::endRun() {
    driver_.shutDown();
    screen_->hideProgress();
}

std::optional<link::SessionOutcome> TerminalSession::run(RadioJob job) {
    QEventLoop loop;
    // Set before begin(), so that a session ending during the start is already handled as one that
    // run() waits for.
    loop_ = &loop;
    const bool started = begin(job);
    // The session may have ended inside begin(). Quitting a loop that is not yet running has no
    // effect, so exec() would then wait for an end that has already passed.
    if (started && !outcome_) {
        loop.exec();
    }
    loop_ = nullptr;
    endRun();
    return started ? outcome_ : std::nullopt;
}

bool TerminalSession::start(RadioJob job, std::function<void(link::SessionOutcome)> ended) {
    // Stored before begin(), in case the session ends while it is being started; a failed start
    // drops it again uncalled.
    ended_ = std::move(ended);
    if (!begin(job)) {
        ended_ = nullptr;
        return false;
    }
    return true;
}

void TerminalSession::sessionEnded(const link::SessionResult& result) {
    switch (result.outcome) {
        case link::SessionOutcome::TimedOut:
        case link::SessionOutcome::LinkLost:
            screen_->showMessage(i18n::MessageId::CommunicationError);
            break;
        case link::SessionOutcome::WrongPassword:
            screen_->showMessage(i18n::MessageId::PasswordIncorrect);
            break;
        case link::SessionOutcome::Succeeded:
        case link::SessionOutcome::Stopped:
            break;
    }
    screen_->hideProgress();
    // The tool shows no success display.
    driver_.endDisplay();
    outcome_ = result.outcome;
    // loop_ is set only while run() is active, so it tells the two ways of running apart.
    if (loop_ != nullptr) {
        loop_->quit();
        return;
    }
    if (ended_) {
        // The session is still in its own handler: the caller hears of the end on the next
        // pass of the loop.
        QMetaObject::invokeMethod(
            &driver_,
            [this] {
                endRun();
                // The callback may delete this session and ended_ with it, so it is called from a
                // local copy and no member is touched afterwards.
                const std::function<void(link::SessionOutcome)> ended = std::move(ended_);
                ended_ = nullptr;
                ended(*outcome_);
            },
            Qt::QueuedConnection);
    }
}

}  // namespace qm310::cli
