// The programming session on the serial link, as the programs run it: the link's notifications
// and the two timers drive a ProgrammingSession, and what it reports comes out as signals. The
// window and the terminal listen; neither wires the link or the timers to the protocol itself.
#pragma once

#include <QObject>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "link/programming_session.h"
#include "link/session_facts.h"
#include "model/image_layout.h"
#include "model/memory_image.h"

class QTimer;

namespace qm310::link {

class SerialLink;

class SessionDriver : public QObject, protected SessionObserver {
    Q_OBJECT

  public:
    static constexpr int kSupervisionMs = 500;
    static constexpr int kDisplayMs = 200;

    // link outlives the driver.
    explicit SessionDriver(SerialLink& link, QObject* parent = nullptr);
    ~SessionDriver() override;

    // One job at a time; a start while one runs takes the radio over. Each start returns false,
    // and does nothing, when the link is closed.
    bool startRead();
    bool startWrite(model::MemoryImage image, model::WriteScope scope);
    bool startPasswordChange(std::string oldPassword, std::string newPassword);

    // Ends the session where the radio is left whole (see ProgrammingSession::requestStop).
    void requestStop() { session_.requestStop(); }
    // The display ticks run from every start until the front end ends them: after a failure
    // once it has told it, after a success once it has shown it.
    void endDisplay();
    // The program is done with the link: a session still running ends with the end command to
    // the radio, and no tick and no byte reaches it any more, so nothing is reported after this.
    void shutDown();

    const ProgrammingSession& session() const { return session_; }
    bool isLinkOpen() const override;

  signals:
    void statusChanged(link::SessionStatus status);
    void progressChanged(link::SessionProgress progress);
    // A read's 1024 bytes from radio addresses 0x0010 to 0x040F, before it ends with its
    // success. The time-out stands still while the listeners take it: what they spend on it
    // (a question to the user) is no silence of the radio.
    void imageRead(const std::vector<std::uint8_t>& image);
    // Every 200 ms from a start until endDisplay(): the pace of a blinking status text.
    void displayTick();
    // See SessionObserver::reportEnd for when the end command goes out.
    void ended(const link::SessionResult& result);

  protected:
    // --- SessionObserver, for the session ---
    void send(std::span<const std::uint8_t> command) override;
    void discardWaitingInput() override;
    bool commandStillLeaving() const override;
    void setSupervisionRunning(bool running) override;
    void reportStatus(SessionStatus status) override { emit statusChanged(status); }
    void reportProgress(SessionProgress progress) override { emit progressChanged(progress); }
    void reportImage(std::span<const std::uint8_t> image) override;
    void reportEnd(const SessionResult& result) override { emit ended(result); }

  private:
    // The link's notifications reach the session from a start on, until shutDown().
    void connectLink();
    bool displayFrom(bool started);

    SerialLink& link_;
    ProgrammingSession session_;
    QTimer* supervisionTimer_;
    QTimer* displayTimer_;
    std::vector<QMetaObject::Connection> connections_;
    bool supervisionWanted_ = false;
    bool holdingSupervision_ = false;  // while the listeners take a read's image
};

}  // namespace qm310::link
