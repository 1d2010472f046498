// The programming session in the main window: the session driver runs it on the window's serial
// link, the presenter shows it on the window's toolbar, menu, status text, progress bar and
// message box, and the read, write and verify commands start it. A read's profile is shown in
// every view of the window; each success keeps a backup.
#pragma once

#include <QObject>
#include <QString>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "link/session_driver.h"
#include "storage/backup_store.h"
#include "ui/main/session_presenter.h"
#include "ui/main/session_summary.h"
#include "ui/main/session_window.h"

namespace qm310::link {
class SerialLink;
}

namespace qm310::ui {

class WindowSession : public QObject {
    Q_OBJECT

  public:
    // window and link outlive the session; parent owns it (the window itself).
    WindowSession(SessionWindow& window, link::SerialLink& link, QObject* parent);
    ~WindowSession() override;

    const link::ProgrammingSession& session() const { return driver_->session(); }

    // The Programming menu's read and write; nothing while that menu is disabled, as its
    // shortcuts then belong to no command.
    void readFromRadio();
    void writeToRadio();
    // The password dialog's create: the radio's password must be oldPassword and becomes
    // newPassword. False when the link is closed, which has been said.
    bool changePassword(const std::string& oldPassword, const std::string& newPassword);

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

  signals:
    void ended(link::SessionOutcome outcome);
    // A read has replaced the window's data with what the radio holds (not a verify).
    void profileRead();
    // A session has ended: what the status line keeps of it until the next one.
    void summarized(const SessionSummary& summary);

  private:
    using Checked = std::function<void(const std::vector<std::uint8_t>&)>;
    // A read (into the window, or for checked) or a write; nothing while the menu is disabled.
    void startTransfer(link::SessionJob job, Checked checked);
    void showReadProfile(const std::vector<std::uint8_t>& image);
    void sessionEnded(const link::SessionResult& result);
    // After a write that broke off: how far it got and what to do, for the status line.
    std::optional<QString> breakOffReport(const link::SessionResult& result) const;
    // The backup of a session that has just succeeded; a failure is kept for the status line.
    void keepBackup();
    // Before a session: what its summary will need to know.
    void beginSummary(SessionSummary::Job job);
    // The port the link is open on: its COM slot, or the device outside the slots.
    QString portName() const;

    SessionWindow& window_;
    link::SerialLink& link_;
    link::SessionDriver* driver_;  // a child
    SessionPresenter presenter_;

    std::filesystem::path backupFolder_;
    std::optional<storage::BackupKind> pendingBackup_;  // the running read's or write's
    model::MemoryImage sentImage_;                      // what the running write sends
    std::vector<std::uint8_t> readBytes_;               // what the last read gave
    Checked checked_;                                   // a running verify's
    std::optional<std::filesystem::path> lastBackup_;
    SessionSummary summary_;          // of the running session, so far
    link::SessionProgress progress_;  // the running session's last
};

}  // namespace qm310::ui
