// ports: every COM slot, the device it stands for, and whether it opens or why not, with the
// adapter behind it and the port doctor's causes and fixes.
#include <memory>

#include "cli/cli_application.h"
#include "cli/command.h"
#include "cli/port_report.h"
#include "link/serial_link.h"
#include "ports/settings_port_map_store.h"
#include "ports/system_ports.h"

namespace qm310::cli {

namespace {

// The application object sits in a local declared before the serial link, so it is destroyed after
// the link; keep that order when adding locals here.
int runPorts(const CommandIo& io) {
    const std::unique_ptr<QCoreApplication> application = ensureApplication();
    const ports::SettingsPortMapStore store;
    link::SerialLink serialLink;
    // The link needs its slot map before probeSlots() runs, because the probe goes through this
    // link. The device tree and the probe's result are arguments of one call, so C++ leaves open
    // which is taken first; neither may rely on the other having run.
    serialLink.setSlotMap(ports::systemComSlotMap(store));
    printSlotReports(io.out, ports::systemDeviceTree(), link::probeSlots(serialLink));
    // Slots that are missing, busy or refused are part of the listing, so they do not change the
    // exit code.
    return kExitSuccess;
}

}  // namespace

const Command kPortsCommand{
    "ports",
    "",
    "Lists COM1 to COM20: the device of each slot and \"ok\" when it opens, otherwise why not\n"
    "(missing, busy, permission denied), with the USB adapter behind it (vendor and product\n"
    "id, chip) and, for a port that does not open, the cause and its fix.",
    "On Windows COMn is the port of that name. Elsewhere the [ports] group of the user's\n"
    "settings file (~/.config/qm310/qm310.ini) names a slot's device, as in\n"
    "COM3=/dev/ttyUSB0; the serial ports the system lists fill the other slots in order, USB\n"
    "adapters first. Each port is opened and closed again to see whether it opens, unless\n"
    "another program has it open: that one is busy and left as it is. The lines\n"
    "under a slot name the adapter and what keeps the port from opening: the program that\n"
    "holds it, the group to join or to log in again for, the udev rules, brltty and\n"
    "ModemManager. Adapters plugged in without a serial port are listed at the end.\n"
    "See also \"doctor\".",
    0,
    0,
    {},
    &runPorts,
};

}  // namespace qm310::cli
