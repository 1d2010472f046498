// The other programs that have a serial device open, from the processes' open files in /proc:
// whom the port doctor names when a port is busy.
#pragma once

#include <string>
#include <vector>

#include "ports/device_tree.h"

namespace qm310::ports {

struct PortHolder {
    std::string program;  // its name as the system gives it ("minicom"), "?" when unknown
    int processId = 0;
};

// Every process id in the tree's /proc, in order.
std::vector<int> processIds(const DeviceTree& tree);
// The name of the program of a process, "?" when it cannot be read.
std::string programOf(const DeviceTree& tree, int processId);

// The processes other than this one with device (or the device a link leads to) open, where
// their open files may be looked at: all of them for root, a user's own otherwise.
std::vector<PortHolder> portHolders(const DeviceTree& tree, const std::string& device);

}  // namespace qm310::ports
