// The programming session in the main window: the serial link's notifications and the two timers
// drive it, and what it shows lands on the window's toolbar, menu, status text, progress bar and
// message box. The decoded profile is shown in every view of the window.
#pragma once

#include <QObject>
#include <QTimer>

#include "link/programming_session.h"
#include "link/session_observer.h"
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
    void mnureadFre_Click();
    void mnuwriteFre_Click();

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

    SessionWindow& window_;
    link::SerialLink& link_;
    link::ProgrammingSession session_;
    QTimer* Timer1;  // supervision
    QTimer* Timer2;  // display
};

}  // namespace qm310::ui
