#include "ports/port_holders.h"

#include <algorithm>
#include <charconv>

namespace qm310::ports {

std::vector<int> processIds(const DeviceTree& tree) {
    std::vector<int> ids;
    for (const std::string& name : tree.list("/proc")) {
        int id = 0;
        const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), id);
        if (error == std::errc{} && end == name.data() + name.size()) {
            ids.push_back(id);
        }
    }
    std::sort(ids.begin(), ids.end());
    return ids;
}

std::string programOf(const DeviceTree& tree, int processId) {
    std::optional<std::string> name = tree.readText("/proc/" + std::to_string(processId) + "/comm");
    if (!name) {
        return "?";
    }
    while (!name->empty() && (name->back() == '\n' || name->back() == ' ')) {
        name->pop_back();
    }
    return *name;
}

// The kernel names what each descriptor has open by its own path, so the links are read, never
// followed: a program may hold a file on a network or FUSE file system that no longer answers,
// and looking there would hang the program with it.
std::vector<PortHolder> portHolders(const DeviceTree& tree, const std::string& device) {
    std::vector<PortHolder> holders;
    const std::string target = tree.resolve(device).value_or(device);
    const int self = tree.user().processId;
    for (int id : processIds(tree)) {
        if (id == self) {
            continue;
        }
        const std::string fds = "/proc/" + std::to_string(id) + "/fd";
        for (const std::string& fd : tree.list(fds)) {
            if (tree.linkTarget(fds + "/" + fd) == target) {
                holders.push_back({programOf(tree, id), id});
                break;
            }
        }
    }
    return holders;
}

}  // namespace qm310::ports
