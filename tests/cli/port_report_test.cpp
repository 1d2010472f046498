// What qm310-cli ports and doctor print for a made-up machine: the adapter under each port,
// the causes and fixes, and the doctor's check list with its marks.
#include <gtest/gtest.h>

#include <sstream>

#include "cli/port_report.h"
#include "support/fake_device_tree.h"

namespace qm310::cli {
namespace {

using ports::PortProblem;
using ports::PortStatus;
using ports::test::FakeDeviceTree;

// Sets up one fake machine with three USB adapters, each in a different state, and compares the
// complete text of the two reports about it. The tree from machine() supplies what the reports
// look up: adapters, groups, udev rules and processes. Whether a port opens comes from the test
// instead, as ready statuses for printSlotReports and through a callback for printDoctorReport, so
// no real device is touched. These paths appear again inside the expected texts and must be
// changed in both places.
constexpr char kCh340[] = "/sys/devices/pci0000:00/usb1/1-2";
constexpr char kFtdi[] = "/sys/devices/pci0000:00/usb1/1-3";
constexpr char kPl2303[] = "/sys/devices/pci0000:00/usb1/1-4";
constexpr char kRule[] = "/usr/lib/udev/rules.d/70-qm310-cable.rules";
// Both reports quote this path as the rule that takes the adapter away.
constexpr char kBrltty[] = "/usr/lib/udev/rules.d/85-brltty.rules";

// alice is in dialout by /etc/group but logged in before; ModemManager runs; the cable rule
// covers the FTDI cable only; brltty's rule took the PL2303.
FakeDeviceTree machine() {
    FakeDeviceTree tree;
    tree.addUsbDevice(kCh340, "1a86", "7523");
    // The 20 is the number that the /etc/group line below gives to dialout. The two have to agree
    // for the advice about the group and the older login to fit this port.
    tree.addSerialPort("ttyUSB0", kCh340, 20, 0660, false);
    tree.addUsbDevice(kFtdi, "0403", "6001", "0600");
    tree.addSerialPort("ttyUSB1", kFtdi, 20, 0660, true);
    // No serial port is added for this adapter, which is what makes both reports say that it has
    // none and look to brltty for the cause.
    tree.addUsbDevice(kPl2303, "067b", "2303");
    tree.addFile("/etc/group", "dialout:x:20:alice\n");
    // Names vendor and product of the FTDI cable and sets both uaccess and ID_MM_DEVICE_IGNORE.
    // That is why this cable passes the udev and ModemManager checks while the other two get a
    // warning for each.
    tree.addFile(kRule,
                 "ATTRS{idVendor}==\"0403\", ATTRS{idProduct}==\"6001\", "
                 "TAG+=\"uaccess\", ENV{ID_MM_DEVICE_IGNORE}=\"1\"\n");
    // PRODUCT carries the vendor without its leading zero, so 067b stands as 67b. The report must
    // still match the rule to 067b:2303.
    tree.addFile(kBrltty, "ENV{PRODUCT}==\"67b/2303/*\", GOTO=\"brltty_usb_run\"\n");
    // Without this process the lines that begin "ModemManager is running" would have no ground.
    tree.addProcess(880, "ModemManager", {});
    return tree;
}

// Fills only the problem and the device; a test that needs the owning group sets it afterwards.
PortStatus statusOf(PortProblem problem, const std::string& device) {
    PortStatus status;
    status.problem = problem;
    status.device = device;
    return status;
}

// The denied port gets its causes and fixes, the working one only its adapter's name, and the
// empty slot a "-" for the device. The PL2303 belongs to no slot, so it follows after a blank
// line.
TEST(PortReport, PortsNamesTheAdapterAndTheCauseUnderEachSlot) {
    const FakeDeviceTree tree = machine();
    PortStatus denied = statusOf(PortProblem::PermissionDenied, "/dev/ttyUSB0");
    // The first line of COM1 takes the group's name from here: "the device belongs to group
    // dialout".
    denied.group = "dialout";
    const std::vector<link::SlotReport> reports{
        {1, "/dev/ttyUSB0", denied},
        {2, "/dev/ttyUSB1", statusOf(PortProblem::None, "/dev/ttyUSB1")},
        {3, "", statusOf(PortProblem::NoDevice, "")},
    };
    std::ostringstream out;
    printSlotReports(out, tree, reports);
    EXPECT_EQ(out.str(),
              "COM1   /dev/ttyUSB0  permission denied: the device belongs to group dialout\n"
              "       USB 1a86:7523, CH340\n"
              "       You are in the group dialout, but this login is older than that: log out "
              "and in again\n"
              "       No udev rule gives the adapter to the user at the desk "
              "(TAG+=\"uaccess\"); installing the qm310 package adds one "
              "(70-qm310-cable.rules)\n"
              "       ModemManager is running and no udev rule tells it to leave 1a86:7523 "
              "alone, so it may probe the port as a modem and hold it meanwhile; the qm310 "
              "package's rule does (ENV{ID_MM_DEVICE_IGNORE}=\"1\"), or stop it: sudo systemctl "
              "stop ModemManager\n"
              "COM2   /dev/ttyUSB1  ok\n"
              "       USB 0403:6001, FTDI FT232R\n"
              "COM3   -             missing: no serial port for this slot\n"
              "\n"
              "The USB adapter 067b:2303 (PL2303) is plugged in but has no serial port\n"
              "  brltty's udev rule /usr/lib/udev/rules.d/85-brltty.rules claims 067b:2303 for "
              "a braille display and takes the adapter away; without a braille display, remove "
              "brltty: sudo apt-get remove brltty\n");
}

// Goes by adapter and not by slot, so the PL2303 has its own section, and checks that pass are
// listed too.
TEST(PortReport, DoctorChecksEveryCable) {
    const FakeDeviceTree tree = machine();
    ports::ComSlotMap slotMap;
    // Only ttyUSB1 has a slot, so its line reads "/dev/ttyUSB1 (COM4)" while ttyUSB0 stands
    // without a COM name.
    slotMap.assign(4, "/dev/ttyUSB1", ports::SlotSource::System);
    // Records the devices the doctor asks about, to show that each port is tried once and in the
    // order of the sections.
    std::vector<std::string> tried;
    std::ostringstream out;
    const bool healthy = printDoctorReport(out, tree, slotMap, [&](const std::string& device) {
        tried.push_back(device);
        // Denies ttyUSB0 and lets the other port open, so one run shows both the [FAIL] and the
        // [ok] form of the opening check.
        PortStatus status = statusOf(
            device == "/dev/ttyUSB0" ? PortProblem::PermissionDenied : PortProblem::None, device);
        status.group = "dialout";
        return status;
    });
    // The denied port and the PL2303 each give a [FAIL] line, so the machine cannot count as
    // healthy.
    EXPECT_FALSE(healthy);
    // Two entries for three adapters: the PL2303 has no device that could be opened.
    EXPECT_EQ(tried, (std::vector<std::string>{"/dev/ttyUSB0", "/dev/ttyUSB1"}));
    EXPECT_EQ(out.str(),
              "USB 1a86:7523, CH340: /sys/devices/pci0000:00/usb1/1-2\n"
              "  [ok]   Serial port /dev/ttyUSB0\n"
              "  [FAIL] You may not open the device\n"
              "         You are in the group dialout, but this login is older than that: log "
              "out and in again\n"
              "  [warn] No udev rule gives the adapter to the user at the desk "
              "(TAG+=\"uaccess\"); installing the qm310 package adds one "
              "(70-qm310-cable.rules)\n"
              "  [warn] ModemManager is running and no udev rule tells it to leave 1a86:7523 "
              "alone, so it may probe the port as a modem and hold it meanwhile; the qm310 "
              "package's rule does (ENV{ID_MM_DEVICE_IGNORE}=\"1\"), or stop it: sudo systemctl "
              "stop ModemManager\n"
              "  [ok]   No brltty rule claims it\n"
              "\n"
              "USB 0403:6001, FTDI FT232R: /sys/devices/pci0000:00/usb1/1-3\n"
              "  [ok]   Serial port /dev/ttyUSB1 (COM4)\n"
              "  [ok]   /dev/ttyUSB1 opens\n"
              "  [ok]   The udev rule /usr/lib/udev/rules.d/70-qm310-cable.rules gives it to the "
              "user at the desk\n"
              "  [ok]   ModemManager leaves it alone "
              "(/usr/lib/udev/rules.d/70-qm310-cable.rules)\n"
              "  [ok]   No brltty rule claims it\n"
              "\n"
              "USB 067b:2303, PL2303: /sys/devices/pci0000:00/usb1/1-4\n"
              "  [FAIL] No serial port\n"
              "  [warn] No udev rule gives the adapter to the user at the desk "
              "(TAG+=\"uaccess\"); installing the qm310 package adds one "
              "(70-qm310-cable.rules)\n"
              "  [warn] ModemManager is running and no udev rule tells it to leave 067b:2303 "
              "alone, so it may probe the port as a modem and hold it meanwhile; the qm310 "
              "package's rule does (ENV{ID_MM_DEVICE_IGNORE}=\"1\"), or stop it: sudo systemctl "
              "stop ModemManager\n"
              "  [FAIL] brltty's udev rule /usr/lib/udev/rules.d/85-brltty.rules claims "
              "067b:2303 for a braille display and takes the adapter away; without a braille "
              "display, remove brltty: sudo apt-get remove brltty\n");
}

// No adapter at all counts as not healthy, although no check has failed.
TEST(PortReport, DoctorWithoutAnyCable) {
    std::ostringstream out;
    // The callback must not be reached, as there is no port to open. It still returns a status
    // because the report expects one from it.
    EXPECT_FALSE(printDoctorReport(out, FakeDeviceTree{}, {}, [](const std::string&) {
        ADD_FAILURE() << "nothing to try";
        return PortStatus{};
    }));
    EXPECT_EQ(out.str(), "No USB serial adapter is plugged in\n");
}

}  // namespace
}  // namespace qm310::cli
