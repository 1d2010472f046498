// The system's side of the COM slots: the serial ports it lists, the slot map built from them
// and the user's port map, what a device node says about a refused open, and the probe of
// every slot.
#pragma once

#include <string>
#include <vector>

#include "link/com_slot_map.h"
#include "link/port_map_store.h"
#include "link/port_selection.h"
#include "link/port_status.h"

namespace qm310::link {

class SerialLink;

// Every serial port the system lists now.
std::vector<SystemPort> listSystemPorts();

// On Windows COM1 to COM20 by name; elsewhere the store's entries and then the listed ports.
ComSlotMap systemComSlotMap(const PortMapStore& store);

// Existence, this user's access and the owning group of a device ("ttyUSB0" means
// "/dev/ttyUSB0", as for Qt).
DeviceFacts inspectDevice(const std::string& device);

// One step of the port dialog's probe: closes the link, makes slot its port number and opens
// it. True when the link is then open; link.lastStatus() says why not.
bool openSlot(SerialLink& link, int slot);

struct SlotReport {
    int slot = 0;
    std::string device;  // empty when the slot has none
    PortStatus status;
};

// Opens and closes every slot in turn; the link ends closed with its port number unchanged.
std::vector<SlotReport> probeSlots(SerialLink& link);

// The port dialog's load on the link: probes COM1 to COM20, closes the link, gives it the
// selection's port number and opens it when the selection names a port to open. reports, when
// given, gets every slot's result (the dialog's tooltips).
PortSelection probeAndSelect(SerialLink& link, int savedPort,
                             std::vector<SlotReport>* reports = nullptr);

// A click on the option of slot: the link is closed, gets slot as its port number and is opened
// on it. True when it is open; a slot outside 1-20 changes nothing.
bool selectPort(SerialLink& link, PortSelection& selection, int slot);

}  // namespace qm310::link
