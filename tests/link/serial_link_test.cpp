// The serial link against a real pseudo-terminal: the test holds the master side, the link opens
// the slave through a COM slot of a scratch port map.
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <cstdio>
#include <fstream>
#include <map>

#include "link/serial_link.h"
#include "link/slot_probe.h"
#include "ports/port_selection.h"
#include "ports/settings_port_map_store.h"

namespace qm310::link {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Exercises SerialLink, the slot probe, the port selection, the settings store and, if
// QM310_CLI_PATH is defined, the command-line port list, using real pseudo-terminals. A Pty holds
// the master end; mapSlots stores its slave path under a slot number, builds the slot map from the
// store and gives it to the link, which must have it before a slot can be opened. Tests then write
// on the master and wait for the link's signals, or send through the link and read the master
// while the event loop runs. Refusals are told apart by the problem in the link's last status.
constexpr int kWaitMs = 5000;

QByteArray toQt(const Bytes& bytes) {
    return QByteArray(reinterpret_cast<const char*>(bytes.data()),
                      static_cast<qsizetype>(bytes.size()));
}

// Leaves an empty file behind and succeeds only if both the opening and the closing do.
bool createFile(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "w");
    return file != nullptr && std::fclose(file) == 0;
}

void ensureApplication() {
    static int argc = 1;
    static char name[] = "link_serial_tests";
    static char* argv[] = {name, nullptr};
    if (QCoreApplication::instance() == nullptr) {
        new QCoreApplication(argc, argv);  // lives as long as the test program
    }
}

// The master side of a pseudo-terminal; the slave is the device the link opens.
class Pty {
  public:
    // The slave cannot be opened before unlockpt, so the calls keep this order. If a step fails,
    // slave_ stays empty, which the fixture's SetUp turns into a failure. O_NOCTTY keeps the
    // terminal from becoming the controlling terminal of the test program.
    Pty() {
        master_ = ::posix_openpt(O_RDWR | O_NOCTTY);
        if (master_ >= 0 && ::grantpt(master_) == 0 && ::unlockpt(master_) == 0) {
            if (const char* name = ::ptsname(master_)) {
                // ptsname returns a buffer that its next call may overwrite, and some tests hold
                // several terminals at once, so the name is copied.
                slave_ = name;
            }
        }
    }
    ~Pty() { closeMaster(); }
    // A copy would hold the same descriptor and close it a second time.
    Pty(const Pty&) = delete;
    Pty& operator=(const Pty&) = delete;

    const std::string& slave() const { return slave_; }
    int master() const { return master_; }
    void closeMaster() {
        if (master_ >= 0) {
            ::close(master_);
            // A test may close the master before the destructor does; the -1 turns the second call
            // into a no-op.
            master_ = -1;
        }
    }
    bool write(const Bytes& bytes) {
        // A partial write counts as a failure and is not continued; the longest message written
        // here is 68 bytes.
        return ::write(master_, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    }
    // What the link sent, while the event loop runs (Qt writes from there).
    Bytes read(std::size_t count) {
        // Returns fewer bytes than asked for when the deadline passes or the master reports an end
        // or an error. It may also return more, since a chunk is kept whole, so surplus bytes make
        // the caller's comparison fail.
        Bytes bytes;
        const QDeadlineTimer deadline(kWaitMs);
        while (bytes.size() < count && !deadline.hasExpired()) {
            QCoreApplication::processEvents();
            pollfd ready{master_, POLLIN, 0};
            // The short wait of 10 ms hands control back to the event loop soon, without which the
            // link's pending output would not be written.
            if (::poll(&ready, 1, 10) > 0 && (ready.revents & POLLIN) != 0) {
                std::uint8_t chunk[256];
                const ssize_t n = ::read(master_, chunk, sizeof chunk);
                if (n <= 0) {
                    break;
                }
                bytes.insert(bytes.end(), chunk, chunk + n);
            }
        }
        return bytes;
    }

  private:
    int master_ = -1;
    std::string slave_;
};

class SerialLinkTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ensureApplication();
        ASSERT_TRUE(dir_.isValid());
        ASSERT_FALSE(pty_.slave().empty());
        store_ = std::make_unique<ports::SettingsPortMapStore>(dir_.filePath("qm310.ini"));
    }

    // COM3 is the pseudo-terminal; the system's own ports take no part.
    void mapSlots(const std::vector<ports::PortMapEntry>& entries) {
        // Entries add to those already in the store; a second call replaces a slot's device but
        // does not clear the other slots.
        for (const ports::PortMapEntry& entry : entries) {
            store_->setEntry(entry.slot, entry.device);
        }
        link_.setSlotMap(ports::buildComSlotMap(store_->entries(), {}));
    }

    bool openCom3() {
        mapSlots({{3, pty_.slave(), {}}});
        // The number has to be set first, because the link refuses a new one while it is open.
        return link_.setPortNumber(3) && link_.open();
    }

    // Members are destroyed in reverse order: the link goes before the terminal whose slave it may
    // have open, and the folder goes last.
    QTemporaryDir dir_;
    Pty pty_;
    std::unique_ptr<ports::SettingsPortMapStore> store_;
    SerialLink link_;
};

