/*
 * Prints port and cable findings as aligned English text. printSlotReports measures the device
 * column first, then writes a line per slot with its diagnosis under it, and ends with the
 * adapters that no slot can show. printDoctorReport tries every port of a cable before printCable
 * lists that cable's checks, and a failed flag passed by reference gathers the outcome over all
 * cables. Both turn notes into text through englishNote and indent details through printLines.
 */
#include "cli/port_report.h"

#include <algorithm>

namespace qm310::cli {

namespace {

// Slot names must not be longer than this: the padding is an unsigned subtraction, which would
// wrap to a huge count. "COM20" gets 7 - 5 = 2 spaces.
constexpr std::size_t kSlotWidth = 7;  // "COM20  "

// Each mark is seven characters wide, so the texts line up; with the two leading spaces they start
// at column nine, which is the width of the detail prefix in printCable.
const char* markOf(link::CheckState state) {
    switch (state) {
        case link::CheckState::Ok:
            return "[ok]   ";
        case link::CheckState::Warning:
            return "[warn] ";
        case link::CheckState::Failed:
            return "[FAIL] ";
    }
    return "[?]    ";
}

// " (COM3)" when a slot stands for the device.
std::string slotOf(const link::ComSlotMap& slotMap, const std::string& device) {
    for (int slot = link::kFirstSlot; slot <= link::kLastSlot; ++slot) {
        if (slotMap.device(slot) == device) {
            return " (" + link::slotName(slot) + ")";
        }
    }
    return {};
}

// Sets failed on a failed check but never clears it, so an earlier cable's failure survives. A
// warning does not count as one.
void printCable(std::ostream& out, const link::DeviceTree& tree, const link::ComSlotMap& slotMap,
                const link::CableDevice& cable, const std::vector<link::PortStatus>& statuses,
                bool& failed) {
    out << englishNote(link::adapterNote(cable.adapter)) << ": " << cable.adapter.sysfsPath << '\n';
    for (const link::DoctorCheck& check : link::checkCable(tree, cable, statuses)) {
        std::string line = englishNote(check.note);
        // With several ports behind one cable a single slot name would not say which port is
        // meant, so it is added only when there is exactly one.
        if (check.note.id == i18n::MessageId::DoctorSerialPort && cable.ports.size() == 1) {
            line += slotOf(slotMap, cable.ports.front());
        }
        out << "  " << markOf(check.state) << line << '\n';
        printLines(out, "         ", [&] {
            std::vector<std::string> details;
            for (const link::DoctorNote& detail : check.details) {
                details.push_back(englishNote(detail));
            }
            return details;
        }());
        failed = failed || check.state == link::CheckState::Failed;
    }
}

}  // namespace

// The language is fixed here, whatever language the rest of the program uses.
std::string englishNote(const link::DoctorNote& note) {
    return link::noteText(note, i18n::Language::English);
}

std::vector<std::string> portDetailLines(const link::PortDiagnosis& diagnosis) {
    std::vector<std::string> lines;
    if (diagnosis.adapter) {
        lines.push_back(englishNote(link::adapterNote(*diagnosis.adapter)));
    }
    for (const link::DoctorNote& note : diagnosis.notes) {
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

void printSlotReports(std::ostream& out, const link::DeviceTree& tree,
                      const std::vector<link::SlotReport>& reports) {
    // Starts at 1, the width of the "-" that stands for a slot without a device. If the longest
    // device is "/dev/ttyUSB0" with 12 characters, "-" is followed by 12 + 2 - 1 = 13 spaces.
    std::size_t deviceWidth = 1;
    for (const link::SlotReport& report : reports) {
        deviceWidth = std::max(deviceWidth, report.device.size());
    }
    for (const link::SlotReport& report : reports) {
        const std::string slot = link::slotName(report.slot);
        const std::string device = report.device.empty() ? "-" : report.device;
        out << slot << std::string(kSlotWidth - slot.size(), ' ') << device
            << std::string(deviceWidth + 2 - device.size(), ' ')
            << link::describePortStatus(report.status) << '\n';
        if (!report.device.empty()) {
            printLines(out, std::string(kSlotWidth, ' '),
                       portDetailLines(link::diagnosePort(tree, report.status)));
        }
    }
    // An adapter that brltty took, or no driver did, stands behind no slot at all.
    const std::vector<link::DoctorNote> unported = link::adaptersWithoutPort(tree);
    if (!unported.empty()) {
        out << '\n';
    }
    for (const link::DoctorNote& note : unported) {
        // A heading names an adapter; the notes after it are indented to belong to it.
        const bool heading = note.id == i18n::MessageId::PortAdapterWithoutPort;
        out << (heading ? "" : "  ") << englishNote(note) << '\n';
    }
}

bool printDoctorReport(std::ostream& out, const link::DeviceTree& tree,
                       const link::ComSlotMap& slotMap, const PortTrial& tryPort) {
    const std::vector<link::CableDevice> cables = link::cableDevices(tree);
    if (cables.empty()) {
        out << englishNote({i18n::MessageId::DoctorNoCable, {}}) << '\n';
        return false;
    }
    bool failed = false;
    for (const link::CableDevice& cable : cables) {
        std::vector<link::PortStatus> statuses;
        // Statuses are gathered in the order of cable.ports, one for each port, before any check
        // of this cable runs.
        for (const std::string& port : cable.ports) {
            statuses.push_back(tryPort(port));
        }
        // Compares addresses to find the first cable, so the blank line falls only between cables.
        if (&cable != &cables.front()) {
            out << '\n';
        }
        printCable(out, tree, slotMap, cable, statuses, failed);
    }
    return !failed;
}

}  // namespace qm310::cli
