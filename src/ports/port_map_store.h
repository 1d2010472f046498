// The user's port map: which device a COM slot stands for where the system has no COM names.
// Reached through this interface only, so tests and the demo can give a scratch store.
#pragma once

#include <string>
#include <vector>

#include "ports/com_slot_map.h"

namespace qm310::ports {

class PortMapStore {
  public:
    virtual ~PortMapStore() = default;

    // The stored entries, in slot order; resolvedDevice is left empty. Entries whose key is no
    // slot name (COM1 to COM20) are not returned.
    virtual std::vector<PortMapEntry> entries() const = 0;
    // An empty device removes the slot's entry.
    virtual void setEntry(int slot, const std::string& device) = 0;
};

}  // namespace qm310::ports
