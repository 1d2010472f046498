// ports: every COM slot, the device it stands for, and whether it opens or why not.
#include <algorithm>
#include <memory>

#include "cli/cli_application.h"
#include "cli/command.h"
#include "link/port_probe.h"
#include "link/serial_link.h"
#include "link/settings_port_map_store.h"

namespace qm310::cli {

namespace {

int runPorts(const CommandIo& io) {
    const std::unique_ptr<QCoreApplication> application = ensureApplication();
    const link::SettingsPortMapStore store;
    link::SerialLink serialLink;
    serialLink.setSlotMap(link::systemComSlotMap(store));
    const std::vector<link::SlotReport> reports = link::probeSlots(serialLink);

    std::size_t deviceWidth = 1;
    for (const link::SlotReport& report : reports) {
        deviceWidth = std::max(deviceWidth, report.device.size());
    }
    for (const link::SlotReport& report : reports) {
        const std::string slot = link::slotName(report.slot);
        const std::string device = report.device.empty() ? "-" : report.device;
        io.out << slot << std::string(7 - slot.size(), ' ') << device
               << std::string(deviceWidth + 2 - device.size(), ' ')
               << link::describePortStatus(report.status) << '\n';
    }
    return kExitSuccess;
}

}  // namespace

const Command kPortsCommand{
    "ports",
    "",
    "Lists COM1 to COM20: the device of each slot and \"ok\" when it opens, otherwise why not\n"
    "(missing, busy, permission denied and what to do about it).",
    "On Windows COMn is the port of that name. Elsewhere the [ports] group of the user's\n"
    "settings file (~/.config/qm310/qm310.ini) names a slot's device, as in\n"
    "COM3=/dev/ttyUSB0; the serial ports the system lists fill the other slots in order, USB\n"
    "adapters first. Each port is opened and closed again to see whether it opens.",
    0,
    0,
    &runPorts,
};

}  // namespace qm310::cli
