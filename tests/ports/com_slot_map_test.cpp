// Which device each COM slot gets from the user's port map and the system's port list.
#include <gtest/gtest.h>

#include <map>

#include "ports/com_slot_map.h"

namespace qm310::ports {
namespace {

using Expected = std::map<int, std::pair<std::string, SlotSource>>;

// One row of the table: the user's map entries and the system's port list go in, and slots says
// which device and source should come out. The third string of a map entry is the device that its
// path resolves to, and the flag of a system port is true for the USB ones.
struct MapCase {
    const char* name;
    std::vector<PortMapEntry> entries;
    std::vector<SystemPort> ports;
    Expected slots;  // every slot not listed has no device
};

constexpr SlotSource kMap = SlotSource::PortMap;
constexpr SlotSource kSys = SlotSource::System;

// Mapped entries take their slots first, and the listed ports then fill the free slots from COM1
// up, the flagged ones ahead of the rest and each group in natural order. In the
// UsbFirstThenNaturalOrder row this gives ttyACM0, ttyUSB2, ttyUSB10, then ttyS2 and ttyS10, for
// slots 1 to 5. A listed port that equals a mapped device, or the target of a mapped link, takes
// no second slot.
const MapCase kMapCases[] = {
    {"NothingAnywhere", {}, {}, {}},
    {"SystemPortsFillFromCom1",
     {},
     {{"/dev/ttyS0", false}, {"/dev/ttyUSB0", true}},
     {{1, {"/dev/ttyUSB0", kSys}}, {2, {"/dev/ttyS0", kSys}}}},
    {"UsbFirstThenNaturalOrder",
     {},
     {{"/dev/ttyS10", false},
      {"/dev/ttyS2", false},
      {"/dev/ttyUSB10", true},
      {"/dev/ttyACM0", true},
      {"/dev/ttyUSB2", true}},
     {{1, {"/dev/ttyACM0", kSys}},
      {2, {"/dev/ttyUSB2", kSys}},
      {3, {"/dev/ttyUSB10", kSys}},
      {4, {"/dev/ttyS2", kSys}},
      {5, {"/dev/ttyS10", kSys}}}},
    {"MapEntryKeepsItsSlotAndOthersFillAroundIt",
     {{1, "/dev/pts/4", ""}},
     {{"/dev/ttyUSB0", true}, {"/dev/ttyUSB1", true}},
     {{1, {"/dev/pts/4", kMap}}, {2, {"/dev/ttyUSB0", kSys}}, {3, {"/dev/ttyUSB1", kSys}}}},
    {"MappedDeviceIsNotListedAgain",
     {{3, "/dev/ttyUSB0", ""}},
     {{"/dev/ttyUSB0", true}, {"/dev/ttyS0", false}},
     {{1, {"/dev/ttyS0", kSys}}, {3, {"/dev/ttyUSB0", kMap}}}},
    {"MappedLinkHidesTheDeviceItResolvesTo",
     {{2, "/dev/serial/by-id/usb-cable", "/dev/ttyUSB0"}},
     {{"/dev/ttyUSB0", true}},
     {{2, {"/dev/serial/by-id/usb-cable", kMap}}}},
    {"UnpluggedMapEntryStaysMapped",
     {{20, "/dev/serial/by-id/gone", ""}},
     {{"/dev/ttyS0", false}},
     {{1, {"/dev/ttyS0", kSys}}, {20, {"/dev/serial/by-id/gone", kMap}}}},
    {"EntriesOutsideTheSlotsOrEmptyAreIgnored",
     {{0, "/dev/ttyUSB5", ""}, {21, "/dev/ttyUSB6", ""}, {4, "", ""}},
     {{"/dev/ttyUSB5", true}},
     {{1, {"/dev/ttyUSB5", kSys}}}},
    {"PortListedTwiceTakesOneSlot",
     {},
     {{"/dev/ttyUSB0", true}, {"/dev/ttyUSB0", true}},
     {{1, {"/dev/ttyUSB0", kSys}}}},
};

TEST(ComSlotMap, AssignsMappedAndListedPorts) {
    for (const MapCase& c : kMapCases) {
        SCOPED_TRACE(c.name);
        const ComSlotMap map = buildComSlotMap(c.entries, c.ports);
        // Visiting the whole range, and not just the slots that the row lists, makes a device that
        // turns up in an unexpected slot fail too.
        for (int slot = kFirstSlot; slot <= kLastSlot; ++slot) {
            SCOPED_TRACE(slot);
            const auto expected = c.slots.find(slot);
            if (expected == c.slots.end()) {
                EXPECT_FALSE(map.hasDevice(slot));
                EXPECT_EQ(map.source(slot), SlotSource::None);
            } else {
                EXPECT_EQ(map.device(slot), expected->second.first);
                EXPECT_EQ(map.source(slot), expected->second.second);
            }
        }
    }
}

TEST(ComSlotMap, PortsBeyondTheLastSlotAreLeftOut) {
    std::vector<SystemPort> ports;
    // Twenty-five ports meet nineteen free slots, as the map entry holds slot 5. ttyS0 to ttyS3
    // take slots 1 to 4, ttyS4 moves on to slot 6, and ttyS18 lands in slot 20, so ttyS19 to
    // ttyS24 get none.
    for (int i = 0; i < 25; ++i) {
        ports.push_back({"/dev/ttyS" + std::to_string(i), false});
    }
    const ComSlotMap map = buildComSlotMap({{5, "/dev/pts/1", ""}}, ports);
    EXPECT_EQ(map.device(4), "/dev/ttyS3");
    EXPECT_EQ(map.device(5), "/dev/pts/1");
    EXPECT_EQ(map.device(6), "/dev/ttyS4");
    EXPECT_EQ(map.device(20), "/dev/ttyS18");
    // A slot number above the range reads as an empty device name.
    EXPECT_EQ(map.device(21), "");
}

TEST(ComSlotMap, OrderDoesNotDependOnHowTheSystemListsThePorts) {
    const std::vector<SystemPort> forward{
        {"/dev/ttyS1", false}, {"/dev/ttyUSB1", true}, {"/dev/ttyUSB0", true}};
    // The same three ports in reverse, so a result that leaned on the input order would differ
    // between the two maps.
    const std::vector<SystemPort> backward(forward.rbegin(), forward.rend());
    const ComSlotMap a = buildComSlotMap({}, forward);
    const ComSlotMap b = buildComSlotMap({}, backward);
    for (int slot = kFirstSlot; slot <= kLastSlot; ++slot) {
        EXPECT_EQ(a.device(slot), b.device(slot)) << slot;
    }
}

TEST(ComSlotMap, WindowsSlotsAreTheirOwnNames) {
    const ComSlotMap map = windowsComSlotMap();
    EXPECT_EQ(map.device(1), "COM1");
    EXPECT_EQ(map.device(20), "COM20");
    EXPECT_EQ(map.source(7), SlotSource::Windows);
    // Slot 0 lies below the range, so no COM0 is made up for it.
    EXPECT_EQ(map.device(0), "");
}

TEST(ComSlotMap, SlotNames) {
    EXPECT_EQ(slotName(7), "COM7");
    // The prefix is taken in either case, but the number must be 1 to 20 with no leading zero and
    // nothing after it. COM07 is refused although 7 is a slot, so a slot has one spelling of its
    // number.
    const std::pair<const char*, std::optional<int>> names[] = {
        {"COM1", 1},
        {"com20", 20},
        {"Com7", 7},
        {"COM0", std::nullopt},
        {"COM21", std::nullopt},
        {"COM07", std::nullopt},
        {"COM", std::nullopt},
        {"COM1x", std::nullopt},
        {"/dev/ttyUSB0", std::nullopt},
        {"COM100", std::nullopt},
        {"LPT1", std::nullopt},
        {"COM-1", std::nullopt},
    };
    for (const auto& [name, slot] : names) {
        EXPECT_EQ(parseSlotName(name), slot) << name;
    }
}

TEST(ComSlotMap, NaturalOrder) {
    // Runs of digits compare by value, 2 before 10, where a plain text comparison would put ttyS10
    // first.
    EXPECT_TRUE(naturalLess("ttyS2", "ttyS10"));
    EXPECT_FALSE(naturalLess("ttyS10", "ttyS2"));
    EXPECT_TRUE(naturalLess("ttyACM0", "ttyS0"));
    EXPECT_TRUE(naturalLess("ttyS", "ttyS0"));
    // Equal names must give false, because sorting needs a strict order.
    EXPECT_FALSE(naturalLess("ttyS1", "ttyS1"));
    // Equal numbers written differently still order one way only.
    EXPECT_NE(naturalLess("ttyS01", "ttyS1"), naturalLess("ttyS1", "ttyS01"));
}

}  // namespace
}  // namespace qm310::ports
