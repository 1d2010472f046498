/*
 * Turns facts read from a DeviceTree into catalogue notes and checks. The path runs from a device
 * name to its sysfs folder, up to the nearest folder with USB ids, and from those ids and the
 * release to the udev rules. diagnosePort explains one port that was tried, while cableDevices
 * starts from the USB devices and yields the cables that adaptersWithoutPort and checkCable work
 * on. Nothing is remembered between calls, and no port is opened here: the caller tries the ports
 * first and passes in their statuses.
 */
#include "ports/port_doctor.h"

#include <algorithm>
#include <cstdio>
#include <set>

#include "ports/port_holders.h"
#include "ports/udev_rules.h"

namespace qm310::ports {
namespace {

using i18n::MessageId;

constexpr char kSysDevices[] = "/sys/devices";
constexpr char kModemManager[] = "ModemManager";

// Sysfs ends its attributes with a line break; left in place, "1a86\n" would match no id of the
// chip table.
std::string trimmed(std::string text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) {
        text.pop_back();
    }
    return text;
}

std::string baseName(const std::string& path) {
    // Without a slash, rfind gives npos, and npos + 1 wraps to 0, so the whole name is returned.
    return path.substr(path.rfind('/') + 1);
}

std::string parentOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    // A top-level path such as "/sys" and a name without a slash both give "/", so climbing ends
    // there instead of at an empty path.
    return slash == 0 || slash == std::string::npos ? "/" : path.substr(0, slash);
}

std::optional<std::string> attribute(const DeviceTree& tree, const std::string& folder,
                                     const char* name) {
    // Nothing means the attribute could not be read; a readable but empty one gives an empty
    // string.
    if (std::optional<std::string> text = tree.readText(folder + "/" + name)) {
        return trimmed(std::move(*text));
    }
    return std::nullopt;
}

// The USB device a sysfs device sits on: the nearest folder up the path with USB ids.
std::optional<UsbAdapter> usbAncestor(const DeviceTree& tree, std::string path) {
    // The climb stops at /sys/devices itself; sizeof counts the closing null character, hence the
    // - 1. From ".../1-2/1-2:1.0/ttyUSB0" it passes two folders without ids and stops at
    // ".../1-2". Each round shortens the path, so the loop ends, and a path outside /sys/devices
    // gives nothing at once.
    while (path.starts_with(kSysDevices) && path.size() > sizeof kSysDevices - 1) {
        const std::optional<std::string> vendor = attribute(tree, path, "idVendor");
        const std::optional<std::string> product = attribute(tree, path, "idProduct");
        if (vendor && product) {
            UsbAdapter adapter;
            adapter.id = UsbId{*vendor, *product};
            // An unreadable release does not hide the adapter: it counts as "0" when the rules are
            // matched.
            adapter.release = attribute(tree, path, "bcdDevice").value_or("0");
            adapter.family = chipFamily(adapter.id);
            adapter.sysfsPath = path;
            return adapter;
        }
        path = parentOf(path);
    }
    return std::nullopt;
}

// Every serial device with a device behind it in sysfs: "/dev/ttyUSB0" -> its sysfs device.
std::vector<std::pair<std::string, std::string>> serialDevices(const DeviceTree& tree) {
    std::vector<std::pair<std::string, std::string>> devices;
    // Terminals with no hardware behind them, such as the virtual consoles, have no device link to
    // resolve and drop out here.
    for (const std::string& name : tree.list("/sys/class/tty")) {
        if (std::optional<std::string> device =
                tree.resolve("/sys/class/tty/" + name + "/device")) {
            devices.emplace_back("/dev/" + name, std::move(*device));
        }
    }
    // The tree lists names in no particular order; sorting keeps the ports of a cable in the same
    // order from call to call.
    std::sort(devices.begin(), devices.end());
    return devices;
}

bool modemManagerRuns(const DeviceTree& tree) {
    const std::vector<int> ids = processIds(tree);
    return std::any_of(ids.begin(), ids.end(),
                       [&](int id) { return programOf(tree, id) == kModemManager; });
}