TEST_F(SerialLinkTest, OpensTheSlotsDeviceWithTheFixedLineSettings) {
    ASSERT_TRUE(openCom3()) << describePortStatus(link_.lastStatus());
    EXPECT_TRUE(link_.isOpen());
    EXPECT_EQ(link_.device().toStdString(), pty_.slave());
    EXPECT_TRUE(link_.lastStatus().opens());

    termios line{};
    // On Linux a query on the master returns the slave's settings, so this sees what the link has
    // set on its own descriptor.
    ASSERT_EQ(::tcgetattr(pty_.master(), &line), 0);
    EXPECT_EQ(::cfgetospeed(&line), B9600);
    EXPECT_EQ(::cfgetispeed(&line), B9600);
    // CSIZE covers several bits that hold one value, so the masked value is compared instead of
    // tested for being non-zero.
    EXPECT_EQ(line.c_cflag & CSIZE, static_cast<tcflag_t>(CS8));
    // No parity, one stop bit and no hardware flow control.
    EXPECT_EQ(line.c_cflag & (PARENB | CSTOPB | CRTSCTS), 0u);
    // With these flags on, 0x11 and 0x13 would be taken as flow control, 0x0D would arrive as 0x0A
    // and the top bit of a byte would be cleared.
    EXPECT_EQ(line.c_iflag & (IXON | IXOFF | ICRNL | ISTRIP), 0u);
    EXPECT_EQ(line.c_lflag & (ICANON | ECHO), 0u);
    EXPECT_EQ(line.c_oflag & OPOST, 0u);
    // Breaks are marked, not dropped or turned into a signal.
    EXPECT_NE(line.c_iflag & PARMRK, 0u);
    EXPECT_EQ(line.c_iflag & (IGNBRK | BRKINT), 0u);
}

TEST_F(SerialLinkTest, SendsEveryByteAsItIs) {
    ASSERT_TRUE(openCom3());
    // Includes the values a terminal line may act on or change: null, 0xFF, line feed, carriage
    // return, the flow control characters 0x11 and 0x13, and delete.
    const Bytes command{0x57, 0x00, 0x10, 0x10, 0xFF, 0x00, 0x0A, 0x0D, 0x11, 0x13, 0x7F};
    EXPECT_TRUE(link_.send(command));
    EXPECT_EQ(pty_.read(command.size()), command);
}

TEST_F(SerialLinkTest, BytesSentJustBeforeClosingStillGoOut) {
    ASSERT_TRUE(openCom3());
    ASSERT_TRUE(link_.send(Bytes{0x45}));
    // No event is processed between send and close, so a byte still buffered here would be lost if
    // close threw the output away.
    link_.close();
    EXPECT_EQ(pty_.read(1), Bytes{0x45});
}

TEST_F(SerialLinkTest, EveryWaitingByteComesInOneNotification) {
    ASSERT_TRUE(openCom3());
    QSignalSpy data(&link_, &SerialLink::dataReceived);
    QSignalSpy breaks(&link_, &SerialLink::breakReceived);
    // A read reply with FF and null bytes in it, which the driver hands over marked.
    Bytes reply{0x57, 0x00, 0x10, 0x40};
    // Under PARMRK the driver doubles a received FF, to tell it from the start of a mark. The 32
    // FF bytes among these 64 therefore reach the link as 64, and the reply of 68 bytes as 100,
    // which the link has to turn back into 68.
    for (int i = 0; i < 64; ++i) {
        reply.push_back(static_cast<std::uint8_t>(i % 2 == 0 ? 0xFF : 0x00));
    }
    ASSERT_TRUE(pty_.write(reply));
    ASSERT_TRUE(data.wait(kWaitMs));
    // One signal must carry the whole reply; a second one would mean it was delivered in pieces.
    ASSERT_EQ(data.count(), 1);
    EXPECT_EQ(data.at(0).at(0).toByteArray(), toQt(reply));
    EXPECT_EQ(breaks.count(), 0);
}

