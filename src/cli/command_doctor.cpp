// doctor: a check list for every programming cable plugged in: its serial port, whether the
// port opens and if not why, the udev rule for cables, ModemManager and brltty.
#include <memory>

#include "cli/cli_application.h"
#include "cli/command.h"
#include "cli/port_report.h"
#include "link/serial_link.h"
#include "ports/settings_port_map_store.h"
#include "ports/system_ports.h"

namespace qm310::cli {

namespace {

int runDoctor(const CommandIo& io) {
    const std::unique_ptr<QCoreApplication> application = ensureApplication();
    const bool healthy = printDoctorReport(
        io.out, ports::systemDeviceTree(), ports::systemComSlotMap(ports::SettingsPortMapStore()),
        [](const std::string& device) {
            link::SerialLink serialLink;
            serialLink.openDevice(QString::fromStdString(device));
            return serialLink.lastStatus();
        });
    return healthy ? kExitSuccess : kExitFile;
}

}  // namespace

const Command kDoctorCommand{
    "doctor",
    "",
    "Checks every programming cable plugged in (a USB serial adapter) and says what keeps it\n"
    "from working and how to fix it.",
    "For each adapter: its USB vendor and product id and chip, its serial port and slot,\n"
    "whether the port opens (if not: missing, the program that holds it, the group to join\n"
    "or to log in again for), whether the udev rule for programming cables gives it to the\n"
    "user at the desk, whether ModemManager runs without a rule that keeps it off the\n"
    "adapter, and whether a brltty rule claims it. Exit code 0 when nothing failed, 3 when\n"
    "no adapter is plugged in or a check failed.",
    0,
    0,
    {},
    &runDoctor,
};

}  // namespace qm310::cli
