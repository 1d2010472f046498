// The port doctor: why a serial port does not open and how to fix it, worked out from the facts
// of a device tree (sysfs, /dev, /etc/group, the udev rules, the processes): the USB adapter
// behind a port, the program that holds it, the group the user lacks or has not yet logged in
// with, the rules that give the adapter to the user at the desk or keep ModemManager and brltty
// away. The front ends turn its notes into the catalogue's texts.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "i18n/message_catalog.h"
#include "ports/cable_chips.h"
#include "ports/device_tree.h"
#include "ports/port_status.h"

namespace qm310::ports {

struct UsbAdapter {
    UsbId id;
    std::string release;    // bcdDevice, "0264"
    std::string family;     // chipFamily(id); empty when unknown
    std::string sysfsPath;  // the USB device: "/sys/devices/pci0000:00/.../1-2"
};

// One line of advice: a catalogue text and what fills its %1, %2, ...
struct DoctorNote {
    i18n::MessageId id;
    std::vector<std::string> args;

    bool operator==(const DoctorNote&) const = default;
};

struct PortDiagnosis {
    std::optional<UsbAdapter> adapter;  // nothing for a port that is not on USB
    std::vector<DoctorNote> notes;      // causes and fixes beyond the status itself
};

// The adapter behind a serial device ("/dev/ttyUSB0", or a link to it).
std::optional<UsbAdapter> adapterOf(const DeviceTree& tree, const std::string& device);

// "USB 1a86:7523, CH340".
DoctorNote adapterNote(const UsbAdapter& adapter);

// The catalogue text of a status's problem: the first line under the device; nothing for a port
// that opens.
std::optional<DoctorNote> problemNote(const PortStatus& status);

// What the tree says about a port that was tried: its adapter, and for a refusal its causes and
// fixes (who holds it; the group and the seat rule; brltty and ModemManager for an adapter).
PortDiagnosis diagnosePort(const DeviceTree& tree, const PortStatus& status);

// Adapters of the cable table that are plugged in without a serial port, each with what keeps
// it from having one (brltty's rule, or no driver). Empty when every adapter has its port.
std::vector<DoctorNote> adaptersWithoutPort(const DeviceTree& tree);

// A programming cable as the doctor finds it: an adapter of the cable table, or any USB adapter
// with a serial port, and its ports.
struct CableDevice {
    UsbAdapter adapter;
    std::vector<std::string> ports;  // "/dev/ttyUSB0"; empty when it has none
};

std::vector<CableDevice> cableDevices(const DeviceTree& tree);

enum class CheckState { Ok, Warning, Failed };

struct DoctorCheck {
    CheckState state = CheckState::Ok;
    DoctorNote note;
    std::vector<DoctorNote> details;  // causes and fixes under a check that failed
};

// The doctor's check list for one cable: its port, how each port opened (statuses in the order
// of cable.ports), the seat rule, ModemManager and brltty.
std::vector<DoctorCheck> checkCable(const DeviceTree& tree, const CableDevice& cable,
                                    const std::vector<PortStatus>& statuses);

// The note's text in a language, its %1, %2, ... filled in.
std::string noteText(const DoctorNote& note, i18n::Language language);

}  // namespace qm310::ports