TEST_F(SerialLinkTest, ClosesAndOpensAgain) {
    ASSERT_TRUE(openCom3());
    EXPECT_FALSE(link_.setPortNumber(4));  // not while open
    EXPECT_EQ(link_.portNumber(), 3);
    link_.close();
    EXPECT_FALSE(link_.isOpen());
    EXPECT_TRUE(link_.device().isEmpty());
    EXPECT_FALSE(link_.send(Bytes{0x45}));
    // Neither the slot map nor the number is set again: both outlast a close.
    EXPECT_TRUE(link_.open());

    QSignalSpy data(&link_, &SerialLink::dataReceived);
    ASSERT_TRUE(pty_.write(Bytes{0x06}));
    ASSERT_TRUE(data.wait(kWaitMs));
    EXPECT_EQ(data.at(0).at(0).toByteArray(), toQt(Bytes{0x06}));
}

TEST_F(SerialLinkTest, OpensDevicesByNameOrSlot) {
    mapSlots({{3, pty_.slave(), {}}});
    ASSERT_TRUE(link_.openByName(QString::fromStdString(pty_.slave())));
    EXPECT_EQ(link_.device().toStdString(), pty_.slave());
    link_.close();
    // A COM name goes through the slot map and also sets the port number, as the next check shows.
    ASSERT_TRUE(link_.openByName(QStringLiteral("COM3")));
    EXPECT_EQ(link_.portNumber(), 3);
    link_.close();
    EXPECT_FALSE(link_.openByName(QStringLiteral("COM4")));
    // COM4 has no entry in the map, which is NoDevice; Missing is kept for an entry whose device
    // does not exist.
    EXPECT_EQ(link_.lastStatus().problem, ports::PortProblem::NoDevice);
}

TEST_F(SerialLinkTest, LostWhenTheOtherSideGoesAway) {
    // Closing the master hangs the slave up, as the kernel does when a USB adapter is pulled.
    ASSERT_TRUE(openCom3());
    QSignalSpy lost(&link_, &SerialLink::lost);
    pty_.closeMaster();
    ASSERT_TRUE(lost.wait(kWaitMs));
    EXPECT_EQ(lost.count(), 1);
    EXPECT_FALSE(link_.isOpen());
    EXPECT_FALSE(link_.send(Bytes{0x45}));
}

TEST_F(SerialLinkTest, RefusedOpensSayWhy) {
    const std::string gone = dir_.filePath("ttyGONE").toStdString();
    const std::string plainFile = dir_.filePath("not-a-port").toStdString();
    // The plain file exists but is no terminal, so its refusal falls under Other, while the path
    // in gone is not created and gives Missing.
    ASSERT_TRUE(createFile(plainFile));
    mapSlots({{3, pty_.slave(), {}}, {5, gone, {}}, {6, plainFile, {}}});

    struct Refusal {
        int slot;
        ports::PortProblem problem;
    };
    SerialLink holder;
    holder.setSlotMap(link_.slotMap());
    // The holder takes slot 3 first, which makes the same slot Busy for link_ in the last case of
    // the loop.
    ASSERT_TRUE(holder.setPortNumber(3) && holder.open());
    for (const Refusal& r :
         {Refusal{1, ports::PortProblem::NoDevice}, Refusal{5, ports::PortProblem::Missing},
          Refusal{6, ports::PortProblem::Other}, Refusal{3, ports::PortProblem::Busy}}) {
        SCOPED_TRACE(r.slot);
        EXPECT_FALSE(openSlot(link_, r.slot));
        EXPECT_FALSE(link_.isOpen());
        EXPECT_EQ(link_.lastStatus().problem, r.problem) << describePortStatus(link_.lastStatus());
        EXPECT_EQ(link_.lastStatus().device, link_.slotMap().device(r.slot));
    }
    holder.close();
    // Once the holder lets go, the same link opens the slot, so the refusals before have left
    // nothing behind that blocks it.
    EXPECT_TRUE(openSlot(link_, 3));
}

TEST_F(SerialLinkTest, PermissionDeniedNamesTheGroup) {
    if (::geteuid() == 0) {
        GTEST_SKIP() << "root may open every device";
    }
    const std::string locked = dir_.filePath("ttyLOCKED").toStdString();
    ASSERT_TRUE(createFile(locked));
    ASSERT_EQ(::chmod(locked.c_str(), 0), 0);
    // The file is no terminal either, yet the refused access is what gets reported, not Other.
    EXPECT_FALSE(link_.openDevice(QString::fromStdString(locked)));
    EXPECT_EQ(link_.lastStatus().problem, ports::PortProblem::PermissionDenied);
    EXPECT_FALSE(link_.lastStatus().group.empty());
}

