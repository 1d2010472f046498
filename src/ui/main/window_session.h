// The programming session in the main window: the serial link's notifications and the two timers
// drive it, and what it shows lands on the window's toolbar, menu, status text, progress bar and
// message box. The decoded profile is shown in every view of the window.
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "link/programming_session.h"
#include "link/session_observer.h"
#include "storage/backup_store.h"
#include "ui/main/session_window.h"

namespace qm310::link {
class SerialLink;
}

namespace qm310::ui {

class WindowSession : public QObject, public link::SessionObserver {
    Q_OBJECT

  public:
    static constexpr int kSupervisionMs = 500;
    static constexpr int kDisplayMs = 200;

    // window and link outlive the session; parent owns it (the window itself).
    WindowSession(SessionWindow& window, link::SerialLink& link, QObject* parent);
    ~WindowSession() override;

    link::ProgrammingSession& session() { return session_; }

    // The Programming menu's read and write; nothing while that menu is disabled, as its
    // shortcuts then belong to no command.
    void readFromRadio();
    void writeToRadio();

    // Verify radio: a read whose image goes to checked (radio addresses 0x0010 to 0x040F) after
    // the session has ended, instead of into the window; the window's data are not touched.
    // Nothing while the Programming menu is disabled; a read that fails calls nothing.
    void verifyRadio(std::function<void(const std::vector<std::uint8_t>& readBack)> checked);

    // Where the backups of the window's reads and writes go; each success keeps one.
    void setBackupFolder(std::filesystem::path folder) { backupFolder_ = std::move(folder); }
    const std::filesystem::path& backupFolder() const { return backupFolder_; }
    // The backup kept last, of a read or of a write: the way back to what a radio held or was
    // given. Before this run's first, the newest in the folder; empty when there is none.
    std::optional<std::filesystem::path> lastBackup() const;

    // The window is to close. A write or a password change asks first, as it would leave the
    // radio half-written; false when the user keeps the window.
    bool confirmQuit();

    // The program ends: a session still running ends with the end command to the radio, and
    // no tick and no byte reaches the session any more, so no message can come up after the
    // window has gone.
    void stop();

    // --- SessionObserver ---
    bool isLinkOpen() const override;
    void send(std::span<const std::uint8_t> command) override;
    void discardWaitingInput() override;
    bool commandStillLeaving() const override;
    void setControlsEnabled(bool enabled) override;
    void focusBandSelection() override;
    void setProgress(bool visible, int maximum, int value) override;
    void setStatusText(i18n::MessageId text) override;
    void setStatusVisible(bool visible) override;
    void setTimerEnabled(link::SessionTimer timer, bool enabled) override;
    void showMessage(i18n::MessageId message, link::MessageIcon icon) override;
    model::MemoryImage encodeImage() override;
    void decodeImage(std::span<const std::uint8_t> image) override;
    bool serviceFlag() const override;
    std::string passwordField() const override;
    std::string commPassword() const override;
    void sessionEnded(link::SessionOutcome outcome) override;

  signals:
    void ended(link::SessionOutcome outcome);

  private:
    // After a write that broke off: how far it got and what to do, on the status line.
    void showWriteBreakOff();
    // The backup of a session that has just succeeded; a failure is kept for the status line.
    void keepBackup();

    SessionWindow& window_;
    link::SerialLink& link_;
    link::ProgrammingSession session_;
    QTimer* supervisionTimer_;  // Timer1: the session's time-outs, in 500 ms ticks
    QTimer* blinkTimer_;        // Timer2: the blinking status text

    std::filesystem::path backupFolder_;
    std::optional<storage::BackupKind> pendingBackup_;  // the running read's or write's
    model::MemoryImage sentImage_;                      // what the running write sends
    std::vector<std::uint8_t> readBytes_;               // what the last read gave
    std::function<void(const std::vector<std::uint8_t>&)> checked_;  // a running verify's
    std::optional<QString> backupWarning_;  // shown once the success display is over
    std::optional<std::filesystem::path> lastBackup_;
};

}  // namespace qm310::ui
