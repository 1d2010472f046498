// Why a port does not open, told from the port layer's refusal and the device node, and the line
// that tells the user.
#include <gtest/gtest.h>

#include "ports/port_status.h"

namespace qm310::ports {
namespace {

// One refusal: what the port layer said, what the look at the node found, and the problem and line
// of text that should follow.
struct RefusalCase {
    const char* name;
    OpenRefusal refusal;
    DeviceFacts facts;
    PortProblem problem;
    const char* text;
};

// The three facts are whether the node exists, whether this user may open it, and the name of its
// group, which may be empty.
const DeviceFacts kMissing{false, false, ""};
const DeviceFacts kOpenToUs{true, true, "dialout"};
const DeviceFacts kClosedToUs{true, false, "dialout"};
const DeviceFacts kClosedToUsNoGroup{true, false, ""};

// The facts decide what a permission refusal means. A node that is gone is missing, one that the
// user may open must be locked by another program, and any other is a real lack of permission.
const RefusalCase kRefusals[] = {
    {"NotFound", OpenRefusal::NotFound, kMissing, PortProblem::Missing,
     "missing: /dev/ttyUSB0 does not exist"},
    // The node went away between the open and the look at it.
    {"PermissionButGone", OpenRefusal::Permission, kMissing, PortProblem::Missing,
     "missing: /dev/ttyUSB0 does not exist"},
    {"LockedByAnotherProgram", OpenRefusal::Permission, kOpenToUs, PortProblem::Busy,
     "busy: another program is using the port"},
    {"NotInTheGroup", OpenRefusal::Permission, kClosedToUs, PortProblem::PermissionDenied,
     "permission denied: the device belongs to group dialout"},
    {"NotAllowedGroupUnknown", OpenRefusal::Permission, kClosedToUsNoGroup,
     PortProblem::PermissionDenied, "permission denied: you may not open /dev/ttyUSB0"},
    {"NoTerminal", OpenRefusal::Other, kOpenToUs, PortProblem::Other,
     "cannot open: Inappropriate ioctl for device"},
};

TEST(PortStatus, RefusalsAreToldApart) {
    for (const RefusalCase& c : kRefusals) {
        SCOPED_TRACE(c.name);
        // Every row passes the same detail, but it may show up only in the text of the NoTerminal
        // row.
        const PortStatus status = classifyOpenRefusal("/dev/ttyUSB0", c.refusal, c.facts,
                                                      "Inappropriate ioctl for device");
        EXPECT_EQ(status.problem, c.problem);
        EXPECT_EQ(status.device, "/dev/ttyUSB0");
        EXPECT_FALSE(status.opens());
        EXPECT_EQ(describePortStatus(status), c.text);
    }
}

TEST(PortStatus, OpenAndUnmappedSlots) {
    EXPECT_EQ(describePortStatus(PortStatus{}), "ok");
    EXPECT_TRUE(PortStatus{}.opens());
    EXPECT_EQ(describePortStatus(PortStatus{PortProblem::NoDevice, "", "", ""}),
              "missing: no serial port for this slot");
    // Without a detail the line still needs an ending, so it says unknown error.
    EXPECT_EQ(describePortStatus(PortStatus{PortProblem::Other, "x", "", ""}),
              "cannot open: unknown error");
}

}  // namespace
}  // namespace qm310::ports
