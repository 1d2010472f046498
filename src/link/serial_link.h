// The one serial link to the radio over QSerialPort: 9600 baud, 8 data bits, no parity, one stop
// bit, no flow control, raw bytes. Every byte waiting comes in one notification on the event
// loop; a port that goes away (unplugged adapter) is closed and reported as lost.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <cstdint>
#include <memory>
#include <span>

#include "link/marked_input_decoder.h"
#include "link/output_queue.h"
#include "link/wine_port_reader.h"
#include "ports/com_slot_map.h"
#include "ports/port_status.h"

class QSerialPort;

namespace qm310::link {

class SerialLink : public QObject {
    Q_OBJECT

  public:
    static constexpr int kBaudRate = 9600;

    explicit SerialLink(QObject* parent = nullptr);
    ~SerialLink() override;

    // Where the slots lead; taken at the next open.
    void setSlotMap(ports::ComSlotMap map) { slotMap_ = std::move(map); }
    const ports::ComSlotMap& slotMap() const { return slotMap_; }

    // The port number only changes while the link is closed; false (and no change) while open.
    bool setPortNumber(int slot);
    int portNumber() const { return portNumber_; }

    // Opens the device of the port number's slot. False when it does not open; lastStatus()
    // then says why. An open link stays open on its device.
    bool open();
    // Opens a device by its own name ("/dev/pts/3", "COM7"), outside the slots.
    bool openDevice(const QString& device);
    // "COM1" to "COM20" open that slot (and set the port number); anything else is a device.
    bool openByName(const QString& name);
    void close();
    bool isOpen() const;
    // The device the link is open on; empty when closed.
    QString device() const;
    // How the last open went.
    const ports::PortStatus& lastStatus() const { return lastStatus_; }

    // Hands the whole buffer to the port in one write; false when the link is closed or the
    // port refused it.
    bool send(std::span<const std::uint8_t> bytes);
    // Bytes sent that have not left yet: those the program still holds and those in the
    // driver's queue. 0 when the link is closed.
    std::size_t bytesStillLeaving() const;
    // Drops whatever has come in and not been delivered yet, the driver's input included.
    void discardInput();

    // Where the driver's output queue is read; the system's own unless a test puts in another.
    void setDriverOutputQueue(std::unique_ptr<DriverOutputQueue> queue) {
        outputQueue_ = std::move(queue);
    }

  signals:
    // Every byte that was waiting, in one piece (split only around a break).
    void dataReceived(const QByteArray& bytes);
    // The line reported a break. Only where the serial driver can mark breaks in the input
    // (Linux and the other Unix systems); Qt itself reports none.
    void breakReceived();
    // The port went away while open; the link is closed already.
    void lost();

  private:
    bool openPort(const QString& device);
    void readWaiting();
    void handleError(int error);
    bool lineStillUsable() const;
    void deliver(const QByteArray& bytes);

    QSerialPort* port_;
    QString device_;  // as it was opened; Qt shortens /dev/ names
    ports::ComSlotMap slotMap_;
    int portNumber_ = 0;
    ports::PortStatus lastStatus_;
    MarkedInputDecoder decoder_;
    std::unique_ptr<DriverOutputQueue> outputQueue_;
    bool marksBreaks_ = false;
    // Closing after a loss does not wait for output that can no longer go out.
    bool lineLost_ = false;
    // Only under wine, whose serial driver never says that bytes came in: the link reads there
    // itself.
    std::unique_ptr<WinePortReader> wineReader_;
};

}  // namespace qm310::link
