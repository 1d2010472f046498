// A programming session run from the terminal: the session driver runs it on the serial link
// and an event loop, and what it reports goes to the terminal: a progress bar while
// transferring, the messages of a failure, the session's status text.
#pragma once

#include <QEventLoop>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "i18n/message_catalog.h"
#include "link/session_driver.h"

namespace qm310::cli {

enum class RadioJob { Read, Write, PasswordChange };

// The catalogue's English text of a message: the tool speaks English.
std::string_view englishText(i18n::MessageId id);

struct RadioJobSetup {
    model::MemoryImage image;  // write: the image whose blocks go to the radio
    bool service = false;      // write: also the service range (the power calibration)
    std::string oldPassword;   // password change: what the radio's password must be
    std::string newPassword;   // password change: what it becomes
};

// Where a session's progress and messages go on the terminal.
class SessionDisplay {
  public:
    virtual ~SessionDisplay() = default;
    // status: the session's status text, when it has set one.
    virtual void showProgress(int maximum, int value, std::optional<i18n::MessageId> status) = 0;
    virtual void hideProgress() = 0;
    virtual void showMessage(i18n::MessageId message) = 0;
};

// One progress bar on the line it redraws, and each message on a line of its own.
class ProgressLine : public SessionDisplay {
  public:
    // The bar is drawn only when barShown is set (err is a terminal).
    ProgressLine(std::ostream& err, bool barShown) : err_(err), barShown_(barShown) {}
    ~ProgressLine() override { hideProgress(); }
    ProgressLine(const ProgressLine&) = delete;
    ProgressLine& operator=(const ProgressLine&) = delete;

    void showProgress(int maximum, int value, std::optional<i18n::MessageId> status) override;
    void hideProgress() override;
    void showMessage(i18n::MessageId message) override;

  private:
    std::ostream& err_;
    bool barShown_;
    std::size_t drawnWidth_ = 0;  // characters of the progress line now on the terminal
};

// "[#########---------------------] 30%": a bar of the session's progress.
std::string progressBar(int maximum, int value);

class TerminalSession {
  public:
    // The link is open. Messages go to err; so does the progress bar when progressBar is set
    // (err is a terminal).
    TerminalSession(link::SerialLink& link, RadioJobSetup setup, std::ostream& err,
                    bool progressBar);
    // Progress and messages go to display, which outlives the session.
    TerminalSession(link::SerialLink& link, RadioJobSetup setup, SessionDisplay& display);
    ~TerminalSession();
    TerminalSession(const TerminalSession&) = delete;
    TerminalSession& operator=(const TerminalSession&) = delete;

    // Runs the job on an event loop until the session has ended and gives its outcome; needs a
    // QCoreApplication. The success display that follows in the main window is not waited for.
    // Empty when the session did not start (the link was closed; the message is out).
    std::optional<link::SessionOutcome> run(RadioJob job);

    // Starts the job and returns at once; the caller's event loop runs the session, and ended
    // is called from that loop, after the session's own handlers have returned, so it may
    // delete the session. False when the session did not start (nothing is called then).
    bool start(RadioJob job, std::function<void(link::SessionOutcome)> ended);

    // Ends the session where the radio is left whole (see ProgrammingSession::requestStop).
    void requestStop() { driver_.requestStop(); }
    // After a write that broke off once its first block had gone out.
    std::optional<link::WriteBreakOff> writeBreakOff() const {
        return driver_.session().writeBreakOff();
    }

    // After a successful read: radio addresses 0x0010 to 0x040F.
    const std::vector<std::uint8_t>& readBytes() const { return readBytes_; }
    // The status text the session set last: after a success, its success text.
    std::optional<i18n::MessageId> statusText() const { return statusText_; }

  private:
    void listen();
    bool begin(RadioJob job);
    void sessionEnded(const link::SessionResult& result);
    void endRun();

    RadioJobSetup setup_;
    std::unique_ptr<ProgressLine> ownScreen_;  // when no display was given
    SessionDisplay* screen_;
    link::SessionDriver driver_;
    QEventLoop* loop_ = nullptr;  // while run() waits for the end
    std::optional<link::SessionOutcome> outcome_;
    std::optional<i18n::MessageId> statusText_;
    std::vector<std::uint8_t> readBytes_;
    std::function<void(link::SessionOutcome)> ended_;
};

}  // namespace qm310::cli
