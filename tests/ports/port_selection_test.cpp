// The port dialog's start-up probe and its option clicks, as a table of present ports, saved
// port numbers and what the dialog and the link end up with.
#include <gtest/gtest.h>

#include <set>

#include "ports/port_selection.h"

namespace qm310::ports {
namespace {

struct LoadCase {
    const char* name;
    std::set<int> present;  // the slots that open
    int saved;              // from the parameter file
    std::optional<int> selected;
    std::optional<int> opened;
    int portNumber;
};

const LoadCase kLoadCases[] = {
    {"SavedPortPresentIsSelectedAndOpened", {1, 3}, 3, 3, 3, 3},
    {"OnlyPortPresentIsOpenedNotSelected", {4}, 2, std::nullopt, 4, 4},
    {"NoPortPresentKeepsTheSavedNumber", {}, 7, std::nullopt, std::nullopt, 7},
    {"NoPortAndNoneSaved", {}, 0, std::nullopt, std::nullopt, 0},
    {"TwoPresentSavedAbsentOpensNothing", {2, 20}, 5, std::nullopt, std::nullopt, 5},
    {"NoneSavedWithOnePort", {6}, 0, std::nullopt, 6, 6},
    {"NoneSavedWithTwoPorts", {6, 9}, 0, std::nullopt, std::nullopt, 0},
    {"SavedAboveTheSlotsCountsAsNone", {6, 9}, 25, std::nullopt, std::nullopt, 0},
    {"SavedAboveTheSlotsWithOnePort", {20}, 25, std::nullopt, 20, 20},
    {"NegativeSavedCountsAsNone", {1, 2}, -1, std::nullopt, std::nullopt, 0},
    {"SavedPortAmongMany", {1, 2, 3, 19, 20}, 20, 20, 20, 20},
    {"SavedPortTheOnlyOne", {5}, 5, 5, 5, 5},
};

std::set<int> allSlots() {
    std::set<int> slots;
    for (int slot = kFirstSlot; slot <= kLastSlot; ++slot) {
        slots.insert(slot);
    }
    return slots;
}

TEST(PortSelection, DialogLoad) {
    std::vector<LoadCase> cases(std::begin(kLoadCases), std::end(kLoadCases));
    cases.push_back({"EveryPortPresentSavedFirst", allSlots(), 1, 1, 1, 1});
    for (const LoadCase& c : cases) {
        SCOPED_TRACE(c.name);
        const PortSelection selection =
            PortSelection::load(c.saved, [&](int slot) { return c.present.count(slot) > 0; });
        const std::vector<int> enabled = selection.enabledSlots();
        EXPECT_EQ(std::set<int>(enabled.begin(), enabled.end()), c.present);
        for (int slot = kFirstSlot; slot <= kLastSlot; ++slot) {
            EXPECT_EQ(selection.isEnabled(slot), c.present.count(slot) > 0) << slot;
        }
        EXPECT_EQ(selection.availableCount(), static_cast<int>(c.present.size()));
        EXPECT_EQ(selection.selectedSlot(), c.selected);
        EXPECT_EQ(selection.portToOpen(), c.opened);
        EXPECT_EQ(selection.portNumber(), c.portNumber);
    }
}

TEST(PortSelection, ProbesEverySlotOnceInOrder) {
    std::vector<int> probed;
    PortSelection::load(3, [&](int slot) {
        probed.push_back(slot);
        return slot == 3;
    });
    std::vector<int> expected;
    for (int slot = kFirstSlot; slot <= kLastSlot; ++slot) {
        expected.push_back(slot);
    }
    EXPECT_EQ(probed, expected);
}

TEST(PortSelection, ClickAfterLoadSwitchesThePort) {
    // COM2 and COM20 present, 5 saved: nothing is open until the user picks COM20.
    PortSelection selection =
        PortSelection::load(5, [](int slot) { return slot == 2 || slot == 20; });
    ASSERT_EQ(selection.portToOpen(), std::nullopt);
    EXPECT_EQ(selection.click(20), 20);
    EXPECT_EQ(selection.selectedSlot(), 20);
    EXPECT_EQ(selection.portToOpen(), 20);
    EXPECT_EQ(selection.portNumber(), 20);
    // The probe's result stays as it was.
    EXPECT_EQ(selection.enabledSlots(), (std::vector<int>{2, 20}));
}

TEST(PortSelection, ClickKeepsTheNewNumberEvenWhenThePortWillNotOpen) {
    PortSelection selection = PortSelection::load(0, [](int slot) { return slot == 4; });
    ASSERT_EQ(selection.portNumber(), 4);
    // COM9 was not present at load; the caller's open fails and the link stays closed, but the
    // number is the one the parameter file gets.
    EXPECT_EQ(selection.click(9), 9);
    EXPECT_EQ(selection.portNumber(), 9);
    EXPECT_EQ(selection.selectedSlot(), 9);
}

TEST(PortSelection, ClickOutsideTheSlotsChangesNothing) {
    PortSelection selection = PortSelection::load(3, [](int slot) { return slot == 3; });
    for (const int slot : {0, 21, -1}) {
        EXPECT_EQ(selection.click(slot), std::nullopt) << slot;
        EXPECT_EQ(selection.selectedSlot(), 3);
        EXPECT_EQ(selection.portNumber(), 3);
        EXPECT_EQ(selection.portToOpen(), 3);
    }
}

}  // namespace
}  // namespace qm310::ports