// Other programs with the device open, where their file descriptors may be read.
std::vector<DoctorNote> holderNotes(const DeviceTree& tree, const std::string& device) {
    std::vector<DoctorNote> notes;
    for (const PortHolder& holder : portHolders(tree, device)) {
        notes.push_back(
            {MessageId::PortHeldBy, {holder.program, std::to_string(holder.processId)}});
    }
    return notes;
}

struct GroupEntry {
    std::string name;
    std::vector<std::string> members;
};

std::optional<GroupEntry> groupEntry(const DeviceTree& tree, unsigned groupId) {
    // Reads the group file line by line and returns the first entry with this id. For id 20,
    // "dialout:x:20:user1,user2" gives the name "dialout" and two members. An unreadable file and
    // an unknown id both give nothing.
    const std::optional<std::string> groups = tree.readText("/etc/group");
    if (!groups) {
        return std::nullopt;
    }
    std::size_t start = 0;
    while (start < groups->size()) {
        std::size_t end = groups->find('\n', start);
        if (end == std::string::npos) {
            // A last line without a line break ends at the end of the text; start then lies beyond
            // it and the loop stops.
            end = groups->size();
        }
        const std::string line = groups->substr(start, end - start);
        start = end + 1;
        // name:password:id:member,member
        std::vector<std::string> fields;
        std::size_t from = 0;
        for (std::size_t colon; (colon = line.find(':', from)) != std::string::npos;
             from = colon + 1) {
            fields.push_back(line.substr(from, colon - from));
        }
        // What follows the last colon is a field too, even when empty: "dialout:x:20:" still has
        // four fields and is a group without listed members.
        fields.push_back(line.substr(from));
        if (fields.size() != 4 || fields[2] != std::to_string(groupId)) {
            continue;
        }
        GroupEntry entry{fields[0], {}};
        std::size_t member = 0;
        // The emptiness test keeps a group without members from getting one empty name. For "a,b"
        // member goes 0, 2, 4, and 4 is past the size of 3.
        while (member <= fields[3].size() && !fields[3].empty()) {
            std::size_t comma = fields[3].find(',', member);
            if (comma == std::string::npos) {
                comma = fields[3].size();
            }
            entry.members.push_back(trimmed(fields[3].substr(member, comma - member)));
            member = comma + 1;
        }
        return entry;
    }
    return std::nullopt;
}

std::string modeText(unsigned mode) {
    char text[8];
    // The mask leaves at most four octal digits, which fit the buffer with their closing null:
    // 0660 is written as "0660".
    std::snprintf(text, sizeof text, "%04o", mode & 07777U);
    return text;
}

std::optional<SeatRule> seatRule(const std::vector<RulesFile>& rules, const UsbAdapter& adapter) {
    return findSeatRule(rules, adapter.id, adapter.release);
}

// What is wrong with the seat rule of an adapter that has none that works.
DoctorNote seatRuleProblem(const std::optional<SeatRule>& rule) {
    return rule ? DoctorNote{MessageId::PortSeatRuleTooLate, {rule->path}}
                : DoctorNote{MessageId::PortSeatRuleMissing, {}};
}