TEST_F(SerialLinkTest, DialogLoadOpensTheSavedPort) {
    Pty second;
    Pty twentieth;
    mapSlots({{2, second.slave(), {}},
              {7, pty_.slave(), {}},
              {9, "/nonexistent/ttyX", {}},
              {20, twentieth.slave(), {}}});
    std::vector<SlotReport> reports;
    ports::PortSelection selection = probeAndSelect(link_, 7, &reports);
    // Slot 9 is mapped but its device does not exist, so it is left out of the enabled slots, as
    // are the slots without an entry.
    EXPECT_EQ(selection.enabledSlots(), (std::vector<int>{2, 7, 20}));
    EXPECT_EQ(selection.selectedSlot(), 7);
    EXPECT_EQ(link_.portNumber(), 7);
    // Open on the saved port only: the probe's last open (COM20) was closed again.
    EXPECT_EQ(link_.device().toStdString(), pty_.slave());
    SerialLink other;
    other.setSlotMap(link_.slotMap());
    // If the probe still held COM20, this open would be refused as Busy.
    EXPECT_TRUE(other.setPortNumber(20) && other.open());
    other.close();
    ASSERT_EQ(reports.size(), 20u);
    // Reports are in slot order from 1, so index 8 is slot 9.
    EXPECT_EQ(reports[8].status.problem, ports::PortProblem::Missing);

    // A click moves the link; a click on a port that does not open leaves it closed with the
    // new number.
    EXPECT_TRUE(selectPort(link_, selection, 2));
    EXPECT_EQ(link_.device().toStdString(), second.slave());
    EXPECT_FALSE(selectPort(link_, selection, 9));
    EXPECT_FALSE(link_.isOpen());
    EXPECT_EQ(link_.portNumber(), 9);
    EXPECT_EQ(selection.portNumber(), 9);
}

TEST_F(SerialLinkTest, DialogLoadWithoutAUsablePortLeavesTheLinkClosed) {
    Pty second;
    mapSlots({{2, second.slave(), {}}, {20, pty_.slave(), {}}});
    // Slot 5, the saved one, has no device. Neither of the two ports that would open is chosen in
    // its place, and the link still takes the number 5.
    const ports::PortSelection selection = probeAndSelect(link_, 5);
    EXPECT_EQ(selection.selectedSlot(), std::nullopt);
    EXPECT_FALSE(link_.isOpen());
    EXPECT_EQ(link_.portNumber(), 5);
}

TEST_F(SerialLinkTest, ProbeReportsEverySlot) {
    mapSlots({{2, pty_.slave(), {}}, {5, "/nonexistent/ttyX", {}}});
    // A number that is neither the first nor the last slot probed, so the check at the end shows
    // that the probe puts it back.
    ASSERT_TRUE(link_.setPortNumber(11));
    const std::vector<SlotReport> reports = probeSlots(link_);
    ASSERT_EQ(reports.size(), 20u);
    for (const SlotReport& report : reports) {
        SCOPED_TRACE(report.slot);
        const ports::PortProblem expected = report.slot == 2   ? ports::PortProblem::None
                                            : report.slot == 5 ? ports::PortProblem::Missing
                                                               : ports::PortProblem::NoDevice;
        EXPECT_EQ(report.status.problem, expected);
        EXPECT_EQ(report.device, link_.slotMap().device(report.slot));
    }
    EXPECT_FALSE(link_.isOpen());
    EXPECT_EQ(link_.portNumber(), 11);
}

TEST(SettingsPortMapStore, KeepsTheEntriesInItsFile) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath("scratch.ini");
    {
        // The scope ends this store before its file is read back through a plain QSettings.
        ports::SettingsPortMapStore store(file);
        store.setEntry(3, "/dev/ttyUSB0");
        store.setEntry(20, "/dev/serial/by-id/usb-cable");
        store.setEntry(7, "/dev/ttyS1");
        store.setEntry(7, "");             // removed again
        store.setEntry(21, "/dev/ttyS9");  // no slot: not stored
    }
    QSettings raw(file, QSettings::IniFormat);
    EXPECT_EQ(raw.value("ports/COM3").toString(), "/dev/ttyUSB0");
    // Entries as they might stand in a file edited by hand: blanks around a device are trimmed,
    // while a slot beyond 20 and an empty device are skipped on reading.
    raw.setValue("ports/COM12", "  /dev/ttyACM0  ");
    raw.setValue("ports/COM99", "/dev/ttyS3");
    raw.setValue("ports/COM5", "");
    // Writes the changes to the file now, so that the store opened next can read them.
    raw.sync();

    const ports::SettingsPortMapStore store(file);
    const std::vector<ports::PortMapEntry> entries = store.entries();
    // Slots 3, 12 and 20 remain, sorted by number; sorted as text, COM12 and COM20 would come
    // before COM3.
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].slot, 3);
    EXPECT_EQ(entries[0].device, "/dev/ttyUSB0");
    EXPECT_EQ(entries[1].slot, 12);
    EXPECT_EQ(entries[1].device, "/dev/ttyACM0");
    EXPECT_EQ(entries[2].slot, 20);
    EXPECT_EQ(entries[2].device, "/dev/serial/by-id/usb-cable");
}

