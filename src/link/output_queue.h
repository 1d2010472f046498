// How many bytes the serial driver still holds for sending on an open port: what the program
// has handed over and the line has not carried yet. Behind an interface so that tests can stand
// in for a slow line; a pseudo-terminal passes everything on at once and always reads empty.
#pragma once

#include <QSerialPort>
#include <cstddef>
#include <memory>
#include <utility>

namespace qm310::link {

// What QSerialPort::handle() gives: a file descriptor on Unix, a HANDLE on Windows.
using PortHandle = decltype(std::declval<const QSerialPort&>().handle());

class DriverOutputQueue {
  public:
    virtual ~DriverOutputQueue() = default;
    // The bytes queued for sending on the open port behind handle; 0 when the driver cannot
    // tell.
    virtual std::size_t queuedBytes(PortHandle handle) const = 0;
};

// The system's own reading: TIOCOUTQ on Linux and the other Unix systems, the cbOutQue of
// ClearCommError on Windows.
std::unique_ptr<DriverOutputQueue> systemDriverOutputQueue();

}  // namespace qm310::link
