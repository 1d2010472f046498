/*
 * Turns a probe of every slot and a saved number into the dialog's starting state, then records
 * clicks on it. load fills the enabled flags before it chooses, since the choice reads them, and
 * sends an available saved slot through click so that it ends in the same state as a user's
 * choice.
 */
#include "ports/port_selection.h"

#include <algorithm>

namespace qm310::ports {

PortSelection PortSelection::load(int savedPort, const CanOpen& canOpen) {
    PortSelection selection;
    std::optional<int> firstAvailable;
    for (int slot = kFirstSlot; slot <= kLastSlot; ++slot) {
        const bool opens = canOpen(slot);
        selection.enabled_[slot - kFirstSlot] = opens;
        if (opens && !firstAvailable) {
            firstAvailable = slot;
        }
    }

    const int saved = isSlotNumber(savedPort) ? savedPort : 0;
    selection.portNumber_ = saved;
    if (selection.isEnabled(saved)) {
        selection.click(saved);
    } else if (selection.availableCount() == 1) {
        // The count of 1 guarantees that firstAvailable holds a value. With 5 saved and only slot
        // 3 opening, the port number becomes 3 while selected_ stays empty.
        selection.portNumber_ = *firstAvailable;
        selection.portToOpen_ = *firstAvailable;
    }
    return selection;
}

std::optional<int> PortSelection::click(int slot) {
    if (!isSlotNumber(slot)) {
        return std::nullopt;
    }
    selected_ = slot;
    portNumber_ = slot;
    portToOpen_ = slot;
    return slot;
}

bool PortSelection::isEnabled(int slot) const {
    return isSlotNumber(slot) && enabled_[slot - kFirstSlot];
}

std::vector<int> PortSelection::enabledSlots() const {
    std::vector<int> slots;
    for (int slot = kFirstSlot; slot <= kLastSlot; ++slot) {
        if (isEnabled(slot)) {
            slots.push_back(slot);
        }
    }
    return slots;
}

int PortSelection::availableCount() const {
    return static_cast<int>(std::count(enabled_.begin(), enabled_.end(), true));
}

}  // namespace qm310::ports
