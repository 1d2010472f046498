// The system's side of the COM slots: the serial ports it lists, the slot map built from them
// and the user's port map, and what a device node says about a refused open.
#pragma once

#include <string>
#include <vector>

#include "ports/com_slot_map.h"
#include "ports/port_map_store.h"
#include "ports/port_status.h"

namespace qm310::ports {

// Every serial port the system lists now.
std::vector<SystemPort> listSystemPorts();

// On Windows COM1 to COM20 by name; elsewhere the store's entries and then the listed ports.
ComSlotMap systemComSlotMap(const PortMapStore& store);

// Existence, this user's access and the owning group of a device ("ttyUSB0" means
// "/dev/ttyUSB0", as for Qt).
DeviceFacts inspectDevice(const std::string& device);

}  // namespace qm310::ports
