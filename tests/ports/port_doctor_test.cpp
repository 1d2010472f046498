// The port doctor on made-up device trees: every cause it names for a port that does not open,
// with the fix it gives, and its check list for a cable, without any hardware.
#include <gtest/gtest.h>

#include <functional>

#include "ports/port_doctor.h"
#include "support/fake_device_tree.h"

namespace qm310::ports {
namespace {

using i18n::MessageId;
using test::FakeDeviceTree;

// The sysfs folder that stands for the adapter. The serial port is added below it, which is how a
// port leads back to the ids of its adapter.
constexpr char kUsbPath[] = "/sys/devices/pci0000:00/0000:00:14.0/usb1/1-2";
constexpr char kDevice[] = "/dev/ttyUSB0";
// A second name for the same port, for the cases that must follow a link before they compare
// devices.
constexpr char kByIdLink[] = "/dev/serial/by-id/usb-1a86_USB_Serial-if00-port0";
// This number has to agree with the dialout line in the /etc/group text of cableTree, since the
// node carries the number and the notes give the name.
constexpr unsigned kDialout = 20;
constexpr char kOurRule[] = "/usr/lib/udev/rules.d/70-qm310-cable.rules";
constexpr char kBrlttyRule[] = "/usr/lib/udev/rules.d/85-brltty.rules";

// One rule both tags the port for the seat and tells ModemManager to ignore it, so adding this
// text changes the outcome of two checks at once.
constexpr char kSeatAndModemRule[] =
    "SUBSYSTEM!=\"tty\", GOTO=\"end\"\n"
    "ATTRS{idVendor}==\"1a86\", ATTRS{idProduct}==\"7523\", TAG+=\"uaccess\", "
    "ENV{ID_MM_DEVICE_IGNORE}=\"1\"\n"
    "LABEL=\"end\"\n";
// As brltty's rules name the braille displays that use this chip.
constexpr char kBrlttyRules[] =
    "# Device: 1A86:7523\n"
    "ENV{PRODUCT}==\"1a86/7523/*\", ENV{BRLTTY_BRAILLE_DRIVER}=\"bm\", "
    "GOTO=\"brltty_usb_run\"\n";

// A CH340 cable on /dev/ttyUSB0, owned by dialout with 0660, and alice in no group but her own.
FakeDeviceTree cableTree() {
    FakeDeviceTree tree;
    tree.addUsbDevice(kUsbPath, "1a86", "7523");
    tree.addSerialPort("ttyUSB0", kUsbPath, kDialout, 0660, false);
    tree.addLink(kByIdLink, kDevice);
    // The dialout line lists bob and carol but not alice, so the starting advice is to join the
    // group. Cases that need another membership replace the whole file.
    tree.addFile("/etc/group", "root:x:0:\ndialout:x:20:bob,carol\nalice:x:1000:\n");
    tree.addProcess(1, "systemd", {});
    return tree;
}

// Builds the port layer's verdict by hand. The group is filled in just for a permission problem,
// where the doctor falls back on it when the node itself cannot be looked at.
PortStatus status(PortProblem problem, const std::string& device = kDevice) {
    PortStatus status;
    status.problem = problem;
    status.device = device;
    if (problem == PortProblem::PermissionDenied) {
        status.group = "dialout";
    }
    return status;
}

// One cause: arrange alters a fresh cableTree, status is the verdict handed to the doctor, and
// notes is the exact list expected, order included. The verdict is not worked out from the tree,
// so a new row has to keep the two in step.
struct CauseCase {
    const char* name;
    std::function<void(FakeDeviceTree&)> arrange;
    PortStatus status;
    std::vector<DoctorNote> notes;
};

// The two notes that a refused USB port gets in the unaltered tree. The group note comes first and
// the seat rule note second, and the rows below vary one or the other.
const DoctorNote kJoinDialout{MessageId::PortGroupHint, {"dialout"}};
const DoctorNote kNoSeatRule{MessageId::PortSeatRuleMissing, {}};

// For a refused port the first note depends on the node and the user. A mode without group access,
// or the group root, gives PortOwnerOnly. A group already in this login gives PortGroupNoHelp, one
// that is just in /etc/group or is the primary group gives PortGroupLogInAgain, and otherwise the
// advice is to join. A note on the seat rule follows for USB adapters, but not for the built-in
// ttyS0.
const CauseCase kCauses[] = {
    {"opens", [](FakeDeviceTree&) {}, status(PortProblem::None), {}},
    {"held by another program",
     [](FakeDeviceTree& t) { t.addProcess(1234, "minicom", {kDevice}); },
     status(PortProblem::Busy),
     {{MessageId::PortHeldBy, {"minicom", "1234"}}}},
    {"held, and tried through its stable link",
     [](FakeDeviceTree& t) { t.addProcess(77, "picocom", {kDevice}); },
     status(PortProblem::Busy, kByIdLink),
     {{MessageId::PortHeldBy, {"picocom", "77"}}}},
    {"held only by this program itself",
     [](FakeDeviceTree& t) { t.addProcess(4242, "qm310", {kDevice}); },
     status(PortProblem::Busy),
     {}},
    {"two programs hold it",
     [](FakeDeviceTree& t) {
         // The process with the higher number is added first, yet screen with number 20 is
         // expected ahead of cat with 300. The other file that screen has open must not hide the
         // port or add a note.
         t.addProcess(300, "cat", {kDevice});
         t.addProcess(20, "screen", {"/dev/pts/1", kDevice});
     },
     status(PortProblem::Busy),
     {{MessageId::PortHeldBy, {"screen", "20"}}, {MessageId::PortHeldBy, {"cat", "300"}}}},
    {"not in the group",
     [](FakeDeviceTree&) {},
     status(PortProblem::PermissionDenied),
     {kJoinDialout, kNoSeatRule}},
    {"in /etc/group, not yet in this login",
     [](FakeDeviceTree& t) { t.addFile("/etc/group", "dialout:x:20:bob,alice\nalice:x:1000:\n"); },
     status(PortProblem::PermissionDenied),
     {{MessageId::PortGroupLogInAgain, {"dialout"}}, kNoSeatRule}},
    {"the device's group is the user's primary group",
     [](FakeDeviceTree& t) { t.user().primaryGroupId = kDialout; },
     status(PortProblem::PermissionDenied),
     {{MessageId::PortGroupLogInAgain, {"dialout"}}, kNoSeatRule}},
    {"in the group in this login, kept out all the same",
     [](FakeDeviceTree& t) { t.user().loginGroupIds.push_back(kDialout); },
     status(PortProblem::PermissionDenied),
     {{MessageId::PortGroupNoHelp, {"dialout", "0660"}}, kNoSeatRule}},
    {"only its owner may open it",
     [](FakeDeviceTree& t) {
         // Mode 0600 gives the group nothing, so joining dialout would not help. The note shows
         // the mode in octal with its leading zero.
         t.addNode(kDevice, NodeFacts{kDialout, 0600, false});
     },
     status(PortProblem::PermissionDenied),
     {{MessageId::PortOwnerOnly, {"0600"}}, kNoSeatRule}},
    {"owned by the group root, which is no group to join",
     [](FakeDeviceTree& t) {
         // The mode does let the group in here, but the group id is 0, and the advice must not be
         // to join root.
         t.addNode(kDevice, NodeFacts{0, 0660, false});
     },
     status(PortProblem::PermissionDenied),
     {{MessageId::PortOwnerOnly, {"0660"}}, kNoSeatRule}},
    {"the seat rule is installed, yet this login has no access",
     [](FakeDeviceTree& t) { t.addFile(kOurRule, kSeatAndModemRule); },
     status(PortProblem::PermissionDenied),
     {kJoinDialout, {MessageId::PortSeatRuleInstalled, {kOurRule}}}},
    {"a seat rule of the user's own comes after the seat rules and does nothing",
     [](FakeDeviceTree& t) { t.addFile("/etc/udev/rules.d/99-cable.rules", kSeatAndModemRule); },
     status(PortProblem::PermissionDenied),
     {kJoinDialout, {MessageId::PortSeatRuleTooLate, {"/etc/udev/rules.d/99-cable.rules"}}}},
    {"the seat rule is switched off in /etc",
     [](FakeDeviceTree& t) {
         // The rule file stays in place, so it is the link of the same name in /etc that takes it
         // out of effect. Without this line the row would merely repeat the case with no rule.
         t.addFile(kOurRule, kSeatAndModemRule);
         t.addLink("/etc/udev/rules.d/70-qm310-cable.rules", "/dev/null");
     },
     status(PortProblem::PermissionDenied),
     {kJoinDialout, kNoSeatRule}},
    {"the node cannot be looked at: the port layer's group",
     [](FakeDeviceTree& t) { t.removeNode(kDevice); },
     status(PortProblem::PermissionDenied),
     {kJoinDialout, kNoSeatRule}},
    {"a built-in port has no adapter to speak of",
     [](FakeDeviceTree& t) { t.addPlainSerialPort("ttyS0", kDialout, 0660, false); },
     status(PortProblem::PermissionDenied, "/dev/ttyS0"),
     {kJoinDialout}},
    {"brltty's rule claims the chip and brltty holds the port",
     [](FakeDeviceTree& t) {
         // Two findings at once: the process that holds the port comes first, then the rule that
         // explains why it does. The second note carries the path of the rules file and the ids of
         // the chip.
         t.addFile(kBrlttyRule, kBrlttyRules);
         t.addProcess(612, "brltty", {kDevice});
     },
     status(PortProblem::Busy),
     {{MessageId::PortHeldBy, {"brltty", "612"}},
      {MessageId::PortBrlttyClaims, {kBrlttyRule, "1a86:7523"}}}},
    {"brltty's rule names another chip",
     [](FakeDeviceTree& t) {
         // The vendor is the same and the product is 5523 instead of 7523, so a match on the
         // vendor alone would wrongly add a note.
         t.addFile(kBrlttyRule, "ENV{PRODUCT}==\"1a86/5523/*\", GOTO=\"brltty_usb_run\"\n");
     },
     status(PortProblem::Missing),
     {}},
    {"ModemManager probes it: no rule keeps it off",
     [](FakeDeviceTree& t) { t.addProcess(880, "ModemManager", {kDevice}); },
     status(PortProblem::Busy),
     {{MessageId::PortHeldBy, {"ModemManager", "880"}},
      {MessageId::PortModemManager, {"1a86:7523"}}}},
    {"ModemManager runs, but the rule keeps it off",
     [](FakeDeviceTree& t) {
         // The process runs without holding the port. What silences the note is
         // ID_MM_DEVICE_IGNORE in the rule added next, as the problem is one for which the doctor
         // does look further.
         t.addProcess(880, "ModemManager", {});
         t.addFile(kOurRule, kSeatAndModemRule);
     },
     status(PortProblem::Other),
     {}},
    {"ModemManager does not matter to a port that opens",
     [](FakeDeviceTree& t) { t.addProcess(880, "ModemManager", {}); },
     status(PortProblem::None),
     {}},
    {"a device that is gone",
     [](FakeDeviceTree&) {},
     status(PortProblem::Missing, "/dev/ttyUSB7"),
     {}},
};

TEST(PortDoctor, NamesEachCauseAndItsFix) {
    for (const CauseCase& c : kCauses) {
        SCOPED_TRACE(c.name);
        // Each row gets its own tree, so processes, files and links added by one cannot reach the
        // next.
        FakeDeviceTree tree = cableTree();
        c.arrange(tree);
        const PortDiagnosis diagnosis = diagnosePort(tree, c.status);
        EXPECT_EQ(diagnosis.notes, c.notes);
        for (const DoctorNote& note : diagnosis.notes) {
            // A placeholder without an argument stays in the text as it is, so a percent sign left
            // over shows that a note has fewer arguments than its message needs. Both languages
            // are tried because each has a text of its own.
            for (i18n::Language mode : {i18n::Language::Chinese, i18n::Language::English}) {
                EXPECT_EQ(noteText(note, mode).find('%'), std::string::npos)
                    << noteText(note, mode);
            }
        }
    }
}

// A network share that no longer answers: a look at anything on it would never return.
class TreeWithAStuckShare : public FakeDeviceTree {
  public:
    static constexpr char kShare[] = "/mnt/share";

