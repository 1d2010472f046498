// What the port dialog shows and which port the link opens: the probe of COM1 to COM20 when the
// dialog is loaded at start-up, and the click on one of its options. No widgets and no ports:
// the caller says which slots open and does the opening.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "ports/com_slot_map.h"

namespace qm310::ports {

class PortSelection {
  public:
    // Closes the link, makes slot the port number and opens it; true when the link is then open.
    using CanOpen = std::function<bool(int slot)>;

    // Probes COM1 to COM20 in order with canOpen, then applies the saved port number from the
    // parameter file: an available saved port is selected and opened; otherwise a single
    // available port becomes the port number and is opened without being selected; otherwise
    // nothing is selected, nothing is opened and the saved number is kept. A saved number
    // outside 1-20 counts as none saved (0).
    static PortSelection load(int savedPort, const CanOpen& canOpen);

    // The user clicked the option of slot: it becomes the selected option and the port number.
    // Returns the slot, which the caller opens after closing the link; when that open fails
    // the link stays closed and the port number stays slot. A number outside 1-20 changes
    // nothing and gives nothing to open.
    std::optional<int> click(int slot);

    bool isEnabled(int slot) const;
    std::vector<int> enabledSlots() const;
    int availableCount() const;
    std::optional<int> selectedSlot() const { return selected_; }
    // The port the link is to be opened on now; empty when the link stays closed.
    std::optional<int> portToOpen() const { return portToOpen_; }
    // The link's port number, also what the parameter file gets at shut-down; 0 for none.
    int portNumber() const { return portNumber_; }

  private:
    std::array<bool, kSlotCount> enabled_{};
    std::optional<int> selected_;
    std::optional<int> portToOpen_;
    int portNumber_ = 0;
};

}  // namespace qm310::ports