// Why this user may not open the device, and what lets them.
std::vector<DoctorNote> permissionNotes(const DeviceTree& tree, const PortStatus& status,
                                        const std::optional<UsbAdapter>& adapter) {
    std::vector<DoctorNote> notes;
    const std::optional<NodeFacts> node = tree.node(status.device);
    if (!node) {
        // With the node gone there is no owner or mode to judge, so the group named by the status
        // is the only hint left.
        if (!status.group.empty()) {
            notes.push_back({MessageId::PortGroupHint, {status.group}});
        }
    } else {
        const std::optional<GroupEntry> entry = groupEntry(tree, node->groupId);
        // When /etc/group does not name the id, the group from the status stands in; its members
        // are then unknown.
        const std::string group = entry ? entry->name : status.group;
        const UserFacts user = tree.user();
        // The group needs both read and write: 0660 leaves 0060 and passes, 0640 leaves 0040 and
        // does not.
        const bool groupMayOpen = (node->mode & 0060U) == 0060U;
        // The order of these cases matters. First come the nodes where joining a group is no
        // answer: the mode shuts the group out, the group is id 0, or it has no name to give. Next
        // is a login that already has the group and was refused all the same. Only after that is
        // the account looked at.
        if (!groupMayOpen || node->groupId == 0 || group.empty()) {
            notes.push_back({MessageId::PortOwnerOnly, {modeText(node->mode)}});
        } else if (std::find(user.loginGroupIds.begin(), user.loginGroupIds.end(), node->groupId) !=
                   user.loginGroupIds.end()) {
            notes.push_back({MessageId::PortGroupNoHelp, {group, modeText(node->mode)}});
        } else if (user.primaryGroupId == node->groupId ||
                   (entry && std::find(entry->members.begin(), entry->members.end(), user.name) !=
                                 entry->members.end())) {
            // The account has the group, as its primary one or by the member list, but this login
            // does not; groups are taken on at login, so a new one is needed.
            notes.push_back({MessageId::PortGroupLogInAgain, {group}});
        } else {
            notes.push_back({MessageId::PortGroupHint, {group}});
        }
    }
    // Added whatever the group's outcome, since a seat rule is a separate way to access. Adapters
    // outside the cable table get no such note.
    if (adapter && isCableChip(adapter->id)) {
        const std::optional<SeatRule> rule = seatRule(rulesInEffect(tree), *adapter);
        notes.push_back(rule && !rule->tooLate
                            ? DoctorNote{MessageId::PortSeatRuleInstalled, {rule->path}}
                            : seatRuleProblem(rule));
    }
    return notes;
}

std::optional<DoctorNote> brlttyNote(const std::vector<RulesFile>& rules,
                                     const UsbAdapter& adapter) {
    if (const std::optional<std::string> rule =
            findBrlttyRule(rules, adapter.id, adapter.release)) {
        return DoctorNote{MessageId::PortBrlttyClaims, {*rule, adapter.id.text()}};
    }
    return std::nullopt;
}

// ModemManager's probing and brltty's rules, which take adapters away from their users.
std::vector<DoctorNote> interferenceNotes(const DeviceTree& tree, const UsbAdapter& adapter) {
    std::vector<DoctorNote> notes;
    const std::vector<RulesFile> rules = rulesInEffect(tree);
    if (std::optional<DoctorNote> brltty = brlttyNote(rules, adapter)) {
        notes.push_back(std::move(*brltty));
    }
    // Two conditions must meet: ModemManager is running, and no rule in effect tells it to ignore
    // this adapter.
    if (modemManagerRuns(tree) &&
        !findRule(rules, adapter.id, RuleEffect::ModemManagerIgnore, adapter.release)) {
        notes.push_back({MessageId::PortModemManager, {adapter.id.text()}});
    }
    return notes;
}

std::vector<UsbAdapter> usbDevices(const DeviceTree& tree) {
    std::vector<UsbAdapter> adapters;
    std::set<std::string> seen;
    for (const std::string& name : tree.list("/sys/bus/usb/devices")) {
        const std::optional<std::string> path = tree.resolve("/sys/bus/usb/devices/" + name);
        // The entries are links, so a device is taken once by the place it resolves to. USB
        // interfaces such as "1-2:1.0" are listed here too, but have no idVendor and are dropped
        // below.
        if (!path || !seen.insert(*path).second) {
            continue;
        }
        const std::optional<std::string> vendor = attribute(tree, *path, "idVendor");
        const std::optional<std::string> product = attribute(tree, *path, "idProduct");
        if (vendor && product) {
            const UsbId id{*vendor, *product};
            adapters.push_back(UsbAdapter{id, attribute(tree, *path, "bcdDevice").value_or("0"),
                                          chipFamily(id), *path});
        }
    }
    std::sort(adapters.begin(), adapters.end(),
              [](const UsbAdapter& a, const UsbAdapter& b) { return a.sysfsPath < b.sysfsPath; });
    return adapters;
}

std::string joined(const std::vector<std::string>& parts) {
    std::string text;
    for (const std::string& part : parts) {
        text += (text.empty() ? "" : ", ") + part;
    }
    return text;
}

}  // namespace

