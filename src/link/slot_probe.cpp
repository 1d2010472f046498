/*
 * Tries COM slots by opening them one after another on the same link and keeps what each open
 * reported. Each slot is tried through openSlot(), which leaves the link open on success, so the
 * probes close it again before they set the final port number.
 */
#include "link/slot_probe.h"

#include "link/serial_link.h"

namespace qm310::link {

namespace {

SlotReport reportOnSlot(SerialLink& link, int slot) {
    openSlot(link, slot);
    return SlotReport{slot, link.slotMap().device(slot), link.lastStatus()};
}

}  // namespace

bool openSlot(SerialLink& link, int slot) {
    // An open link would refuse the new number, and its open() would report success on the old
    // device.
    link.close();
    link.setPortNumber(slot);
    return link.open();
}

std::vector<SlotReport> probeSlots(SerialLink& link) {
    const int portNumber = link.portNumber();
    std::vector<SlotReport> reports;
    for (int slot = ports::kFirstSlot; slot <= ports::kLastSlot; ++slot) {
        reports.push_back(reportOnSlot(link, slot));
    }
    link.close();
    link.setPortNumber(portNumber);
    return reports;
}

ports::PortSelection probeAndSelect(SerialLink& link, int savedPort,
                                    std::vector<SlotReport>* reports) {
    ports::PortSelection selection = ports::PortSelection::load(savedPort, [&](int slot) {
        const SlotReport report = reportOnSlot(link, slot);
        if (reports != nullptr) {
            reports->push_back(report);
        }
        return report.status.opens();
    });
    link.close();
    link.setPortNumber(selection.portNumber());
    if (selection.portToOpen()) {
        link.open();
    }
    return selection;
}

bool selectPort(SerialLink& link, ports::PortSelection& selection, int slot) {
    // When the click yields no port, the link is left as it is and only its present state is
    // returned.
    if (const std::optional<int> port = selection.click(slot)) {
        return openSlot(link, *port);
    }
    return link.isOpen();
}

}  // namespace qm310::link
