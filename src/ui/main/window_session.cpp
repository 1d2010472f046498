#include "ui/main/window_session.h"

#include <QByteArray>
#include <algorithm>

#include "i18n/language_mode.h"
#include "link/serial_link.h"
#include "link/write_report.h"
#include "model/memory_image.h"
#include "ui/grid/profile_change.h"
#include "ui/language/localised_msg_box.h"
#include "ui/language/qstring_text.h"
#include "ui/main/app_paths.h"
#include "ui/main/file_dialogs.h"

namespace qm310::ui {
namespace {

namespace Style = ui::MsgBoxStyle;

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

WindowSession::WindowSession(SessionWindow& window, link::SerialLink& link, QObject* parent)
    : QObject(parent),
      window_(window),
      link_(link),
      session_(*this),
      supervisionTimer_(new QTimer(this)),
      blinkTimer_(new QTimer(this)) {
    supervisionTimer_->setObjectName(QStringLiteral("Timer1"));
    supervisionTimer_->setInterval(kSupervisionMs);
    blinkTimer_->setObjectName(QStringLiteral("Timer2"));
    blinkTimer_->setInterval(kDisplayMs);
    connect(supervisionTimer_, &QTimer::timeout, this, [this] { session_.supervisionTick(); });
    connect(blinkTimer_, &QTimer::timeout, this, [this] { session_.displayTick(); });
    connect(&link_, &link::SerialLink::dataReceived, this,
            [this](const QByteArray& bytes) { session_.receive(bytesOf(bytes)); });
    connect(&link_, &link::SerialLink::breakReceived, this, [this] { session_.receiveBreak(); });
    connect(&link_, &link::SerialLink::lost, this, [this] { session_.linkLost(); });
}

WindowSession::~WindowSession() = default;

void WindowSession::readFromRadio() {
    if (window_.programmingCommandsEnabled()) {
        pendingBackup_ = storage::BackupKind::Read;
        checked_ = nullptr;
        if (!session_.startRead()) {
            pendingBackup_.reset();
        }
    }
}

void WindowSession::writeToRadio() {
    if (window_.programmingCommandsEnabled()) {
        pendingBackup_ = storage::BackupKind::Written;
        checked_ = nullptr;
        if (!session_.startWrite()) {
            pendingBackup_.reset();
        }
    }
}

bool WindowSession::confirmQuit() {
    if (session_.isChangingRadio()) {
        ui::MsgBoxRequest question =
            ui::msgBoxRequest(ui::catalogText(i18n::MessageId::QuitDuringWrite),
                              Style::OkCancel | Style::IconWarning | Style::DefaultButton2, {});
        // The system's own captions (an unusual language setting) stay as they are.
        if (!question.buttons.isEmpty()) {
            question.buttons.front() = ui::catalogText(i18n::MessageId::QuitAnyway);
        }
        return ui::LocalisedMsgBox(question) == ui::Ok;
    }
    return true;
}

void WindowSession::verifyRadio(
    std::function<void(const std::vector<std::uint8_t>& readBack)> checked) {
    if (window_.programmingCommandsEnabled()) {
        pendingBackup_ = storage::BackupKind::Read;
        checked_ = std::move(checked);
        if (!session_.startRead()) {
            pendingBackup_.reset();
            checked_ = nullptr;
        }
    }
}

std::optional<std::filesystem::path> WindowSession::lastBackup() const {
    return lastBackup_ ? lastBackup_ : storage::newestBackup(backupFolder_);
}

void WindowSession::keepBackup() {
    const bool read = *pendingBackup_ == storage::BackupKind::Read;
    const model::MemoryImage image = read ? model::imageOfRead(readBytes_) : sentImage_;
    const storage::FileResult<std::filesystem::path> saved =
        storage::saveBackup(backupFolder_, image, *pendingBackup_);
    if (saved.ok()) {
        lastBackup_ = saved.value();
        return;
    }
    backupWarning_ =
        ui::catalogText(i18n::MessageId::BackupFailed)
            .arg(fromPath(backupFolder_) + QStringLiteral(": ") + fileErrorReason(saved.error()));
}

void WindowSession::stop() {
    // Nothing more is read or written; a session still running tells the radio to leave
    // programming mode.
    session_.abandon();
    supervisionTimer_->stop();
    blinkTimer_->stop();
    disconnect(&link_, nullptr, this, nullptr);
}

bool WindowSession::isLinkOpen() const {
    return link_.isOpen();
}

void WindowSession::send(std::span<const std::uint8_t> command) {
    // A refused write shows as a missing answer, which the time-out reports.
    link_.send(command);
}

void WindowSession::discardWaitingInput() {
    link_.discardInput();
}

bool WindowSession::commandStillLeaving() const {
    return link_.bytesStillLeaving() > 0;
}

void WindowSession::setControlsEnabled(bool enabled) {
    window_.setProgrammingControlsEnabled(enabled);
    // A backup that failed is told once the success text has gone, and stays until the next
    // session writes the status line.
    if (enabled && backupWarning_) {
        window_.setStatusText(*backupWarning_);
        window_.setStatusVisible(true);
        backupWarning_.reset();
    }
}

void WindowSession::focusBandSelection() {
    window_.focusBandSelection();
}

void WindowSession::setProgress(bool visible, int maximum, int value) {
    window_.setProgress(visible, maximum, value);
}

void WindowSession::setStatusText(i18n::MessageId text) {
    window_.setStatusText(ui::catalogText(text));
}

void WindowSession::setStatusVisible(bool visible) {
    window_.setStatusVisible(visible);
}

void WindowSession::setTimerEnabled(link::SessionTimer timer, bool enabled) {
    QTimer* which = timer == link::SessionTimer::Supervision ? supervisionTimer_ : blinkTimer_;
    if (!enabled) {
        which->stop();
    } else if (!which->isActive()) {
        which->start();
    }
}

void WindowSession::showMessage(i18n::MessageId message, link::MessageIcon icon) {
    // The status line tells what the box cannot: how far a broken write got.
    showWriteBreakOff();
    ui::LocalisedMsgBox(ui::catalogText(message), styleOf(icon));
}

model::MemoryImage WindowSession::encodeImage() {
    // An edit still open in the table belongs to what goes to the radio.
    window_.commitOpenEdit();
    sentImage_ = model::EncodeImage(window_.profile());
    return sentImage_;
}

void WindowSession::decodeImage(std::span<const std::uint8_t> image) {
    readBytes_.assign(image.begin(), image.end());
    if (checked_) {
        return;  // a verify: what the radio holds is for the check, not for the window
    }
    // One undo step: undoing it gives back what the window held before the read.
    window_.recordChange(namedStep(i18n::MessageId::StepReadRadio), [&] {
        model::DecodeImage(image, window_.profile());
        // The radio has sent everything and waits for the end command. A view may ask the user
        // something now (the optional functions' priority check does), and the seconds spent on
        // that message are not the radio's silence: they must not end a good read in a time-out.
        const bool supervising = supervisionTimer_->isActive();
        supervisionTimer_->stop();
        window_.showDecodedProfile();
        if (supervising) {
            supervisionTimer_->start();
        }
    });
}

bool WindowSession::serviceFlag() const {
    return window_.serviceFlag() == 1;
}

std::string WindowSession::passwordField() const {
    return window_.passwordField();
}

std::string WindowSession::commPassword() const {
    return window_.profile().commPassword;
}

void WindowSession::sessionEnded(link::SessionOutcome outcome) {
    const bool succeeded = outcome == link::SessionOutcome::Succeeded;
    if (pendingBackup_ && succeeded) {
        keepBackup();
    }
    pendingBackup_.reset();
    showWriteBreakOff();
    if (checked_) {
        // After the session's own handler has returned: the check may ask the user something.
        auto checked = std::move(checked_);
        checked_ = nullptr;
        if (succeeded) {
            QTimer::singleShot(
                0, this, [checked = std::move(checked), bytes = readBytes_] { checked(bytes); });
        }
    }
    emit ended(outcome);
}

void WindowSession::showWriteBreakOff() {
    if (const std::optional<link::WriteBreakOff> breakOff = session_.writeBreakOff()) {
        // It stays, without blinking, until the next session puts its own text there.
        const std::optional<std::filesystem::path> backup = lastBackup();
        window_.setStatusText(ui::toQString(link::writeBreakOffReport(
            *breakOff, i18n::currentLanguage(),
            backup ? std::optional<std::string>(fromPath(*backup).toStdString()) : std::nullopt)));
        window_.setStatusVisible(true);
    }
}

}  // namespace qm310::ui
