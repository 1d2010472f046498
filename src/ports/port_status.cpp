/*
 * Sorts a refused open into one problem by weighing the port layer's answer against the facts of
 * the device node, and words the result as one line. classifyOpenRefusal fills group or detail
 * only for the problem that describePortStatus prints it with.
 */
#include "ports/port_status.h"

namespace qm310::ports {

PortStatus classifyOpenRefusal(const std::string& device, OpenRefusal refusal,
                               const DeviceFacts& facts, const std::string& detail) {
    PortStatus status;
    status.device = device;
    if (!facts.exists || refusal == OpenRefusal::NotFound) {
        status.problem = PortProblem::Missing;
    } else if (refusal == OpenRefusal::Permission) {
        // DeviceFacts starts with accessible true, so facts that were not filled in turn a
        // Permission refusal into Busy, not PermissionDenied.
        if (facts.accessible) {
            status.problem = PortProblem::Busy;
        } else {
            status.problem = PortProblem::PermissionDenied;
            status.group = facts.group;
        }
    } else {
        status.problem = PortProblem::Other;
        status.detail = detail;
    }
    return status;
}

std::string describePortStatus(const PortStatus& status) {
    switch (status.problem) {
        case PortProblem::None:
            return "ok";
        case PortProblem::NoDevice:
            return "missing: no serial port for this slot";
        case PortProblem::Missing:
            return "missing: " + status.device + " does not exist";
        case PortProblem::Busy:
            return "busy: another program is using the port";
        case PortProblem::PermissionDenied:
            if (status.group.empty()) {
                return "permission denied: you may not open " + status.device;
            }
            // What to do about it is the port doctor's to say: it knows whether the user is
            // in the group already.
            return "permission denied: the device belongs to group " + status.group;
        case PortProblem::Other:
            return "cannot open: " + (status.detail.empty() ? "unknown error" : status.detail);
    }
    // Reached only by a value that is none of the enumerators, as each case above returns.
    return "cannot open";
}

}  // namespace qm310::ports
