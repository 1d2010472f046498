#include "ui/main/window_session.h"

#include <QTimer>
#include <algorithm>

#include "i18n/language_mode.h"
#include "i18n/write_report.h"
#include "link/serial_link.h"
#include "model/memory_image.h"
#include "ports/com_slot_map.h"
#include "ui/grid/profile_change.h"
#include "ui/language/localised_msg_box.h"
#include "ui/language/qstring_text.h"
#include "ui/main/app_paths.h"
#include "ui/main/file_dialogs.h"

namespace qm310::ui {

WindowSession::WindowSession(SessionWindow& window, link::SerialLink& link, QObject* parent)
    : QObject(parent),
      window_(window),
      link_(link),
      driver_(new link::SessionDriver(link, this)),
      presenter_(window, [this] { driver_->endDisplay(); }) {
    connect(driver_, &link::SessionDriver::statusChanged, this,
            [this](link::SessionStatus status) { presenter_.statusChanged(status); });
    connect(driver_, &link::SessionDriver::progressChanged, this,
            [this](link::SessionProgress progress) {
                progress_ = progress;
                presenter_.progressChanged(driver_->session().job(), progress);
            });
    connect(driver_, &link::SessionDriver::displayTick, this, [this] { presenter_.displayTick(); });
    connect(driver_, &link::SessionDriver::imageRead, this, &WindowSession::showReadProfile);
    connect(driver_, &link::SessionDriver::ended, this, &WindowSession::sessionEnded);
}

WindowSession::~WindowSession() = default;

void WindowSession::readFromRadio() {
    startTransfer(link::SessionJob::Read, nullptr);
}

void WindowSession::writeToRadio() {
    startTransfer(link::SessionJob::Write, nullptr);
}

void WindowSession::verifyRadio(
    std::function<void(const std::vector<std::uint8_t>& readBack)> checked) {
    startTransfer(link::SessionJob::Read, std::move(checked));
}

void WindowSession::startTransfer(link::SessionJob job, Checked checked) {
    if (!window_.programmingCommandsEnabled()) {
        return;
    }
    if (!driver_->isLinkOpen()) {
        presenter_.refused();
        return;
    }
    checked_ = std::move(checked);
    beginSummary(job == link::SessionJob::Write ? SessionSummary::Job::Write
                 : checked_                     ? SessionSummary::Job::Verify
                                                : SessionSummary::Job::Read);
    bool started = false;
    if (job == link::SessionJob::Read) {
        pendingBackup_ = storage::BackupKind::Read;
        started = driver_->startRead();
    } else {
        pendingBackup_ = storage::BackupKind::Written;
        // An edit still open in the table belongs to what goes to the radio.
        window_.commitOpenEdit();
        sentImage_ = model::EncodeImage(window_.profile());
        started =
            driver_->startWrite(sentImage_, window_.serviceFlag() == 1 ? model::WriteScope::Service
                                                                       : model::WriteScope::Normal);
    }
    if (started) {
        presenter_.started(job);
    } else {
        pendingBackup_.reset();
        checked_ = nullptr;
    }
}

bool WindowSession::changePassword(const std::string& oldPassword, const std::string& newPassword) {
    const SessionSummary running = summary_;
    beginSummary(SessionSummary::Job::PasswordChange);
    if (!driver_->startPasswordChange(oldPassword, newPassword)) {
        summary_ = running;
        presenter_.refused();
        return false;
    }
    // A read or a write it took over from is gone, and with it its backup and its check.
    pendingBackup_.reset();
    checked_ = nullptr;
    presenter_.started(link::SessionJob::PasswordChange);
    return true;
}

bool WindowSession::confirmQuit() {
    if (driver_->session().isChangingRadio()) {
        namespace Style = ui::MsgBoxStyle;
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
        summary_.backup = fromPath(saved.value().filename());
        return;
    }
    summary_.backupFailed = true;
    presenter_.showWhenIdle(
        ui::catalogText(i18n::MessageId::BackupFailed)
            .arg(fromPath(backupFolder_) + QStringLiteral(": ") + fileErrorReason(saved.error())));
}

void WindowSession::beginSummary(SessionSummary::Job job) {
    summary_ = {};
    summary_.job = job;
    summary_.port = portName();
    progress_ = {};
}

QString WindowSession::portName() const {
    const int slot = link_.portNumber();
    if (ports::isSlotNumber(slot) &&
        link_.device() == QString::fromStdString(link_.slotMap().device(slot))) {
        return QString::fromStdString(ports::slotName(slot));
    }
    return link_.device();
}

void WindowSession::stop() {
    driver_->shutDown();
}

void WindowSession::showReadProfile(const std::vector<std::uint8_t>& image) {
    readBytes_ = image;
    if (checked_) {
        return;  // a verify: what the radio holds is for the check, not for the window
    }
    // One undo step: undoing it gives back what the window held before the read. A view may
    // ask the user something now (the optional functions' priority check does); the driver
    // holds the time-out meanwhile.
    window_.recordChange(namedStep(i18n::MessageId::StepReadRadio), [&] {
        model::DecodeImage(image, window_.profile());
        window_.showDecodedProfile();
    });
    emit profileRead();
}

void WindowSession::sessionEnded(const link::SessionResult& result) {
    const bool succeeded = result.outcome == link::SessionOutcome::Succeeded;
    presenter_.ended(result, breakOffReport(result));
    if (pendingBackup_ && succeeded) {
        keepBackup();
    }
    pendingBackup_.reset();
    // The answered steps are the radio's go-ahead and then each block.
    summary_.outcome = result.outcome;
    summary_.at = QTime::currentTime();
    summary_.blocks = std::max(0, progress_.done - 1);
    summary_.totalBlocks = std::max(0, progress_.total - 1);
    summary_.breakOff = result.breakOff;
    emit summarized(summary_);
    if (checked_) {
        // After the session's own handler has returned: the check may ask the user something.
        auto checked = std::move(checked_);
        checked_ = nullptr;
        if (succeeded) {
            QTimer::singleShot(
                0, this, [checked = std::move(checked), bytes = readBytes_] { checked(bytes); });
        }
    }
    emit ended(result.outcome);
}

std::optional<QString> WindowSession::breakOffReport(const link::SessionResult& result) const {
    if (!result.breakOff) {
        return std::nullopt;
    }
    const std::optional<std::filesystem::path> backup = lastBackup();
    return ui::toQString(i18n::writeBreakOffReport(
        result.breakOff->acknowledged, result.breakOff->total, i18n::currentLanguage(),
        backup ? std::optional<std::string>(fromPath(*backup).toStdString()) : std::nullopt));
}

}  // namespace qm310::ui
