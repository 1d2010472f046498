// The USB-serial chips found in radio programming cables, by USB vendor and product id: the ids
// that qm310's udev rule lists, and the chip family a user can look up.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace qm310::ports {

// A USB device's ids as sysfs writes them: four lower-case hex digits each.
struct UsbId {
    std::string vendor;
    std::string product;

    bool operator==(const UsbId&) const = default;
    std::string text() const { return vendor + ":" + product; }  // "1a86:7523"
};

struct CableChip {
    std::string_view vendor;
    std::string_view product;
    std::string_view family;  // "CH340"
};

// Every chip of the table, in the order the udev rule lists them.
std::span<const CableChip> cableChips();

// True for the ids of the table.
bool isCableChip(const UsbId& id);

// The chip's family: from the table, else from the vendor alone ("FTDI" for an FTDI product the
// table does not list); empty when the vendor makes no chip of the table.
std::string chipFamily(const UsbId& id);

}  // namespace qm310::ports
