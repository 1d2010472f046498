/*
 * Answers path queries from three maps of files, links and nodes, all keyed by absolute path;
 * folders are never stored but follow from the keys beneath them. Reading, listing and node
 * lookups first pass through resolve, which follows links and ends in a key or an implied folder.
 * The add helpers for ports and processes only write entries into these maps, so a later call with
 * the same path replaces the earlier entry.
 */
#include "support/fake_device_tree.h"

namespace qm310::ports::test {

FakeDeviceTree::FakeDeviceTree() {
    // Present from the start, so that a link to /dev/null resolves; resolve refuses a target that
    // no map knows.
    addNode("/dev/null", NodeFacts{0, 0666, true});
    user_ = UserFacts{"alice", 1000, {1000}, 4242};
}

bool FakeDeviceTree::exists(const std::string& path) const {
    if (files_.count(path) != 0 || nodes_.count(path) != 0 || links_.count(path) != 0) {
        return true;
    }
    // A folder: something lies inside it.
    const std::string inside = path + "/";
    // Keys are sorted, so those starting with the prefix stand together and the first key not
    // below it settles the question. The trailing slash keeps "/dev" from matching a key such as
    // "/device".
    for (const auto* keys : {&files_, &links_}) {
        const auto it = keys->lower_bound(inside);
        if (it != keys->end() && it->first.starts_with(inside)) {
            return true;
        }
    }
    const auto node = nodes_.lower_bound(inside);
    return node != nodes_.end() && node->first.starts_with(inside);
}

std::optional<std::string> FakeDeviceTree::resolve(const std::string& path) const {
    if (path.empty() || path.front() != '/') {
        return std::nullopt;
    }
    std::string resolved;
    std::size_t start = 1;
    // Counted over the whole path, not per component, so a link loop ends in no result at the 41st
    // hop.
    int hops = 0;
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string::npos) {
            end = path.size();
        }
        // An empty component, from a doubled or trailing slash, is skipped.
        if (end > start) {
            resolved += "/" + path.substr(start, end - start);
            // A link anywhere along the way leads on from its target.
            while (links_.count(resolved) != 0) {
                if (++hops > 40) {
                    return std::nullopt;
                }
                // Replaces all that was walked so far, which works because targets are absolute.
                resolved = links_.at(resolved);
            }
        }
        start = end + 1;
    }
    if (resolved.empty()) {
        resolved = "/";
    }
    // The root needs its own case: exists would search for keys starting with "//".
    return exists(resolved) || resolved == "/" ? std::optional<std::string>(resolved)
                                               : std::nullopt;
}

// Gives one hop as stored, without resolving: the path must be the link's own key.
std::optional<std::string> FakeDeviceTree::linkTarget(const std::string& path) const {
    const auto it = links_.find(path);
    return it == links_.end() ? std::nullopt : std::optional<std::string>(it->second);
}

std::optional<std::string> FakeDeviceTree::readText(const std::string& path) const {
    const std::optional<std::string> target = resolve(path);
    if (!target) {
        return std::nullopt;
    }
    if (const auto it = files_.find(*target); it != files_.end()) {
        return it->second;
    }
    // Reading /dev/null gives nothing.
    return nodes_.count(*target) != 0 ? std::optional<std::string>("") : std::nullopt;
}

std::vector<std::string> FakeDeviceTree::list(const std::string& folder) const {
    const std::optional<std::string> target = resolve(folder);
    if (!target) {
        return {};
    }
    const std::string inside = *target == "/" ? "/" : *target + "/";
    // A set, because many keys can share one child folder; it also makes the order alphabetical.
    std::set<std::string> names;
    const auto collect = [&](const std::string& key) {
        if (key.starts_with(inside) && key.size() > inside.size()) {
            // Keeps only the first component below the folder: for "/proc", the key
            // "/proc/12/comm" gives "12". With no further slash, substr cuts the oversized count
            // at the key's end.
            names.insert(key.substr(inside.size(), key.find('/', inside.size()) - inside.size()));
        }
    };
    for (const auto& entry : files_) {
        collect(entry.first);
    }
    for (const auto& entry : links_) {
        collect(entry.first);
    }
    for (const auto& entry : nodes_) {
        collect(entry.first);
    }
    return {names.begin(), names.end()};
}

std::optional<NodeFacts> FakeDeviceTree::node(const std::string& path) const {
    const std::optional<std::string> target = resolve(path);
    if (!target) {
        return std::nullopt;
    }
    const auto it = nodes_.find(*target);
    return it == nodes_.end() ? std::nullopt : std::optional<NodeFacts>(it->second);
}

void FakeDeviceTree::addUsbDevice(const std::string& sysfsPath, const std::string& vendor,
                                  const std::string& product, const std::string& release) {
    addFile(sysfsPath + "/idVendor", vendor + "\n");
    addFile(sysfsPath + "/idProduct", product + "\n");
    addFile(sysfsPath + "/bcdDevice", release + "\n");
    addLink("/sys/bus/usb/devices/" + sysfsPath.substr(sysfsPath.rfind('/') + 1), sysfsPath);
}

void FakeDeviceTree::addSerialPort(const std::string& name, const std::string& usbPath,
                                   unsigned groupId, unsigned mode, bool accessible) {
    // As the kernel lays out a USB-serial port: interface, port device, tty class device.
    const std::string interface = usbPath + "/" + usbPath.substr(usbPath.rfind('/') + 1) + ":1.0";
    // With usbPath ending in "/1-2" and the name ttyUSB0, this ends in "/1-2/1-2:1.0/ttyUSB0".
    const std::string portDevice = interface + "/" + name;
    const std::string classDevice = portDevice + "/tty/" + name;
    addFile(interface + "/bInterfaceNumber", "00\n");
    addFile(classDevice + "/dev", "188:0\n");
    // Resolving "/sys/class/tty/ttyUSB0/device" takes two hops: the class link leads to
    // classDevice, then this one to portDevice.
    addLink(classDevice + "/device", portDevice);
    addLink("/sys/class/tty/" + name, classDevice);
    addNode("/dev/" + name, NodeFacts{groupId, mode, accessible});
}

void FakeDeviceTree::addPlainSerialPort(const std::string& name, unsigned groupId, unsigned mode,
                                        bool accessible) {
    // No folder above this one gets idVendor or bInterfaceNumber, so a search upwards finds no USB
    // device.
    const std::string portDevice = "/sys/devices/platform/serial8250/" + name;
    const std::string classDevice = portDevice + "/tty/" + name;
    addFile(classDevice + "/dev", "4:64\n");
    addLink(classDevice + "/device", portDevice);
    addLink("/sys/class/tty/" + name, classDevice);
    addNode("/dev/" + name, NodeFacts{groupId, mode, accessible});
}

void FakeDeviceTree::addProcess(int id, const std::string& program,
                                const std::set<std::string>& devices) {
    const std::string folder = "/proc/" + std::to_string(id);
    addFile(folder + "/comm", program + "\n");
    // Descriptors 0 to 2 are the standard streams; devices are numbered from 3 in the set's sorted
    // order.
    int fd = 3;
    for (const std::string& device : devices) {
        addLink(folder + "/fd/" + std::to_string(fd++), device);
    }
}

}  // namespace qm310::ports::test