std::optional<UsbAdapter> adapterOf(const DeviceTree& tree, const std::string& device) {
    if (device.empty()) {
        return std::nullopt;
    }
    // A stable link must be followed first, because sysfs knows the port only by its kernel name:
    // "/dev/ttyUSB0" leads to /sys/class/tty/ttyUSB0/device. A name that does not resolve is tried
    // as it stands.
    const std::string node = tree.resolve(device).value_or(device);
    const std::optional<std::string> sysfs =
        tree.resolve("/sys/class/tty/" + baseName(node) + "/device");
    return sysfs ? usbAncestor(tree, *sysfs) : std::nullopt;
}

DoctorNote adapterNote(const UsbAdapter& adapter) {
    if (adapter.family.empty()) {
        return {MessageId::PortUsbAdapterUnknown, {adapter.id.text()}};
    }
    return {MessageId::PortUsbAdapter, {adapter.id.text(), adapter.family}};
}

std::optional<DoctorNote> problemNote(const PortStatus& status) {
    switch (status.problem) {
        case PortProblem::None:
            return std::nullopt;
        case PortProblem::NoDevice:
            return DoctorNote{MessageId::PortNoDevice, {}};
        case PortProblem::Missing:
            return DoctorNote{MessageId::PortMissing, {}};
        case PortProblem::Busy:
            return DoctorNote{MessageId::PortBusy, {}};
        case PortProblem::PermissionDenied:
            return DoctorNote{MessageId::PortNoPermission, {}};
        case PortProblem::Other:
            // Leaves the switch for the general note, the only one that carries the status's own
            // detail.
            break;
    }
    return DoctorNote{MessageId::PortOpenFailed, {status.detail}};
}

PortDiagnosis diagnosePort(const DeviceTree& tree, const PortStatus& status) {
    PortDiagnosis diagnosis;
    diagnosis.adapter = adapterOf(tree, status.device);
    if (status.problem == PortProblem::Busy) {
        diagnosis.notes = holderNotes(tree, status.device);
    } else if (status.problem == PortProblem::PermissionDenied) {
        diagnosis.notes = permissionNotes(tree, status, diagnosis.adapter);
    }
    // Runs for a refusal of any kind, not only the two above, and comes after them so that the
    // direct cause is listed first.
    if (!status.opens() && diagnosis.adapter) {
        for (DoctorNote& note : interferenceNotes(tree, *diagnosis.adapter)) {
            diagnosis.notes.push_back(std::move(note));
        }
    }
    return diagnosis;
}

std::vector<CableDevice> cableDevices(const DeviceTree& tree) {
    // A port is its adapter's, the USB device nearest to it, and not the hubs' above that.
    std::vector<std::pair<std::string, std::string>> portsByAdapter;  // sysfs path, device
    for (const auto& [device, sysfs] : serialDevices(tree)) {
        if (const std::optional<UsbAdapter> adapter = usbAncestor(tree, sysfs)) {
            portsByAdapter.emplace_back(adapter->sysfsPath, device);
        }
    }
    std::vector<CableDevice> cables;
    for (const UsbAdapter& adapter : usbDevices(tree)) {
        CableDevice cable{adapter, {}};
        // One adapter can have several ports, so the search goes on after a match.
        for (const auto& [path, device] : portsByAdapter) {
            if (path == adapter.sysfsPath) {
                cable.ports.push_back(device);
            }
        }
        // Keeps an unlisted adapter if it has a port, and a chip of the table even without one;
        // hubs, keyboards and the like fail both tests.
        if (!cable.ports.empty() || isCableChip(adapter.id)) {
            cables.push_back(std::move(cable));
        }
    }
    return cables;
}

std::vector<DoctorNote> adaptersWithoutPort(const DeviceTree& tree) {
    std::vector<DoctorNote> notes;
    const std::vector<RulesFile> rules = rulesInEffect(tree);
    for (const CableDevice& cable : cableDevices(tree)) {
        if (!cable.ports.empty()) {
            continue;
        }
        // Not empty here: a cable without ports is kept by cableDevices only if its chip is in the
        // table, and the table gives each chip a family.
        const std::string& family = cable.adapter.family;
        notes.push_back({MessageId::PortAdapterWithoutPort, {cable.adapter.id.text(), family}});
        // Each adapter gives a pair of notes, what it is and then why it has no port. A brltty
        // rule takes precedence over the missing driver as the reason.
        notes.push_back(
            brlttyNote(rules, cable.adapter).value_or(DoctorNote{MessageId::PortNoDriver, {}}));
    }
    return notes;
}

