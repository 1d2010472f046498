// A device tree made up by a test: files, links, device nodes, processes and the user, for the
// port doctor without any hardware. Paths are absolute; a link's target is absolute too.
#pragma once

#include <map>
#include <set>
#include <string>

#include "ports/device_tree.h"

namespace qm310::ports::test {

class FakeDeviceTree : public DeviceTree {
  public:
    FakeDeviceTree();

    std::optional<std::string> readText(const std::string& path) const override;
    std::vector<std::string> list(const std::string& folder) const override;
    std::optional<std::string> resolve(const std::string& path) const override;
    std::optional<std::string> linkTarget(const std::string& path) const override;
    std::optional<NodeFacts> node(const std::string& path) const override;
    UserFacts user() const override { return user_; }

    void addFile(const std::string& path, std::string text) { files_[path] = std::move(text); }
    void addLink(const std::string& path, const std::string& target) { links_[path] = target; }
    void addNode(const std::string& path, NodeFacts facts) { nodes_[path] = facts; }
    void removeNode(const std::string& path) { nodes_.erase(path); }
    UserFacts& user() { return user_; }

    // A USB device at a sysfs path ("/sys/devices/pci0000:00/0000:00:14.0/usb1/1-2"), listed
    // under /sys/bus/usb/devices.
    void addUsbDevice(const std::string& sysfsPath, const std::string& vendor,
                      const std::string& product, const std::string& release = "0264");
    // A serial port "ttyUSB0" of the USB device at usbPath: its sysfs entries and its node
    // /dev/NAME, owned by groupId with the mode, which this user may open when accessible.
    void addSerialPort(const std::string& name, const std::string& usbPath, unsigned groupId,
                       unsigned mode, bool accessible);
    // A serial port that is on no USB (a built-in port).
    void addPlainSerialPort(const std::string& name, unsigned groupId, unsigned mode,
                            bool accessible);
    // A process with the devices it holds open.
    void addProcess(int id, const std::string& program, const std::set<std::string>& devices);
    void addRulesFile(const std::string& folder, const std::string& name, std::string text) {
        addFile(folder + "/" + name, std::move(text));
    }

  private:
    bool exists(const std::string& path) const;

    std::map<std::string, std::string> files_;
    std::map<std::string, std::string> links_;
    std::map<std::string, NodeFacts> nodes_;
    UserFacts user_;
};

}  // namespace qm310::ports::test