#ifdef QM310_CLI_PATH
// qm310-cli ports with a port map of its own in a scratch settings folder.
TEST(PortsCommand, ListsEverySlotAndWhyItDoesNotOpen) {
    ensureApplication();
    QTemporaryDir config;
    ASSERT_TRUE(config.isValid());
    Pty free;
    Pty held;
    {
        // The folder and file name are where the program looks below XDG_CONFIG_HOME, which is
        // pointed at this scratch folder further down.
        ports::SettingsPortMapStore store(config.filePath("qm310/qm310.ini"));
        store.setEntry(3, free.slave());
        store.setEntry(4, config.filePath("ttyGONE").toStdString());
        store.setEntry(5, held.slave());
    }
    SerialLink holder;
    // Held open until the test ends, so the program started below finds slot 5 busy.
    ASSERT_TRUE(holder.openDevice(QString::fromStdString(held.slave())));

    QProcess cli;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_CONFIG_HOME", config.path());
    cli.setProcessEnvironment(environment);
    cli.start(QStringLiteral(QM310_CLI_PATH), {QStringLiteral("ports")});
    ASSERT_TRUE(cli.waitForFinished(30'000));
    EXPECT_EQ(cli.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(cli.exitCode(), 0);
    EXPECT_EQ(cli.readAllStandardError(), QByteArray());

    // A line per slot, the doctor's lines for it indented under it, and after an empty line
    // the adapters that have no port (none here).
    QStringList lines;
    std::map<int, QStringList> details;
    for (const QString& line : QString::fromUtf8(cli.readAllStandardOutput()).split('\n')) {
        if (line.isEmpty()) {
            break;
        }
        if (line.startsWith(' ')) {
            ASSERT_FALSE(lines.isEmpty()) << line.toStdString();
            // The number of slot lines so far is the slot that the detail belongs to: after the
            // line for COM5 the size is 5, and the detail goes under key 5.
            details[static_cast<int>(lines.size())].append(line.trimmed());
        } else {
            lines.append(line);
        }
    }
    ASSERT_EQ(lines.size(), 20);
    for (int i = 0; i < lines.size(); ++i) {
        const QStringList fields = lines[i].split(' ', Qt::SkipEmptyParts);
        ASSERT_GE(fields.size(), 3) << lines[i].toStdString();
        EXPECT_EQ(fields[0], QStringLiteral("COM%1").arg(i + 1));
    }
    const auto expectLine = [&](int slot, const std::string& device, const QString& status) {
        // Slots count from 1 and the list from 0. The statuses passed in begin with two blanks, so
        // the match has to start right at the gap before the status column.
        const QStringList fields = lines[slot - 1].split(' ', Qt::SkipEmptyParts);
        EXPECT_EQ(fields[1].toStdString(), device) << lines[slot - 1].toStdString();
        EXPECT_TRUE(lines[slot - 1].endsWith(status)) << lines[slot - 1].toStdString();
    };
    expectLine(3, free.slave(), QStringLiteral("  ok"));
    EXPECT_EQ(details[3], QStringList()) << "a pseudo-terminal has no adapter";
    expectLine(4, config.filePath("ttyGONE").toStdString(),
               QStringLiteral("  missing: %1 does not exist").arg(config.filePath("ttyGONE")));
    expectLine(5, held.slave(), QStringLiteral("  busy: another program is using the port"));
    // This test holds it, under the name the kernel keeps for it.
    std::string self;
    // The kernel cuts this name to 15 characters, so it is read back here and not taken from the
    // program's own file name.
    std::getline(std::ifstream("/proc/self/comm"), self);
    EXPECT_EQ(details[5], QStringList(QStringLiteral("Held by %1 (process %2)")
                                          .arg(QString::fromStdString(self))
                                          .arg(QCoreApplication::applicationPid())));
}
#endif

}  // namespace
}  // namespace qm310::link
