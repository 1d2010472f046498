// Bytes read on one thread, delivered on the thread of a receiver: what is handed over while a
// delivery is on its way joins it, so the receiver gets every byte that came in one piece, in the
// order it came, and never while it still takes the last piece (a nested event loop of its own
// leaves what comes meanwhile to the delivery under way, which takes it when the receiver
// returns).
#pragma once

#include <QByteArray>
#include <functional>
#include <memory>
#include <mutex>

class QObject;

namespace qm310::link {

class ReadHandover : public std::enable_shared_from_this<ReadHandover> {
  public:
    using Receive = std::function<void(const QByteArray&)>;

    // Shared with the queued calls, which die with the receiver if it goes first.
    static std::shared_ptr<ReadHandover> create(QObject& receiver, Receive receive);

    // Any thread.
    void hand(const char* data, qsizetype size);
    // The receiver's thread: what has been handed over and not delivered yet is dropped.
    void drop();

  private:
    ReadHandover(QObject& receiver, Receive receive);
    void deliver();

    QObject& receiver_;
    Receive receive_;
    std::mutex mutex_;
    QByteArray undelivered_;   // guarded by mutex_
    bool callQueued_ = false;  // guarded by mutex_
    bool delivering_ = false;  // the receiver's thread only
};

}  // namespace qm310::link
