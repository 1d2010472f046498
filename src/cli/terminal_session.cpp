#include "cli/terminal_session.h"

#include <QByteArray>
#include <algorithm>

#include "cli/command.h"
#include "link/serial_link.h"

namespace qm310::cli {

namespace {

constexpr int kSupervisionMs = 500;
constexpr int kDisplayMs = 200;
constexpr int kBarWidth = 30;

}  // namespace

std::string_view englishText(i18n::MessageId id) {
    return i18n::messageText(id, i18n::Language::English);
}

TerminalSession::TerminalSession(link::SerialLink& link, RadioJobSetup setup, std::ostream& err,
                                 bool progressBar)
    : link_(link), setup_(std::move(setup)), err_(err), progressBar_(progressBar), session_(*this) {
    supervision_.setInterval(kSupervisionMs);
    display_.setInterval(kDisplayMs);
    QObject::connect(&supervision_, &QTimer::timeout, &supervision_,
                     [this] { session_.supervisionTick(); });
    QObject::connect(&display_, &QTimer::timeout, &display_, [this] { session_.displayTick(); });
}

TerminalSession::~TerminalSession() {
    clearProgress();
}

std::optional<link::SessionOutcome> TerminalSession::run(RadioJob job) {
    // The supervision timer is the connections' context, so nothing reaches the session once it
    // is gone.
    QObject* const context = &supervision_;
    const QMetaObject::Connection connections[] = {
        QObject::connect(&link_, &link::SerialLink::dataReceived, context,
                         [this](const QByteArray& bytes) {
                             session_.receive(
                                 std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                           static_cast<std::size_t>(bytes.size())));
                         }),
        QObject::connect(&link_, &link::SerialLink::breakReceived, context,
                         [this] { session_.receiveBreak(); }),
        QObject::connect(&link_, &link::SerialLink::lost, context, [this] { session_.linkLost(); }),
    };

    QEventLoop loop;
    loop_ = &loop;
    outcome_.reset();
    const bool started = job == RadioJob::Read    ? session_.startRead()
                         : job == RadioJob::Write ? session_.startWrite()
                                                  : session_.startPasswordChange();
    if (started && !outcome_) {
        loop.exec();
    }
    loop_ = nullptr;
    for (const QMetaObject::Connection& connection : connections) {
        QObject::disconnect(connection);
    }
    supervision_.stop();
    display_.stop();
    clearProgress();
    return started ? outcome_ : std::nullopt;
}

bool TerminalSession::isLinkOpen() const {
    return link_.isOpen();
}

void TerminalSession::send(std::span<const std::uint8_t> command) {
    // A refused write shows as a missing answer, which the session's time-out reports.
    link_.send(command);
}

void TerminalSession::setProgress(bool visible, int maximum, int value) {
    if (!progressBar_) {
        return;
    }
    if (visible) {
        drawProgress(maximum, value);
    } else {
        clearProgress();
    }
}

void TerminalSession::setStatusText(i18n::MessageId text) {
    statusText_ = text;
}

void TerminalSession::setTimerEnabled(link::SessionTimer timer, bool enabled) {
    QTimer& which = timer == link::SessionTimer::Supervision ? supervision_ : display_;
    if (!enabled) {
        which.stop();
    } else if (!which.isActive()) {
        which.start();
    }
}

void TerminalSession::showMessage(i18n::MessageId message, link::MessageIcon) {
    clearProgress();
    errorLine(err_) << englishText(message) << '\n' << std::flush;
}

void TerminalSession::decodeImage(std::span<const std::uint8_t> image) {
    readBytes_.assign(image.begin(), image.end());
}

void TerminalSession::sessionEnded(link::SessionOutcome outcome) {
    outcome_ = outcome;
    if (loop_ != nullptr) {
        loop_->quit();
    }
}

void TerminalSession::drawProgress(int maximum, int value) {
    value = std::clamp(value, 0, std::max(maximum, 0));
    const int filled = maximum > 0 ? kBarWidth * value / maximum : 0;
    const int percent = maximum > 0 ? 100 * value / maximum : 0;
    std::string line = "\r";
    if (statusText_) {
        line += englishText(*statusText_);
        line += ' ';
    }
    line += '[' + std::string(static_cast<std::size_t>(filled), '#') +
            std::string(static_cast<std::size_t>(kBarWidth - filled), '-') + "] " +
            std::to_string(percent) + '%';
    // A shorter line than the last leaves none of the old one behind.
    const std::size_t width = line.size() - 1;
    if (width < drawnWidth_) {
        line += std::string(drawnWidth_ - width, ' ');
    }
    drawnWidth_ = std::max(drawnWidth_, width);
    err_ << line << std::flush;
}

void TerminalSession::clearProgress() {
    if (drawnWidth_ == 0) {
        return;
    }
    err_ << '\r' << std::string(drawnWidth_, ' ') << '\r' << std::flush;
    drawnWidth_ = 0;
}

}  // namespace qm310::cli
