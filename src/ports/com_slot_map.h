// Which device each of the COM slots COM1 to COM20 stands for: on Windows the port of that name,
// elsewhere the user's port map first and then the serial ports the system lists.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qm310::ports {

inline constexpr int kFirstSlot = 1;
inline constexpr int kLastSlot = 20;
inline constexpr int kSlotCount = kLastSlot - kFirstSlot + 1;

constexpr bool isSlotNumber(int slot) {
    return slot >= kFirstSlot && slot <= kLastSlot;
}

// "COM7" for 7.
std::string slotName(int slot);
// 7 for "COM7" or "com7"; nothing for anything else, "COM0", "COM21" and "COM07" included.
std::optional<int> parseSlotName(std::string_view name);

// A serial port as the system lists it.
struct SystemPort {
    std::string device;  // what opening needs: "/dev/ttyUSB0"
    bool usb = false;    // the system knows a USB vendor id for it (an adapter)
};

// One entry of the user's port map.
struct PortMapEntry {
    int slot = 0;
    std::string device;  // as the user wrote it, perhaps a stable /dev/serial/by-id/ link
    // The device it resolves to ("/dev/ttyUSB0"), to recognise it in the system's list; empty
    // when it does not resolve (unplugged), so only the written name is compared.
    std::string resolvedDevice;
};

enum class SlotSource {
    None,     // no device for this slot
    PortMap,  // the user's port map names it
    System,   // a port the system lists, given the next free slot
    Windows,  // the Windows port of the slot's own name
};

class ComSlotMap {
  public:
    struct Slot {
        std::string device;
        SlotSource source = SlotSource::None;
    };

    // Empty device or a slot number outside 1-20: nothing is set.
    void assign(int slot, std::string device, SlotSource source);

    // Empty when the slot has no device (or is no slot number).
    std::string device(int slot) const;
    SlotSource source(int slot) const;
    bool hasDevice(int slot) const { return !device(slot).empty(); }

  private:
    std::array<Slot, kSlotCount> slots_{};
};

// The port map's entries keep their slots (entries outside 1-20, without a device or with a
// control character in it are ignored); the system's ports that the map does not already name then
// fill the free slots in order, USB adapters first and each group in natural order of the device
// name
// (/dev/ttyUSB2 before /dev/ttyUSB10). Ports beyond the twentieth slot are left out.
ComSlotMap buildComSlotMap(const std::vector<PortMapEntry>& entries,
                           std::vector<SystemPort> systemPorts);

// COM1 to COM20 by their own names.
ComSlotMap windowsComSlotMap();

// Natural order: runs of digits compare by their value, everything else byte by byte.
bool naturalLess(std::string_view a, std::string_view b);

}  // namespace qm310::ports
