// What the main window shows of a programming session: the status text that blinks while the
// radio is spoken to and for two seconds after a success, the programming controls disabled
// meanwhile, the band list focused when a read or a write starts, the progress bar on the
// window's scale of 460, and the message of a failure. The session only reports; this decides.
#pragma once

#include <QString>
#include <functional>
#include <optional>

#include "link/session_facts.h"
#include "ui/main/session_window.h"

namespace qm310::ui {

class SessionPresenter {
  public:
    static constexpr int kProgressMaximum = 460;
    // Progress per answered step: a read ends at 425, a write at 300 (310 in service mode).
    static constexpr int kReadStep = 25;
    static constexpr int kWriteStep = 10;
    // Display ticks (200 ms each) of blinking success text.
    static constexpr int kSuccessTicks = 10;

    // window outlives the presenter; endDisplay stops the display ticks.
    SessionPresenter(SessionWindow& window, std::function<void()> endDisplay);

    // A session has started; a read or a write takes the controls and gives the band list the
    // focus, while a password change runs beside the window.
    void started(link::SessionJob job);
    // A start found the link closed.
    void refused();
    void statusChanged(link::SessionStatus status);
    void progressChanged(link::SessionJob job, link::SessionProgress progress);
    void displayTick();
    // breakOffReport: the words for a write that broke off, which stay on the status line.
    void ended(const link::SessionResult& result, const std::optional<QString>& breakOffReport);

    // A text for the status line once the controls come back (a backup that failed).
    void showWhenIdle(QString text) { idleText_ = std::move(text); }

  private:
    void setStatusVisible(bool visible);
    void stopBlinking();
    void giveControlsBack();
    void showReport(const std::optional<QString>& breakOffReport);

    SessionWindow& window_;
    std::function<void()> endDisplay_;
    bool statusShown_ = false;     // the blink's state, whatever else the line shows
    bool showingSuccess_ = false;  // the success text blinks; the controls come back after it
    int successTicks_ = 0;
    bool progressShown_ = false;  // the full bar of a success, hidden when its display ends
    int progressValue_ = 0;       // the bar's last value
    std::optional<QString> idleText_;
};

}  // namespace qm310::ui
