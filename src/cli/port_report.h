// How qm310-cli tells about ports beyond their one-line status: the USB adapter behind each and
// the port doctor's causes and fixes, one line each, in English; and the doctor's check list.
#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "link/slot_probe.h"
#include "ports/com_slot_map.h"
#include "ports/port_doctor.h"

namespace qm310::cli {

std::string englishNote(const ports::DoctorNote& note);

// The adapter's line, then the notes.
std::vector<std::string> portDetailLines(const ports::PortDiagnosis& diagnosis);

// Each line after the prefix.
void printLines(std::ostream& out, const std::string& prefix,
                const std::vector<std::string>& lines);

// The ports table: a line per slot with its device and status, the details under it, and the
// adapters that have no port at the end.
void printSlotReports(std::ostream& out, const ports::DeviceTree& tree,
                      const std::vector<link::SlotReport>& reports);

// Opens a device and closes it again, telling how that went.
using PortTrial = std::function<ports::PortStatus(const std::string& device)>;

// The doctor's check list for every cable of the tree. True when a cable was found and no
// check failed.
bool printDoctorReport(std::ostream& out, const ports::DeviceTree& tree,
                       const ports::ComSlotMap& slotMap, const PortTrial& tryPort);

}  // namespace qm310::cli
