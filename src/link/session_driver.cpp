/*
 * Runs a programming session over the serial link: bytes, breaks and a lost port go from the link
 * into the session, and the session's commands and reports come back through the observer calls. A
 * start wires the link before it asks the session, and the display ticks begin only if the session
 * accepts. The session switches the supervision timer through setSupervisionRunning(); the display
 * timer runs until endDisplay() or shutDown().
 */
#include "link/session_driver.h"

#include <QByteArray>
#include <QTimer>

#include "link/serial_link.h"

namespace qm310::link {

SessionDriver::SessionDriver(SerialLink& link, QObject* parent)
    : QObject(parent),
      link_(link),
      session_(*this),
      supervisionTimer_(new QTimer(this)),
      displayTimer_(new QTimer(this)) {
    // The names the old program gave them, under which the window's tests find them.
    supervisionTimer_->setObjectName(QStringLiteral("Timer1"));
    supervisionTimer_->setInterval(kSupervisionMs);
    displayTimer_->setObjectName(QStringLiteral("Timer2"));
    displayTimer_->setInterval(kDisplayMs);
    connect(supervisionTimer_, &QTimer::timeout, this, [this] { session_.supervisionTick(); });
    connect(displayTimer_, &QTimer::timeout, this, &SessionDriver::displayTick);
}

SessionDriver::~SessionDriver() = default;

bool SessionDriver::startRead() {
    connectLink();
    return displayFrom(session_.startRead());
}

bool SessionDriver::startWrite(model::MemoryImage image, model::WriteScope scope) {
    connectLink();
    return displayFrom(session_.startWrite(std::move(image), scope));
}

bool SessionDriver::startPasswordChange(std::string oldPassword, std::string newPassword) {
    connectLink();
    return displayFrom(
        session_.startPasswordChange(std::move(oldPassword), std::move(newPassword)));
}

// A display timer already running is left alone, since QTimer::start() would begin its interval
// again and delay the next tick.
bool SessionDriver::displayFrom(bool started) {
    if (started && !displayTimer_->isActive()) {
        displayTimer_->start();
    }
    return started;
}

// A second start adds no connections, or every byte would reach the session twice. After
// shutDown() has emptied the list, a start connects again.
void SessionDriver::connectLink() {
    if (!connections_.empty()) {
        return;
    }
    connections_ = {
        connect(&link_, &SerialLink::dataReceived, this,
                [this](const QByteArray& bytes) {
                    session_.receive(
                        std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                  static_cast<std::size_t>(bytes.size())));
                }),
        connect(&link_, &SerialLink::breakReceived, this, [this] { session_.receiveBreak(); }),
        connect(&link_, &SerialLink::lost, this, [this] { session_.linkLost(); }),
    };
}

void SessionDriver::endDisplay() {
    displayTimer_->stop();
}

void SessionDriver::shutDown() {
    // The session goes first; the stops that follow then have the last word on both timers,
    // whatever it asked for while ending.
    session_.abandon();
    supervisionTimer_->stop();
    displayTimer_->stop();
    for (const QMetaObject::Connection& connection : connections_) {
        disconnect(connection);
    }
    connections_.clear();
}

bool SessionDriver::isLinkOpen() const {
    return link_.isOpen();
}

void SessionDriver::send(std::span<const std::uint8_t> command) {
    // A refused write shows as a missing answer, which the time-out reports.
    link_.send(command);
}

void SessionDriver::discardWaitingInput() {
    link_.discardInput();
}

bool SessionDriver::commandStillLeaving() const {
    return link_.bytesStillLeaving() > 0;
}

void SessionDriver::setSupervisionRunning(bool running) {
    // Recorded even while reportImage() holds the timer, so that the last wish can be applied once
    // the listeners return.
    supervisionWanted_ = running;
    if (holdingSupervision_) {
        return;
    }
    if (!running) {
        supervisionTimer_->stop();
    } else if (!supervisionTimer_->isActive()) {
        supervisionTimer_->start();
    }
}

void SessionDriver::reportImage(std::span<const std::uint8_t> image) {
    // The radio has sent everything and waits for the end command.
    holdingSupervision_ = true;
    // setSupervisionRunning(false) would not do here: it would overwrite the wish restored below
    // and, with the hold set, leave the timer running.
    supervisionTimer_->stop();
    emit imageRead(std::vector<std::uint8_t>(image.begin(), image.end()));
    holdingSupervision_ = false;
    setSupervisionRunning(supervisionWanted_);
}

}  // namespace qm310::link
