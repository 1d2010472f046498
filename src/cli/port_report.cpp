/*
 * Prints two plain-text reports on ports: a table of slots, and a check list for each cable. Both
 * turn notes into English through englishNote, which passes the finished text through shown before
 * it reaches the stream. The table works from reports handed in and diagnoses each slot that has a
 * device, while the check list tries every port of a cable itself before it prints that cable.
 * Nothing is kept between calls.
 */
#include "cli/port_report.h"

#include <algorithm>

#include "cli/command.h"

namespace qm310::cli {

namespace {

// Must not be less than the longest slot name: the padding is an unsigned subtraction, which would
// wrap to a huge count.
constexpr std::size_t kSlotWidth = 7;  // "COM20  "

// Every mark is seven characters wide, so with the two spaces before it a check's text starts at
// column 9, where its details are indented to.
const char* markOf(ports::CheckState state) {
    switch (state) {
        case ports::CheckState::Ok:
            return "[ok]   ";
        case ports::CheckState::Warning:
            return "[warn] ";
        case ports::CheckState::Failed:
            return "[FAIL] ";
    }
    return "[?]    ";
}

// " (COM3)" when a slot stands for the device.
std::string slotOf(const ports::ComSlotMap& slotMap, const std::string& device) {
    // The lowest slot wins when several stand for the same device.
    for (int slot = ports::kFirstSlot; slot <= ports::kLastSlot; ++slot) {
        if (slotMap.device(slot) == device) {
            return " (" + ports::slotName(slot) + ")";
        }
    }
    return {};
}

void printCable(std::ostream& out, const ports::DeviceTree& tree, const ports::ComSlotMap& slotMap,
                const ports::CableDevice& cable, const std::vector<ports::PortStatus>& statuses,
                bool& failed) {
    out << englishNote(ports::adapterNote(cable.adapter)) << ": " << shown(cable.adapter.sysfsPath)
        << '\n';
    for (const ports::DoctorCheck& check : ports::checkCable(tree, cable, statuses)) {
        std::string line = englishNote(check.note);
        // With several ports the first might not be the one this check is about, so no slot is
        // named.
        if (check.note.id == i18n::MessageId::DoctorSerialPort && cable.ports.size() == 1) {
            line += slotOf(slotMap, cable.ports.front());
        }
        out << "  " << markOf(check.state) << line << '\n';
        printLines(out, "         ", [&] {
            std::vector<std::string> details;
            for (const ports::DoctorNote& detail : check.details) {
                details.push_back(englishNote(detail));
            }
            return details;
        }());
        // Only ever raised, so a failure on an earlier cable survives the later ones.
        failed = failed || check.state == ports::CheckState::Failed;
    }
}

}  // namespace

std::string englishNote(const ports::DoctorNote& note) {
    // Its values come from the system: device, group, program and product names.
    return shown(ports::noteText(note, i18n::Language::English));
}

std::vector<std::string> portDetailLines(const ports::PortDiagnosis& diagnosis) {
    std::vector<std::string> lines;
    if (diagnosis.adapter) {
        lines.push_back(englishNote(ports::adapterNote(*diagnosis.adapter)));
    }
    for (const ports::DoctorNote& note : diagnosis.notes) {
        lines.push_back(englishNote(note));
    }
    return lines;
}

void printLines(std::ostream& out, const std::string& prefix,
                const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
        out << prefix << line << '\n';
    }
}

void printSlotReports(std::ostream& out, const ports::DeviceTree& tree,
                      const std::vector<link::SlotReport>& reports) {
    // Starts at 1 for the "-" of a slot without a device. Widths are taken from the shown text, as
    // it is what gets padded below.
    std::size_t deviceWidth = 1;
    for (const link::SlotReport& report : reports) {
        deviceWidth = std::max(deviceWidth, shown(report.device).size());
    }
    for (const link::SlotReport& report : reports) {
        const std::string slot = ports::slotName(report.slot);
        const std::string device = report.device.empty() ? "-" : shown(report.device);
        // With "/dev/ttyUSB0" as the longest device the width is 12, so "-" is followed by 12 + 2
        // - 1 = 13 spaces.
        out << slot << std::string(kSlotWidth - slot.size(), ' ') << device
            << std::string(deviceWidth + 2 - device.size(), ' ')
            << shown(ports::describePortStatus(report.status)) << '\n';
        if (!report.device.empty()) {
            printLines(out, std::string(kSlotWidth, ' '),
                       portDetailLines(ports::diagnosePort(tree, report.status)));
        }
    }
    // An adapter that brltty took, or no driver did, stands behind no slot at all.
    const std::vector<ports::DoctorNote> unported = ports::adaptersWithoutPort(tree);
    if (!unported.empty()) {
        out << '\n';
    }
    for (const ports::DoctorNote& note : unported) {
        const bool heading = note.id == i18n::MessageId::PortAdapterWithoutPort;
        out << (heading ? "" : "  ") << englishNote(note) << '\n';
    }
}

bool printDoctorReport(std::ostream& out, const ports::DeviceTree& tree,
                       const ports::ComSlotMap& slotMap, const PortTrial& tryPort) {
    const std::vector<ports::CableDevice> cables = ports::cableDevices(tree);
    if (cables.empty()) {
        out << englishNote({i18n::MessageId::DoctorNoCable, {}}) << '\n';
        return false;
    }
    bool failed = false;
    for (const ports::CableDevice& cable : cables) {
        // One status for each port, in the order of cable.ports.
        std::vector<ports::PortStatus> statuses;
        for (const std::string& port : cable.ports) {
            statuses.push_back(tryPort(port));
        }
        // Compares addresses, which works because the loop takes each cable by reference; the
        // blank line goes between cables only.
        if (&cable != &cables.front()) {
            out << '\n';
        }
        printCable(out, tree, slotMap, cable, statuses, failed);
    }
    // Warnings leave the result true.
    return !failed;
}

}  // namespace qm310::cli
