// The probe of the COM slots through the serial link: the port dialog's load at start-up, a click
// on one of its options, and `qm310-cli ports`. Each step closes the link, makes a slot its port
// number and opens it.
#pragma once

#include <string>
#include <vector>

#include "ports/port_selection.h"
#include "ports/port_status.h"

namespace qm310::link {

class SerialLink;

// One step of the port dialog's probe: closes the link, makes slot its port number and opens
// it. True when the link is then open; link.lastStatus() says why not.
bool openSlot(SerialLink& link, int slot);

struct SlotReport {
    int slot = 0;
    std::string device;  // empty when the slot has none
    ports::PortStatus status;
};

// Opens and closes every slot in turn; the link ends closed with its port number unchanged.
std::vector<SlotReport> probeSlots(SerialLink& link);

// The port dialog's load on the link: probes COM1 to COM20, closes the link, gives it the
// selection's port number and opens it when the selection names a port to open. reports, when
// given, gets every slot's result (the dialog's tooltips).
ports::PortSelection probeAndSelect(SerialLink& link, int savedPort,
                                    std::vector<SlotReport>* reports = nullptr);

// A click on the option of slot: the link is closed, gets slot as its port number and is opened
// on it. True when it is open; a slot outside 1-20 changes nothing.
bool selectPort(SerialLink& link, ports::PortSelection& selection, int slot);

}  // namespace qm310::link
