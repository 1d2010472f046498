/*
 * Connects the session logic in session_ to a serial link, two timers and a screen. What the link
 * receives goes into session_, and what the session wants done comes back through methods such as
 * send, setTimerEnabled and sessionEnded. run() blocks in an event loop of its own until the
 * session ends, while start() returns at once and reports the end through a callback on the
 * caller's loop. Both set up through begin(), and endRun() takes down its connections, the timers
 * and the progress line.
 */
#include "cli/terminal_session.h"

#include <QByteArray>
#include <algorithm>

#include "cli/command.h"
#include "link/serial_link.h"

namespace qm310::cli {

namespace {

// The timer periods in milliseconds: while enabled, supervision ticks twice a second and the
// display five times.
constexpr int kSupervisionMs = 500;
constexpr int kDisplayMs = 200;
constexpr int kBarWidth = 30;

}  // namespace

std::string_view englishText(i18n::MessageId id) {
    return i18n::messageText(id, i18n::Language::English);
}

std::string progressBar(int maximum, int value) {
    // The inner max keeps the upper bound from dropping below 0, which std::clamp does not allow.
    value = std::clamp(value, 0, std::max(maximum, 0));
    // A maximum of 0 draws an empty bar instead of dividing by zero. The division rounds down, so
    // 63 of 128 fills 14 of 30 places and shows 49%; the full bar appears only at the maximum.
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
    // After a drawing 60 characters wide, one of 50 gets 10 spaces. The carriage return is not
    // counted in the width.
    if (width < drawnWidth_) {
        line += std::string(drawnWidth_ - width, ' ');
    }
    drawnWidth_ = std::max(drawnWidth_, width);
    err_ << line << std::flush;
}

void ProgressLine::hideProgress() {
    // Nothing is drawn, so nothing is written; this lets endRun() call it freely.
    if (drawnWidth_ == 0) {
        return;
    }
    err_ << '\r' << std::string(drawnWidth_, ' ') << '\r' << std::flush;
    drawnWidth_ = 0;
}

void ProgressLine::showMessage(i18n::MessageId message) {
    hideProgress();
    errorLine(err_) << englishText(message) << '\n' << std::flush;
}

TerminalSession::TerminalSession(link::SerialLink& link, RadioJobSetup setup, std::ostream& err,
                                 bool progressBar)
    : link_(link),
      setup_(std::move(setup)),
      ownScreen_(std::make_unique<ProgressLine>(err, progressBar)),
      screen_(ownScreen_.get()),
      session_(*this) {
    connectTimers();
}

// Draws on the caller's display and does not own it. The display must outlive this object, whose
// destructor still calls hideProgress() on it.
TerminalSession::TerminalSession(link::SerialLink& link, RadioJobSetup setup,
                                 SessionDisplay& display)
    : link_(link), setup_(std::move(setup)), screen_(&display), session_(*this) {
    connectTimers();
}

void TerminalSession::connectTimers() {
    supervision_.setInterval(kSupervisionMs);
    display_.setInterval(kDisplayMs);
    QObject::connect(&supervision_, &QTimer::timeout, &supervision_,
                     [this] { session_.supervisionTick(); });
    QObject::connect(&display_, &QTimer::timeout, &display_, [this] { session_.displayTick(); });
}

// The members still exist while this body runs, so the link is cut off before session_ is
// destroyed.
TerminalSession::~TerminalSession() {
    endRun();
}

bool TerminalSession::begin(RadioJob job) {
    // The supervision timer is the connections' context, so nothing reaches the session once it
    // is gone.
    QObject* const context = &supervision_;
    connections_ = {
        QObject::connect(&link_, &link::SerialLink::dataReceived, context,
                         [this](const QByteArray& bytes) {
                             // The span only views the signal's byte array, so it is good for the
                             // length of this call.
                             session_.receive(
                                 std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                           static_cast<std::size_t>(bytes.size())));
                         }),
        QObject::connect(&link_, &link::SerialLink::breakReceived, context,
                         [this] { session_.receiveBreak(); }),
        QObject::connect(&link_, &link::SerialLink::lost, context, [this] { session_.linkLost(); }),
    };
    // Cleared before the start call, because the session may end within it and set the outcome at
    // once.
    outcome_.reset();
    const bool started = job == RadioJob::Read    ? session_.startRead()
                         : job == RadioJob::Write ? session_.startWrite()
                                                  : session_.startPasswordChange();
    if (!started) {
        endRun();
    }
    return started;
}