std::vector<DoctorCheck> checkCable(const DeviceTree& tree, const CableDevice& cable,
                                    const std::vector<PortStatus>& statuses) {
    std::vector<DoctorCheck> checks;
    const UsbAdapter& adapter = cable.adapter;
    const std::vector<RulesFile> rules = rulesInEffect(tree);
    // Looked up before the checks because both the first and the last of them depend on it.
    const std::optional<DoctorNote> brltty = brlttyNote(rules, adapter);

    if (cable.ports.empty()) {
        DoctorCheck check{CheckState::Failed, {MessageId::DoctorNoSerialPort, {}}, {}};
        // brltty's own check below says why; otherwise no driver took the adapter.
        if (!brltty) {
            check.details.push_back({MessageId::PortNoDriver, {}});
        }
        checks.push_back(std::move(check));
    } else {
        checks.push_back(
            {CheckState::Ok, {MessageId::DoctorSerialPort, {joined(cable.ports)}}, {}});
    }
    for (const PortStatus& status : statuses) {
        if (status.opens()) {
            checks.push_back({CheckState::Ok, {MessageId::DoctorOpens, {status.device}}, {}});
            continue;
        }
        // The dereference relies on problemNote giving nothing for PortProblem::None alone, so a
        // status with that problem must report that it opens.
        DoctorCheck check{CheckState::Failed, *problemNote(status), {}};
        if (status.problem == PortProblem::Busy) {
            check.details = holderNotes(tree, status.device);
        } else if (status.problem == PortProblem::PermissionDenied) {
            // A seat rule that is missing or comes too late has its own check below.
            for (DoctorNote& note : permissionNotes(tree, status, adapter)) {
                if (note.id != MessageId::PortSeatRuleMissing &&
                    note.id != MessageId::PortSeatRuleTooLate) {
                    check.details.push_back(std::move(note));
                }
            }
        }
        checks.push_back(std::move(check));
    }
    // A missing or late seat rule is a warning and not a failure, since a port can open without
    // it, for example through its group. Adapters outside the table get no line at all.
    if (isCableChip(adapter.id)) {
        const std::optional<SeatRule> seat = seatRule(rules, adapter);
        checks.push_back(
            seat && !seat->tooLate
                ? DoctorCheck{CheckState::Ok, {MessageId::DoctorSeatRule, {seat->path}}, {}}
                : DoctorCheck{CheckState::Warning, seatRuleProblem(seat), {}});
    }
    // When ModemManager is not running the rules are not consulted; when it is, an ignore rule
    // turns the warning into a pass that names the rule.
    if (!modemManagerRuns(tree)) {
        checks.push_back({CheckState::Ok, {MessageId::DoctorModemManagerOff, {}}, {}});
    } else if (const std::optional<std::string> ignore =
                   findRule(rules, adapter.id, RuleEffect::ModemManagerIgnore, adapter.release)) {
        checks.push_back({CheckState::Ok, {MessageId::DoctorModemManagerIgnores, {*ignore}}, {}});
    } else {
        checks.push_back(
            {CheckState::Warning, {MessageId::PortModemManager, {adapter.id.text()}}, {}});
    }
    checks.push_back(brltty ? DoctorCheck{CheckState::Failed, *brltty, {}}
                            : DoctorCheck{CheckState::Ok, {MessageId::DoctorNoBrltty, {}}, {}});
    return checks;
}

std::string noteText(const DoctorNote& note, i18n::Language language) {
    std::string text = i18n::fillText(i18n::messageText(note.id, language), note.args);
    // The port layer's own reason follows this one.
    if (note.id == MessageId::PortOpenFailed && !note.args.empty() && !note.args[0].empty()) {
        text += ' ' + note.args[0];
    }
    return text;
}

}  // namespace qm310::ports
