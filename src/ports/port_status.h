// Why a COM slot's device cannot be opened, worked out from what the port layer and the device
// node say, and the line that tells the user about it.
#pragma once

#include <string>

namespace qm310::ports {

enum class PortProblem {
    None,              // the port opens
    NoDevice,          // no device is mapped to the slot
    Missing,           // the device does not exist (adapter unplugged, wrong name)
    Busy,              // another program holds it
    PermissionDenied,  // the user may not open it
    Other,             // anything else the port layer reports
};

struct PortStatus {
    PortProblem problem = PortProblem::None;
    std::string device;  // the device tried; empty for NoDevice
    std::string group;   // PermissionDenied: the group that owns the device, when known
    std::string detail;  // Other: the port layer's own description

    bool opens() const { return problem == PortProblem::None; }
};

// How the port layer refused to open a device.
enum class OpenRefusal {
    NotFound,
    Permission,  // access denied or locked by another program: the layer does not tell which
    Other,
};

// What the system says about the device node after a refused open.
struct DeviceFacts {
    bool exists = true;
    bool accessible = true;  // read and write access for this user
    std::string group;       // owning group; empty when unknown
};

// A refused open, told apart: a missing node is missing whatever the layer said, and a
// permission refusal on a node this user may open means another program has it.
PortStatus classifyOpenRefusal(const std::string& device, OpenRefusal refusal,
                               const DeviceFacts& facts, const std::string& detail);

// "ok", or what keeps the port from opening, in one line; the port doctor adds the causes and
// fixes.
std::string describePortStatus(const PortStatus& status);

}  // namespace qm310::ports
