#include "link/serial_link.h"

#include <QSerialPort>
#include <QtGlobal>
#include <utility>

#include "ports/system_ports.h"

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>
#endif
#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace qm310::link {

namespace {

// Whether another program holds the device for itself alone (TIOCEXCL). Root's open would go
// through that exclusive mode, and Qt clears the mode when it closes a port, for the holder too;
// so such a port is left to its holder. A quick open without waiting for the line asks the tty;
// a refused open is left to the real one, which says why.
bool heldForItselfAlone(const std::string& device) {
#if defined(Q_OS_UNIX) && defined(TIOCGEXCL)
    const std::string path = device.empty() || device.front() == '/' ? device : "/dev/" + device;
    const int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    int exclusive = 0;
    const bool held = ::ioctl(fd, TIOCGEXCL, &exclusive) == 0 && exclusive != 0;
    ::close(fd);
    return held;
#else
    Q_UNUSED(device);
    return false;
#endif
}

// How long closing waits for bytes Qt still holds (the end command after a session) to reach
// the driver, which then sends them out on its own.
constexpr int kCloseFlushMs = 500;

ports::OpenRefusal refusalOf(QSerialPort::SerialPortError error) {
    switch (error) {
        case QSerialPort::DeviceNotFoundError:
            return ports::OpenRefusal::NotFound;
        case QSerialPort::PermissionError:
            return ports::OpenRefusal::Permission;
        default:
            return ports::OpenRefusal::Other;
    }
}

// Wine's ntdll has an export of its own.
bool runsUnderWine() {
#ifdef Q_OS_WIN
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll != nullptr && GetProcAddress(ntdll, "wine_get_version") != nullptr;
#else
    return false;
#endif
}

// Qt clears the line's break flags, so the driver turns a break into a plain null byte that the
// protocol cannot tell from data. Asking the driver to mark line events makes the break visible;
// the decoder undoes the marking. Qt puts the original settings back when it closes the port.
bool markBreaks(QSerialPort& port) {
#ifdef Q_OS_UNIX
    termios settings{};
    if (::tcgetattr(port.handle(), &settings) != 0) {
        return false;
    }
    settings.c_iflag |= PARMRK;
    settings.c_iflag &= ~static_cast<tcflag_t>(IGNBRK | BRKINT | INPCK | ISTRIP);
    return ::tcsetattr(port.handle(), TCSANOW, &settings) == 0;
#else
    Q_UNUSED(port);
    return false;
#endif
}

}  // namespace

SerialLink::SerialLink(QObject* parent)
    : QObject(parent), port_(new QSerialPort(this)), outputQueue_(systemDriverOutputQueue()) {
    connect(port_, &QSerialPort::readyRead, this, &SerialLink::readWaiting);
    connect(port_, &QSerialPort::errorOccurred, this,
            [this](QSerialPort::SerialPortError error) { handleError(error); });
    if (runsUnderWine()) {
        WinePortReader::Handlers handlers;
        handlers.bytes = [this](const QByteArray& bytes) {
            if (port_->isOpen()) {
                deliver(bytes);
            }
        };
        handlers.failed = [this] { handleError(QSerialPort::ResourceError); };
        wineReader_ = std::make_unique<WinePortReader>(*this, std::move(handlers));
    }
}

SerialLink::~SerialLink() {
    close();
}

bool SerialLink::setPortNumber(int slot) {
    if (isOpen()) {
        return false;
    }
    portNumber_ = slot;
    return true;
}

bool SerialLink::open() {
    if (isOpen()) {
        return true;
    }
    const std::string device = slotMap_.device(portNumber_);
    if (device.empty()) {
        lastStatus_ = ports::PortStatus{ports::PortProblem::NoDevice, {}, {}, {}};
        return false;
    }
    return openPort(QString::fromStdString(device));
}

bool SerialLink::openDevice(const QString& device) {
    return isOpen() || openPort(device);
}

bool SerialLink::openByName(const QString& name) {
    if (const std::optional<int> slot = ports::parseSlotName(name.toStdString())) {
        return setPortNumber(*slot) && open();
    }
    return openDevice(name);
}