// The session has ended (or never started): nothing of the link or the timers reaches it any
// more, and its line is gone from the terminal.
void TerminalSession::endRun() {
    // May run more than once for a session, from run() and again from the destructor; the second
    // time there is nothing left to disconnect.
    for (const QMetaObject::Connection& connection : connections_) {
        QObject::disconnect(connection);
    }
    connections_.clear();
    supervision_.stop();
    display_.stop();
    screen_->hideProgress();
}

std::optional<link::SessionOutcome> TerminalSession::run(RadioJob job) {
    QEventLoop loop;
    loop_ = &loop;
    const bool started = begin(job);
    // A session that ended inside begin() called quit() on a loop that was not running yet, which
    // has no effect. Without the test of outcome_, exec() would then wait for an end that has
    // already come.
    if (started && !outcome_) {
        loop.exec();
    }
    loop_ = nullptr;
    endRun();
    return started ? outcome_ : std::nullopt;
}

bool TerminalSession::start(RadioJob job, std::function<void(link::SessionOutcome)> ended) {
    // Stored before begin(), since sessionEnded() looks for it and may be called during the start.
    ended_ = std::move(ended);
    if (!begin(job)) {
        ended_ = nullptr;
        return false;
    }
    return true;
}

bool TerminalSession::isLinkOpen() const {
    return link_.isOpen();
}

void TerminalSession::send(std::span<const std::uint8_t> command) {
    // A refused write shows as a missing answer, which the session's time-out reports.
    link_.send(command);
}

void TerminalSession::discardWaitingInput() {
    link_.discardInput();
}

bool TerminalSession::commandStillLeaving() const {
    return link_.bytesStillLeaving() > 0;
}

void TerminalSession::setProgress(bool visible, int maximum, int value) {
    if (visible) {
        screen_->showProgress(maximum, value, statusText_);
    } else {
        screen_->hideProgress();
    }
}

void TerminalSession::setStatusText(i18n::MessageId text) {
    // Only stored here: it reaches the screen with the next visible setProgress(), and runRadioJob
    // takes the last one as its success text.
    statusText_ = text;
}

void TerminalSession::setTimerEnabled(link::SessionTimer timer, bool enabled) {
    QTimer& which = timer == link::SessionTimer::Supervision ? supervision_ : display_;
    if (!enabled) {
        which.stop();
    } else if (!which.isActive()) {
        // Starting a running timer would begin its interval anew, so repeated enabling could keep
        // putting off the tick.
        which.start();
    }
}

void TerminalSession::showMessage(i18n::MessageId message, link::MessageIcon) {
    screen_->showMessage(message);
}

void TerminalSession::decodeImage(std::span<const std::uint8_t> image) {
    // Copied, because the span does not own its bytes and the result is fetched after the session
    // has ended.
    readBytes_.assign(image.begin(), image.end());
}

void TerminalSession::sessionEnded(link::SessionOutcome outcome) {
    outcome_ = outcome;
    // Under run() it is enough to leave the loop; run() itself then calls endRun().
    if (loop_ != nullptr) {
        loop_->quit();
        return;
    }
    // The queued call is bound to supervision_, so it is dropped if this object is destroyed
    // before it runs.
    if (ended_) {
        // The session is still in its own handler: the caller hears of the end on the next
        // pass of the loop.
        QMetaObject::invokeMethod(
            &supervision_,
            [this] {
                endRun();
                // Moved to a local first, so that the callback may call start() again without
                // replacing the function that is running.
                const std::function<void(link::SessionOutcome)> ended = std::move(ended_);
                ended_ = nullptr;
                ended(*outcome_);
            },
            Qt::QueuedConnection);
    }
}

}  // namespace qm310::cli
