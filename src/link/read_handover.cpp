/*
 * Collects bytes under a mutex and empties them through a queued call on the receiver's thread,
 * which loops until nothing is left.
 */
#include "link/read_handover.h"

#include <QMetaObject>
#include <QObject>
#include <utility>

namespace qm310::link {

std::shared_ptr<ReadHandover> ReadHandover::create(QObject& receiver, Receive receive) {
    return std::shared_ptr<ReadHandover>(new ReadHandover(receiver, std::move(receive)));
}

ReadHandover::ReadHandover(QObject& receiver, Receive receive)
    : receiver_(receiver), receive_(std::move(receive)) {}

void ReadHandover::hand(const char* data, qsizetype size) {
    {
        const std::lock_guard lock(mutex_);
        undelivered_.append(data, size);
        // Of three quick calls before a delivery, the first queues it and the other two only
        // append.
        if (std::exchange(callQueued_, true)) {
            return;
        }
    }
    QMetaObject::invokeMethod(
        &receiver_, [self = shared_from_this()] { self->deliver(); }, Qt::QueuedConnection);
}

void ReadHandover::drop() {
    const std::lock_guard lock(mutex_);
    undelivered_.clear();
}

void ReadHandover::deliver() {
    if (delivering_) {
        return;
    }
    delivering_ = true;
    for (;;) {
        QByteArray bytes;
        {
            // The lock ends before receive_ runs, so the receiver may call drop or hand from
            // inside it without a deadlock.
            const std::lock_guard lock(mutex_);
            bytes.swap(undelivered_);
            callQueued_ = false;
        }
        if (bytes.isEmpty()) {
            break;
        }
        receive_(bytes);
    }
    delivering_ = false;
}

}  // namespace qm310::link
