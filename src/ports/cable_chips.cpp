/*
 * Ids are looked up by plain text comparison in two constant tables, first by the exact vendor and
 * product pair, then by the vendor alone, so they match only in the lower-case form the tables
 * use.
 */
#include "ports/cable_chips.h"

#include <algorithm>
#include <array>

namespace qm310::ports {
namespace {

constexpr std::array kChips{
    CableChip{"1a86", "7523", "CH340"},     CableChip{"1a86", "5523", "CH341"},
    CableChip{"067b", "2303", "PL2303"},    CableChip{"067b", "23a3", "PL2303GC"},
    CableChip{"10c4", "ea60", "CP210x"},    CableChip{"0403", "6001", "FTDI FT232R"},
    CableChip{"0403", "6015", "FTDI FT-X"},
};

struct VendorFamily {
    std::string_view vendor;
    std::string_view family;
};

// Holds a row for each vendor in kChips, so a product missing there still gets a family: 0403:6010
// misses kChips and ends as "FTDI".
constexpr std::array kVendors{
    VendorFamily{"1a86", "WCH CH34x"},
    VendorFamily{"067b", "Prolific PL2303"},
    VendorFamily{"10c4", "Silicon Labs CP210x"},
    VendorFamily{"0403", "FTDI"},
};

}  // namespace

// The span views static data, so callers may keep it.
std::span<const CableChip> cableChips() {
    return kChips;
}

bool isCableChip(const UsbId& id) {
    return std::any_of(kChips.begin(), kChips.end(), [&](const CableChip& chip) {
        return chip.vendor == id.vendor && chip.product == id.product;
    });
}

std::string chipFamily(const UsbId& id) {
    for (const CableChip& chip : kChips) {
        if (chip.vendor == id.vendor && chip.product == id.product) {
            return std::string(chip.family);
        }
    }
    for (const VendorFamily& vendor : kVendors) {
        if (vendor.vendor == id.vendor) {
            return std::string(vendor.family);
        }
    }
    return {};
}

}  // namespace qm310::ports
