// The facts of the system that the port doctor reads, behind one small interface: files and
// folders (sysfs, /etc/group, the udev rules folders, /proc), where a link leads, a device
// node's owner and mode, and who the user is. The system's tree reads the real ones; tests
// give a tree of their own.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace qm310::ports {

struct NodeFacts {
    unsigned groupId = 0;
    unsigned mode = 0;        // the permission bits, as 0660
    bool accessible = false;  // this user may read and write it
};

struct UserFacts {
    std::string name;
    unsigned primaryGroupId = 0;
    std::vector<unsigned> loginGroupIds;  // the groups this login has (the process's own)
    int processId = 0;                    // this program, which is no other program holding a port
};

class DeviceTree {
  public:
    virtual ~DeviceTree() = default;

    // The text of a small file; nothing when it cannot be read.
    virtual std::optional<std::string> readText(const std::string& path) const = 0;
    // The names in a folder, in no particular order; empty when it cannot be read.
    virtual std::vector<std::string> list(const std::string& folder) const = 0;
    // The absolute path that path leads to after every symbolic link; nothing when it leads
    // nowhere.
    virtual std::optional<std::string> resolve(const std::string& path) const = 0;
    // What the symbolic link at path names, as it stands, without looking at that place (which
    // may lie on a file system that does not answer); nothing when path is no link.
    virtual std::optional<std::string> linkTarget(const std::string& path) const = 0;
    // A device node; nothing when it is not there.
    virtual std::optional<NodeFacts> node(const std::string& path) const = 0;
    virtual UserFacts user() const = 0;
};

// The tree of the running system.
const DeviceTree& systemDeviceTree();

}  // namespace qm310::ports
