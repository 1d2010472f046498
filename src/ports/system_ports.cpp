#include "ports/system_ports.h"

#include <QFileInfo>
#include <QSerialPortInfo>
#include <QtGlobal>

#ifdef Q_OS_UNIX
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace qm310::ports {

namespace {

std::string systemLocation(const std::string& device) {
    if (device.empty() || device.front() == '/' || device.front() == '.') {
        return device;
    }
    return "/dev/" + device;
}

}  // namespace

std::vector<SystemPort> listSystemPorts() {
    std::vector<SystemPort> ports;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
        ports.push_back(
            SystemPort{info.systemLocation().toStdString(), info.hasVendorIdentifier()});
    }
    return ports;
}

ComSlotMap systemComSlotMap(const PortMapStore& store) {
#ifdef Q_OS_WIN
    Q_UNUSED(store);
    return windowsComSlotMap();
#else
    std::vector<PortMapEntry> entries = store.entries();
    for (PortMapEntry& entry : entries) {
        // A stable link such as /dev/serial/by-id/... names the same port the system lists
        // under its kernel name.
        const QString device = QString::fromStdString(systemLocation(entry.device));
        entry.resolvedDevice = QFileInfo(device).canonicalFilePath().toStdString();
    }
    return buildComSlotMap(entries, listSystemPorts());
#endif
}

DeviceFacts inspectDevice(const std::string& device) {
    DeviceFacts facts;
#ifdef Q_OS_UNIX
    const std::string path = systemLocation(device);
    struct stat node {};
    if (::stat(path.c_str(), &node) != 0) {
        facts.exists = errno != ENOENT && errno != ENOTDIR;
        return facts;
    }
    facts.accessible = ::access(path.c_str(), R_OK | W_OK) == 0;
    if (const group* owner = ::getgrgid(node.st_gid)) {
        facts.group = owner->gr_name;
    }
#else
    // Windows says "access denied" for a port another program holds; the node itself is not
    // there to look at.
    Q_UNUSED(device);
#endif
    return facts;
}

}  // namespace qm310::ports
