#include "ui/main/window_session.h"

#include <QAction>
#include <QByteArray>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QToolBar>

#include "i18n/language_mode.h"
#include "i18n/localised_msg_box.h"
#include "i18n/qstring_text.h"
#include "link/serial_link.h"
#include "model/memory_image.h"
#include "ui/main/band_group.h"
#include "ui/main/channel_grid.h"
#include "ui/main/main_window.h"

namespace qm310::ui {
namespace {

namespace Style = i18n::MsgBoxStyle;

int styleOf(link::MessageIcon icon) {
    switch (icon) {
        case link::MessageIcon::Critical:
            return Style::Ok | Style::IconStop;  // 16
        case link::MessageIcon::Information:
            return Style::Ok | Style::IconInformation;  // 64
        case link::MessageIcon::None:
            break;
    }
    return Style::Ok;
}

std::span<const std::uint8_t> bytesOf(const QByteArray& bytes) {
    return {reinterpret_cast<const std::uint8_t*>(bytes.constData()),
            static_cast<std::size_t>(bytes.size())};
}

}  // namespace

WindowSession::WindowSession(MainWindow& window, link::SerialLink& link)
    : QObject(&window),
      window_(window),
      link_(link),
      session_(*this),
      Timer1(new QTimer(this)),
      Timer2(new QTimer(this)) {
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(kSupervisionMs);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setInterval(kDisplayMs);
    connect(Timer1, &QTimer::timeout, this, [this] { session_.supervisionTick(); });
    connect(Timer2, &QTimer::timeout, this, [this] { session_.displayTick(); });
    connect(&link_, &link::SerialLink::dataReceived, this,
            [this](const QByteArray& bytes) { session_.receive(bytesOf(bytes)); });
    connect(&link_, &link::SerialLink::breakReceived, this, [this] { session_.receiveBreak(); });
    connect(&link_, &link::SerialLink::lost, this, [this] { session_.linkLost(); });
}

WindowSession::~WindowSession() = default;

bool WindowSession::commandsAvailable() const {
    return window_.mnupro->isEnabled();
}

void WindowSession::mnureadFre_Click() {
    if (commandsAvailable()) {
        session_.startRead();
    }
}

void WindowSession::mnuwriteFre_Click() {
    if (commandsAvailable()) {
        session_.startWrite();
    }
}

void WindowSession::stop() {
    Timer1->stop();
    Timer2->stop();
    disconnect(&link_, nullptr, this, nullptr);
}

bool WindowSession::isLinkOpen() const {
    return link_.isOpen();
}

void WindowSession::send(std::span<const std::uint8_t> command) {
    // A refused write shows as a missing answer, which the time-out reports.
    link_.send(command);
}

void WindowSession::setControlsEnabled(bool enabled) {
    window_.Toolbar1->setEnabled(enabled);
    window_.mnupro->setEnabled(enabled);
    for (const char* key : {"read", "write"}) {
        if (QAction* button = window_.toolbarButton(QString::fromLatin1(key))) {
            button->setEnabled(enabled);
        }
    }
}

void WindowSession::focusBandSelection() {
    window_.Frame1->setEnabled(true);
    window_.Frame1->Combo1->setFocus(Qt::OtherFocusReason);
}

void WindowSession::setProgress(bool visible, int maximum, int value) {
    window_.ProgressBar1->setRange(0, maximum);
    window_.ProgressBar1->setValue(value);
    window_.ProgressBar1->setVisible(visible);
}

void WindowSession::setStatusText(i18n::MessageId text) {
    window_.setStatusText(i18n::catalogText(text));
}

void WindowSession::setStatusVisible(bool visible) {
    window_.Label->setVisible(visible);
}

void WindowSession::setTimerEnabled(link::SessionTimer timer, bool enabled) {
    QTimer* which = timer == link::SessionTimer::Supervision ? Timer1 : Timer2;
    if (!enabled) {
        which->stop();
    } else if (!which->isActive()) {
        which->start();
    }
}

void WindowSession::showMessage(i18n::MessageId message, link::MessageIcon icon) {
    i18n::LocalisedMsgBox(i18n::catalogText(message), styleOf(icon));
}

model::MemoryImage WindowSession::encodeImage() {
    // An edit still open in the table belongs to what goes to the radio.
    window_.Grid1->commitEdit();
    return model::EncodeImage(window_.profile());
}

void WindowSession::decodeImage(std::span<const std::uint8_t> image) {
    model::DecodeImage(image, window_.profile());
    // The radio has sent everything and waits for the end command. A view may ask the user
    // something now (the optional functions' priority check does), and the seconds spent on that
    // message are not the radio's silence: they must not end a good read in a time-out.
    const bool supervising = Timer1->isActive();
    Timer1->stop();
    window_.showDecodedProfile();
    if (supervising) {
        Timer1->start();
    }
}

bool WindowSession::serviceFlag() const {
    return window_.serviceFlag() == 1;
}

std::string WindowSession::passwordField() const {
    return window_.Frame1->Text2->text().toStdString();
}

std::string WindowSession::commPassword() const {
    return window_.profile().commPassword;
}

void WindowSession::sessionEnded(link::SessionOutcome outcome) {
    emit ended(outcome);
}

}  // namespace qm310::ui
