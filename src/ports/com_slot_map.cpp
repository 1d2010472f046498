/*
 * Builds the table from COM slot numbers to devices and supplies the text helpers around it.
 * buildComSlotMap places the user's entries first, then sorts the system's ports with naturalLess
 * and pours them into the slots still free; windowsComSlotMap gives each slot its own name. Reads
 * and writes of a ComSlotMap go through isSlotNumber, so a bad slot number is ignored or answered
 * with an empty value instead of reaching outside the array.
 */
#include "ports/com_slot_map.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "i18n/control_characters.h"

namespace qm310::ports {

namespace {

bool isDigit(char c) {
    // The cast is needed because std::isdigit is undefined for negative values, which a plain char
    // can hold for bytes above 127.
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

std::string_view digitRun(std::string_view text, std::size_t from) {
    std::size_t end = from;
    while (end < text.size() && isDigit(text[end])) {
        ++end;
    }
    return text.substr(from, end - from);
}

// Compares two runs of digits by value; 0 when equal.
int compareNumbers(std::string_view a, std::string_view b) {
    // Without leading zeros the longer run is the larger number, and runs of equal length compare
    // as text. So no run is too long to compare: "007" against "10" becomes "7" against "10" and
    // is smaller. A run of zeros becomes empty, which makes "0" and "00" equal.
    const auto stripZeros = [](std::string_view run) {
        const std::size_t first = run.find_first_not_of('0');
        return first == std::string_view::npos ? std::string_view() : run.substr(first);
    };
    const std::string_view x = stripZeros(a);
    const std::string_view y = stripZeros(b);
    if (x.size() != y.size()) {
        return x.size() < y.size() ? -1 : 1;
    }
    return x.compare(y);
}

}  // namespace

std::string slotName(int slot) {
    return "COM" + std::to_string(slot);
}

std::optional<int> parseSlotName(std::string_view name) {
    // Leaves one or two digits after "COM", so std::stoi below cannot overflow.
    if (name.size() < 4 || name.size() > 5) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < 3; ++i) {
        if (std::toupper(static_cast<unsigned char>(name[i])) != "COM"[i]) {
            return std::nullopt;
        }
    }
    const std::string_view digits = name.substr(3);
    if (digits.front() == '0' || !std::all_of(digits.begin(), digits.end(), isDigit)) {
        return std::nullopt;
    }
    const int slot = std::stoi(std::string(digits));
    return isSlotNumber(slot) ? std::optional<int>(slot) : std::nullopt;
}

void ComSlotMap::assign(int slot, std::string device, SlotSource source) {
    // The last valid assignment to a slot wins.
    if (isSlotNumber(slot) && !device.empty()) {
        slots_[slot - kFirstSlot] = Slot{std::move(device), source};
    }
}

std::string ComSlotMap::device(int slot) const {
    return isSlotNumber(slot) ? slots_[slot - kFirstSlot].device : std::string();
}

SlotSource ComSlotMap::source(int slot) const {
    return isSlotNumber(slot) ? slots_[slot - kFirstSlot].source : SlotSource::None;
}

bool naturalLess(std::string_view a, std::string_view b) {
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() && j < b.size()) {
        if (isDigit(a[i]) && isDigit(b[j])) {
            const std::string_view x = digitRun(a, i);
            const std::string_view y = digitRun(b, j);
            if (const int order = compareNumbers(x, y); order != 0) {
                return order < 0;
            }
            // Both runs hold at least one digit here, so the loop moves on; they may differ in
            // length, as "01" and "1" do.
            i += x.size();
            j += y.size();
        } else if (a[i] != b[j]) {
            return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[j]);
        } else {
            ++i;
            ++j;
        }
    }
    if (i < a.size() || j < b.size()) {
        // The text that ended first sorts first: "ttyS" before "ttyS1".
        return j < b.size();
    }
    // Equal values written differently ("ttyS01", "ttyS1"): keep the order total.
    return a < b;
}

ComSlotMap buildComSlotMap(const std::vector<PortMapEntry>& entries,
                           std::vector<SystemPort> systemPorts) {
    ComSlotMap map;
    std::set<std::string> named;
    for (const PortMapEntry& entry : entries) {
        // No device is named with control characters: such an entry was put there to make the
        // tool's lines say what they should not (a line break, an escape sequence).
        if (!isSlotNumber(entry.slot) || entry.device.empty() ||
            i18n::holdsControlCharacters(entry.device)) {
            continue;
        }
        map.assign(entry.slot, entry.device, SlotSource::PortMap);
        // Both names are remembered, so a port mapped through a /dev/serial/by-id/ link does not
        // get a second slot under its /dev/ttyUSB0 name.
        named.insert(entry.device);
        if (!entry.resolvedDevice.empty()) {
            named.insert(entry.resolvedDevice);
        }
    }

    std::sort(systemPorts.begin(), systemPorts.end(), [](const SystemPort& a, const SystemPort& b) {
        if (a.usb != b.usb) {
            return a.usb;
        }
        return naturalLess(a.device, b.device);
    });

    // The search never steps back, since the slots behind it are taken. With COM1 and COM3 mapped,
    // two system ports get COM2 and COM4.
    int slot = kFirstSlot;
    for (const SystemPort& port : systemPorts) {
        if (port.device.empty() || !named.insert(port.device).second) {
            continue;  // named by the map, or listed twice
        }
        while (slot <= kLastSlot && map.hasDevice(slot)) {
            ++slot;
        }
        if (slot > kLastSlot) {
            break;
        }
        map.assign(slot, port.device, SlotSource::System);
    }
    return map;
}

ComSlotMap windowsComSlotMap() {
    ComSlotMap map;
    for (int slot = kFirstSlot; slot <= kLastSlot; ++slot) {
        map.assign(slot, slotName(slot), SlotSource::Windows);
    }
    return map;
}

}  // namespace qm310::ports