bool SerialLink::openPort(const QString& device) {
    const std::string deviceName = device.toStdString();
    if (device.isEmpty()) {
        lastStatus_ = ports::PortStatus{ports::PortProblem::NoDevice, {}, {}, {}};
        return false;
    }
    if (heldForItselfAlone(deviceName)) {
        lastStatus_ = ports::PortStatus{ports::PortProblem::Busy, deviceName, {}, {}};
        return false;
    }
    port_->setPortName(device);
    // Qt applies these when it opens the port; they never change afterwards.
    port_->setBaudRate(kBaudRate);
    port_->setDataBits(QSerialPort::Data8);
    port_->setParity(QSerialPort::NoParity);
    port_->setStopBits(QSerialPort::OneStop);
    port_->setFlowControl(QSerialPort::NoFlowControl);
    if (!port_->open(QIODevice::ReadWrite)) {
        lastStatus_ = ports::classifyOpenRefusal(deviceName, refusalOf(port_->error()),
                                                 ports::inspectDevice(deviceName),
                                                 port_->errorString().toStdString());
        port_->clearError();
        return false;
    }
    // Programming cables without a supply of their own feed their level converter from DTR and
    // RTS, and Qt leaves those lines as the driver had them. Ports without modem lines (a
    // pseudo-terminal) refuse, which does no harm.
    port_->setDataTerminalReady(true);
    port_->setRequestToSend(true);
    marksBreaks_ = markBreaks(*port_);
    decoder_.reset();
    port_->clearError();
    device_ = device;
    if (wineReader_ && !wineReader_->start(port_->handle())) {
        close();
        lastStatus_ = ports::PortStatus{ports::PortProblem::Other,
                                        deviceName,
                                        {},
                                        "the system gave no thread to read the port"};
        return false;
    }
    lastStatus_ = ports::PortStatus{ports::PortProblem::None, deviceName, {}, {}};
    return true;
}

void SerialLink::close() {
    if (wineReader_) {
        wineReader_->stop();
    }
    if (!port_->isOpen()) {
        return;
    }
    if (port_->bytesToWrite() > 0 && !lineLost_) {
        port_->waitForBytesWritten(kCloseFlushMs);
    }
    port_->close();
    port_->clearError();
    marksBreaks_ = false;
    decoder_.reset();
}

bool SerialLink::isOpen() const {
    return port_->isOpen();
}

QString SerialLink::device() const {
    return isOpen() ? device_ : QString();
}

bool SerialLink::send(std::span<const std::uint8_t> bytes) {
    if (!isOpen()) {
        return false;
    }
    const auto size = static_cast<qint64>(bytes.size());
    if (port_->write(reinterpret_cast<const char*>(bytes.data()), size) != size) {
        return false;
    }
    // Hand the command to the driver now rather than on the next pass of the event loop: the
    // radio answers only once it has the whole command.
    port_->flush();
    return true;
}

std::size_t SerialLink::bytesStillLeaving() const {
    if (!isOpen()) {
        return 0;
    }
    return static_cast<std::size_t>(port_->bytesToWrite()) +
           outputQueue_->queuedBytes(port_->handle());
}

void SerialLink::discardInput() {
    if (!isOpen()) {
        return;
    }
    port_->clear(QSerialPort::Input);
    if (wineReader_) {
        wineReader_->dropUndelivered();
    }
    // A half-read break mark belongs to what has just been dropped.
    decoder_.reset();
}

void SerialLink::readWaiting() {
    // A receiver that runs a nested event loop (a message box) holds Qt's notification back;
    // what came in meanwhile is fetched here instead of waiting for the next byte.
    while (port_->isOpen() && port_->bytesAvailable() > 0) {
        deliver(port_->readAll());
    }
}

void SerialLink::deliver(const QByteArray& bytes) {
    if (!marksBreaks_) {
        emit dataReceived(bytes);
        return;
    }
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.constData());
    for (const MarkedInputDecoder::Piece& piece :
         decoder_.decode(std::span(data, static_cast<std::size_t>(bytes.size())))) {
        if (piece.isBreak) {
            emit breakReceived();
        } else {
            emit dataReceived(QByteArray(reinterpret_cast<const char*>(piece.bytes.data()),
                                         static_cast<qsizetype>(piece.bytes.size())));
        }
    }
}

void SerialLink::handleError(int error) {
    if (!port_->isOpen()) {
        return;
    }
    switch (error) {
        case QSerialPort::ResourceError:
            break;
        // Qt 6.4 on Linux reports an unplugged adapter as a read error, again and again while
        // the port stays open, because the hung-up device reads as end of file.
        case QSerialPort::ReadError:
        case QSerialPort::WriteError:
            if (lineStillUsable()) {
                return;
            }
            break;
        default:
            return;
    }
    lineLost_ = true;
    close();
    lineLost_ = false;
    emit lost();
}

bool SerialLink::lineStillUsable() const {
#ifdef Q_OS_UNIX
    // A hung-up device refuses every terminal request.
    termios settings{};
    return ::tcgetattr(port_->handle(), &settings) == 0;
#else
    return false;
#endif
}

}  // namespace qm310::link