    // Lets the base class resolve the path first and then looks at where it led, so a link that
    // ends on the share is noticed as well as a direct path. It records a failure and still
    // returns the target, so the test runs on to its comparison where a real look would hang.
    std::optional<std::string> resolve(const std::string& path) const override {
        const std::optional<std::string> target = FakeDeviceTree::resolve(path);
        if (target && target->starts_with(kShare)) {
            ADD_FAILURE() << "looked at " << *target << " on the share, by way of " << path;
        }
        return target;
    }
};

// The doctor has to go through the open files of other processes to find the holder. It may
// compare what they point to, but must not resolve those targets, since one of them may be on a
// share that does not answer.
TEST(PortDoctor, FindsWhoHoldsThePortWithoutLookingAtWhatOthersHoldOpen) {
    TreeWithAStuckShare tree;
    tree.addUsbDevice(kUsbPath, "1a86", "7523");
    tree.addSerialPort("ttyUSB0", kUsbPath, kDialout, 0660, true);
    tree.addFile("/mnt/share/notes.txt", "");
    // The editor has the file on the share open and comes before minicom by number, so its open
    // files are there to be passed over on the way to the holder.
    tree.addProcess(50, "editor", {"/mnt/share/notes.txt"});
    tree.addProcess(60, "minicom", {kDevice});
    EXPECT_EQ(diagnosePort(tree, status(PortProblem::Busy)).notes,
              (std::vector<DoctorNote>{{MessageId::PortHeldBy, {"minicom", "60"}}}));
}

TEST(PortDoctor, TellsTheAdapterBehindAPort) {
    FakeDeviceTree tree = cableTree();
    tree.addUsbDevice("/sys/devices/pci0000:00/0000:00:14.0/usb1/1-4", "2341", "0043");
    tree.addSerialPort("ttyACM0", "/sys/devices/pci0000:00/0000:00:14.0/usb1/1-4", kDialout, 0660,
                       true);
    tree.addPlainSerialPort("ttyS0", kDialout, 0660, true);
    // An empty note means that no adapter is expected, as for a built-in port, a pseudo terminal
    // and an empty name.
    struct AdapterCase {
        std::string device;
        std::optional<DoctorNote> note;
    };
    // The link and the node must lead to the same adapter. An id that the chip table does not
    // know, 2341:0043, still counts as an adapter, but its note carries the id without a family.
    const AdapterCase cases[] = {
        {kDevice, DoctorNote{MessageId::PortUsbAdapter, {"1a86:7523", "CH340"}}},
        {kByIdLink, DoctorNote{MessageId::PortUsbAdapter, {"1a86:7523", "CH340"}}},
        {"/dev/ttyACM0", DoctorNote{MessageId::PortUsbAdapterUnknown, {"2341:0043"}}},
        {"/dev/ttyS0", std::nullopt},
        {"/dev/pts/4", std::nullopt},
        {"", std::nullopt},
    };
    for (const AdapterCase& c : cases) {
        SCOPED_TRACE(c.device);
        const std::optional<UsbAdapter> adapter = adapterOf(tree, c.device);
        // This has to stop the test on a mismatch, because the comparison below reads c.note
        // whenever an adapter was found.
        ASSERT_EQ(adapter.has_value(), c.note.has_value());
        if (adapter) {
            EXPECT_EQ(adapterNote(*adapter), *c.note);
        }
    }
    // Reading the adapter without a check is fine here, as the first row of the table has already
    // established that kDevice has one.
    EXPECT_EQ(noteText(adapterNote(*adapterOf(tree, kDevice)), i18n::Language::English),
              "USB 1a86:7523, CH340");
    EXPECT_EQ(noteText(adapterNote(*adapterOf(tree, kDevice)), i18n::Language::Chinese),
              "USB 1a86:7523，CH340");
}

TEST(PortDoctor, FindsAdaptersThatHaveNoSerialPort) {
    FakeDeviceTree tree;
    // A CH340 whose port brltty took, a PL2303 that no driver took, a mouse, and a cable that
    // works.
    tree.addUsbDevice("/sys/devices/pci0000:00/usb1/1-1", "1a86", "7523");
    tree.addUsbDevice("/sys/devices/pci0000:00/usb1/1-3", "067b", "23a3");
    tree.addUsbDevice("/sys/devices/pci0000:00/usb1/1-5", "046d", "c52b");
    tree.addUsbDevice("/sys/devices/pci0000:00/usb1/1-6", "10c4", "ea60");
    // Just the 10c4 adapter gets a port. The others stay bare USB devices, which is what puts the
    // two cables among them on the list.
    tree.addSerialPort("ttyUSB0", "/sys/devices/pci0000:00/usb1/1-6", kDialout, 0660, true);
    tree.addFile(kBrlttyRule, kBrlttyRules);

    // Each adapter's note is followed by its reason. The first is claimed by brltty's rule, and
    // the second, which no such rule names, gets PortNoDriver. The order is that of the USB paths,
    // 1-1 before 1-3, and neither the mouse nor the working cable adds a note.
    EXPECT_EQ(adaptersWithoutPort(tree),
              (std::vector<DoctorNote>{
                  {MessageId::PortAdapterWithoutPort, {"1a86:7523", "CH340"}},
                  {MessageId::PortBrlttyClaims, {kBrlttyRule, "1a86:7523"}},
                  {MessageId::PortAdapterWithoutPort, {"067b:23a3", "PL2303GC"}},
                  {MessageId::PortNoDriver, {}},
              }));

    const std::vector<CableDevice> cables = cableDevices(tree);
    // The indexes below rely on this count. With the mouse left out, the cable at 1-6 is the third
    // entry.
    ASSERT_EQ(cables.size(), 3u) << "the mouse is no cable";
    EXPECT_EQ(cables[0].adapter.id, (UsbId{"1a86", "7523"}));
    EXPECT_TRUE(cables[0].ports.empty());
    EXPECT_EQ(cables[2].adapter.id, (UsbId{"10c4", "ea60"}));
    EXPECT_EQ(cables[2].ports, std::vector<std::string>{kDevice});
}

// Every USB device lies below a hub, the root hub at least, and a hub has ids of its own: the
// port is the adapter's, never also the hubs' above it.
TEST(PortDoctor, APortBelongsToItsAdapterNotToTheHubsAboveIt) {
    FakeDeviceTree tree;
    // The folders are nested like real hubs: the root hub, a hub at 1-7 and the adapters below it.
    // The path of each port therefore begins with the paths of both hubs, and a search for ports
    // below a device has to give them to the nearest one.
    tree.addUsbDevice("/sys/devices/pci0000:00/usb1", "1d6b", "0002");
    tree.addUsbDevice("/sys/devices/pci0000:00/usb1/1-7", "05e3", "0608");
    tree.addUsbDevice("/sys/devices/pci0000:00/usb1/1-7/1-7.1", "0403", "6001");
    tree.addSerialPort("ttyUSB1", "/sys/devices/pci0000:00/usb1/1-7/1-7.1", kDialout, 0660, true);
    tree.addUsbDevice("/sys/devices/pci0000:00/usb1/1-7/1-7.2", "10c4", "ea60");
    // The second adapter has the lower port number, so pairing adapters and ports by their sorted
    // order would swap them.
    tree.addSerialPort("ttyUSB0", "/sys/devices/pci0000:00/usb1/1-7/1-7.2", kDialout, 0660, true);

    const std::vector<CableDevice> cables = cableDevices(tree);
    ASSERT_EQ(cables.size(), 2u) << "the hubs are no cables";
    EXPECT_EQ(cables[0].adapter.id, (UsbId{"0403", "6001"}));
    EXPECT_EQ(cables[0].ports, std::vector<std::string>{"/dev/ttyUSB1"});
    EXPECT_EQ(cables[1].adapter.id, (UsbId{"10c4", "ea60"}));
    EXPECT_EQ(cables[1].ports, std::vector<std::string>{kDevice});
    // A hub has no port of its own after the split, and must not be reported as an adapter that
    // lacks one.
    EXPECT_TRUE(adaptersWithoutPort(tree).empty());
}

using Check = std::pair<CheckState, MessageId>;

// Reduces a check list to the state and message of each line, in order. Arguments and details are
// dropped, so tests that care about them look at the checks themselves.
std::vector<Check> shapeOf(const std::vector<DoctorCheck>& checks) {
    std::vector<Check> shape;
    for (const DoctorCheck& check : checks) {
        shape.emplace_back(check.state, check.note.id);
    }
    return shape;
}

TEST(PortDoctor, ChecksACableThatWorks) {
    FakeDeviceTree tree = cableTree();
    tree.addFile(kOurRule, kSeatAndModemRule);
    // With ModemManager running, the fourth check has to come from the rule. If it did not run,
    // the result would be DoctorModemManagerOff and the rule's ignore flag would go untested.
    tree.addProcess(880, "ModemManager", {});
    // An empty list makes at() throw, which ends the test as a failure instead of reading past the
    // end.
    const CableDevice cable = cableDevices(tree).at(0);
    // The list holds one status for the cable's one port.
    const std::vector<DoctorCheck> checks = checkCable(tree, cable, {status(PortProblem::None)});
    // The order of the list is fixed: the port, whether it opens, the seat rule, ModemManager and
    // brltty.
    EXPECT_EQ(shapeOf(checks), (std::vector<Check>{
                                   {CheckState::Ok, MessageId::DoctorSerialPort},
                                   {CheckState::Ok, MessageId::DoctorOpens},
                                   {CheckState::Ok, MessageId::DoctorSeatRule},
                                   {CheckState::Ok, MessageId::DoctorModemManagerIgnores},
                                   {CheckState::Ok, MessageId::DoctorNoBrltty},
                               }));
    EXPECT_EQ(checks[0].note.args, std::vector<std::string>{kDevice});
    EXPECT_EQ(checks[2].note.args, std::vector<std::string>{kOurRule});
}

TEST(PortDoctor, ChecksACableThatDoesNotOpen) {
    constexpr char kLateRule[] = "/etc/udev/rules.d/99-cable.rules";
    // Holds what differs between the refused cables: the seat rule line with its arguments, and
    // the ModemManager line. The other three lines are the same for both rows.
    struct RefusedCase {
        const char* name;
        std::function<void(FakeDeviceTree&)> arrange;
        MessageId seatCheck;
        std::vector<std::string> seatArgs;
        Check modemManagerCheck;
    };
    // The first row runs ModemManager with no rule to keep it off, hence the warning. The second
    // does not run it at all, so that check is fine whatever the rule says.
    const RefusedCase cases[] = {
        {"no seat rule, and ModemManager runs",
         [](FakeDeviceTree& t) { t.addProcess(880, "ModemManager", {}); },
         MessageId::PortSeatRuleMissing,
         {},
         {CheckState::Warning, MessageId::PortModemManager}},
        {"a seat rule that comes after the seat rules",
         [&](FakeDeviceTree& t) { t.addFile(kLateRule, kSeatAndModemRule); },
         MessageId::PortSeatRuleTooLate,
         {kLateRule},
         {CheckState::Ok, MessageId::DoctorModemManagerOff}},
    };
    for (const RefusedCase& c : cases) {
        SCOPED_TRACE(c.name);
        FakeDeviceTree tree = cableTree();
        c.arrange(tree);
        const CableDevice cable = cableDevices(tree).at(0);
        const std::vector<DoctorCheck> checks =
            checkCable(tree, cable, {status(PortProblem::PermissionDenied)});
        // Only the refusal itself counts as failed. The seat rule is one of several ways to gain
        // access, so its absence or late place is a warning.
        EXPECT_EQ(shapeOf(checks), (std::vector<Check>{
                                       {CheckState::Ok, MessageId::DoctorSerialPort},
                                       {CheckState::Failed, MessageId::PortNoPermission},
                                       {CheckState::Warning, c.seatCheck},
                                       c.modemManagerCheck,
                                       {CheckState::Ok, MessageId::DoctorNoBrltty},
                                   }));
        // For the same refusal diagnosePort gives two notes, while the details here keep just the
        // one about the group.
        EXPECT_EQ(checks[1].details, std::vector<DoctorNote>{kJoinDialout})
            << "the seat rule has a check of its own";
        EXPECT_EQ(checks.at(2).note.args, c.seatArgs);
    }
}

TEST(PortDoctor, ChecksACableWhosePortBrlttyTook) {
    FakeDeviceTree tree;
    tree.addUsbDevice(kUsbPath, "1a86", "7523");
    tree.addFile(kBrlttyRule, kBrlttyRules);
    const CableDevice cable = cableDevices(tree).at(0);
    // No status is passed because the cable has no port to try. The list then has four lines, as
    // the one on opening is left out.
    const std::vector<DoctorCheck> checks = checkCable(tree, cable, {});
    // A missing port makes the claim by brltty a failure and not a warning, since it accounts for
    // the port not being there.
    EXPECT_EQ(shapeOf(checks), (std::vector<Check>{
                                   {CheckState::Failed, MessageId::DoctorNoSerialPort},
                                   {CheckState::Warning, MessageId::PortSeatRuleMissing},
                                   {CheckState::Ok, MessageId::DoctorModemManagerOff},
                                   {CheckState::Failed, MessageId::PortBrlttyClaims},
                               }));
    EXPECT_TRUE(checks[0].details.empty()) << "brltty's check says why";
}

TEST(PortDoctor, OtherRefusalsCarryThePortLayersReason) {
    PortStatus other = status(PortProblem::Other);
    // The helper leaves the detail empty, so the port layer's text is set here. It ends up as the
    // argument of the message.
    other.detail = "Input/output error";
    EXPECT_EQ(noteText(*problemNote(other), i18n::Language::English),
              "The port could not be opened: Input/output error");
    EXPECT_EQ(noteText(*problemNote(status(PortProblem::Busy)), i18n::Language::English),
              "Another program is using the port");
    // A port that opens has no problem note, so callers must check the result before they read it,
    // unless they know that the problem is not None.
    EXPECT_FALSE(problemNote(status(PortProblem::None)));
}

TEST(MessageFill, FillsEachPlaceholderOnceFromRunTimeValues) {
    // The second argument looks like a placeholder itself, which shows that inserted text is not
    // scanned again: "%2 and %1" gives "%1 and dialout", not dialout twice.
    const std::vector<std::string> args{"dialout", "%1"};
    // A percent sign counts only with the number of an argument after it. There is no escape, so
    // in "%%1" the first sign stays and the rest is filled, giving "%dialout". A number beyond the
    // arguments, as in "%3 stays", is left in place.
    const std::pair<const char*, const char*> cases[] = {
        {"usermod -aG %1 $USER, then %1", "usermod -aG dialout $USER, then dialout"},
        {"%2 and %1", "%1 and dialout"},
        {"%3 stays", "%3 stays"},
        {"100% sure, %", "100% sure, %"},
        {"%%1", "%dialout"},
        {"", ""},
    };
    for (const auto& [text, filled] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(i18n::fillText(text, args), filled);
    }
}

}  // namespace
}  // namespace qm310::ports
