// Reading a port under wine, beside QSerialPort. Wine's serial driver never completes the
// WaitCommEvent on which QSerialPort waits before it reads; and each read that Qt reports passes
// from its completion-port thread to the link's thread through a dozen round trips to the wine
// server, which made every answer of the radio reach the session about a millisecond late. So
// under wine the link reads through this reader: a thread of its own keeps one overlapped read
// pending on the port and hands what comes straight to the link's thread. QSerialPort still opens,
// sets up, writes and closes the port; there it starts no read of its own.
#pragma once

#include <QByteArray>
#include <functional>
#include <memory>

#include "link/output_queue.h"

class QObject;

namespace qm310::link {

class WinePortReader {
  public:
    // Both run on the thread of the receiver: bytes as a ReadHandover delivers them, failed
    // once, when the port can no longer be read (the device went away).
    struct Handlers {
        std::function<void(const QByteArray&)> bytes;
        std::function<void()> failed;
    };

    explicit WinePortReader(QObject& receiver, Handlers handlers);
    ~WinePortReader();
    WinePortReader(const WinePortReader&) = delete;
    WinePortReader& operator=(const WinePortReader&) = delete;

    // Starts reading the open port behind handle; false when the system gives no thread or
    // event for it, and always where there is no wine (only Windows builds read this way).
    bool start(PortHandle handle);
    // Ends the read under way and waits for the thread; nothing read before reaches the
    // receiver afterwards, not even a failure.
    void stop();
    // What has been read and not delivered yet is dropped (the input is being discarded).
    void dropUndelivered();

  private:
    struct State;
    struct Thread;
    QObject& receiver_;
    std::shared_ptr<State> state_;
    std::unique_ptr<Thread> thread_;
};

}  // namespace qm310::link
