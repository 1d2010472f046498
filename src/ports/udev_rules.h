// What the udev rules in effect do to a USB serial adapter, as far as the port doctor asks:
// whether a rule gives it to the user at the desk (TAG+="uaccess"), hides it from ModemManager
// (ENV{ID_MM_DEVICE_IGNORE}="1"), or claims it at all, as brltty's rules do for braille displays.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ports/cable_chips.h"
#include "ports/device_tree.h"

namespace qm310::ports {

struct RulesFile {
    std::string path;  // "/usr/lib/udev/rules.d/70-qm310-cable.rules"
    std::string text;
};

// The folders udev reads rules from, the one that wins first.
inline constexpr std::string_view kRulesFolders[] = {
    "/etc/udev/rules.d",     "/run/udev/rules.d", "/usr/local/lib/udev/rules.d",
    "/usr/lib/udev/rules.d", "/lib/udev/rules.d",
};

// The rules files udev reads, ordered by name: a name in an earlier folder hides the same name
// in later ones, and one that leads to /dev/null or is empty switches that name off.
std::vector<RulesFile> rulesInEffect(const DeviceTree& tree);

enum class RuleEffect {
    Matches,             // any rule that matches the device
    SeatAccess,          // TAG+="uaccess"
    ModemManagerIgnore,  // ENV{ID_MM_DEVICE_IGNORE}="1"
};

// The first file with a rule that picks out a USB device of this id by its ids and has the
// effect; release is the device's bcdDevice ("0264"), which ENV{PRODUCT} rules may name.
// Other conditions of a rule (subsystem, kernel name, action) are taken to hold: they say which
// of the adapter's devices the rule acts on, not whether it does.
std::optional<std::string> findRule(std::span<const RulesFile> files, const UsbId& id,
                                    RuleEffect effect, std::string_view release = "0");

// systemd's rules file that gives a device tagged "uaccess" to the user at the desk. A tag set
// in a file whose name sorts after it comes too late and gives nobody anything.
inline constexpr std::string_view kSeatLateRules = "73-seat-late.rules";

struct SeatRule {
    std::string path;
    bool tooLate = false;  // its name sorts after kSeatLateRules
};

// The rule that gives the adapter to the user at the desk (TAG+="uaccess"): the first one udev
// reads in time, else the first that comes too late; nothing when no file has one.
std::optional<SeatRule> findSeatRule(const std::vector<RulesFile>& files, const UsbId& id,
                                     std::string_view release = "0");

// The first rule of a brltty rules file (a name with "brltty" in it) that matches the id.
std::optional<std::string> findBrlttyRule(const std::vector<RulesFile>& files, const UsbId& id,
                                          std::string_view release = "0");

// udev's pattern match: "*", "?", "[...]" and alternatives separated by "|".
bool udevPatternMatches(std::string_view pattern, std::string_view text);

}  // namespace qm310::ports
