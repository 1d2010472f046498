// The service mode: the gesture on the three labels of the optional-functions dialog with its
// five-second window and latch, the double press of the leaving button with its rounded first
// press, and what each does to the flag and the calibration sliders.
#include <QSignalSpy>
#include <QSlider>

#include "ui/dialogs/dialog_harness.h"

namespace qm310::ui::test {
namespace {

using Label = ServiceMode::GestureLabel;

// Rounding halves up would give 11 for 10.5 and -1 for -1.5. The value is not wrapped at midnight
// either: 86399.5 gives 86400, not 0.
TEST(WholeSecond, HalvesGoToTheEvenSecond) {
    const std::pair<double, int> cases[] = {{10.4, 10},       {10.5, 10},  {10.6, 11},
                                            {11.5, 12},       {11.49, 11}, {0.5, 0},
                                            {86399.5, 86400}, {-0.5, 0},   {-1.5, -2}};
    for (const auto& [seconds, whole] : cases) {
        EXPECT_EQ(wholeSecond(seconds), whole) << seconds;
    }
}

struct Click {
    // Seconds on the test clock, as a time of day that may run on past 86400.
    double time;
    Label label;
};

struct GestureCase {
    const char* name;
    std::vector<Click> clicks;
    bool unlocks;
};

// Gives GoogleTest a readable parameter in place of the raw bytes of the struct.
void PrintTo(const GestureCase& c, std::ostream* out) {
    *out << c.name;
}

class GestureTest : public OptionalDialogsTest,
                    public ::testing::WithParamInterface<GestureCase> {};

TEST_P(GestureTest, ThreeLabelsWithinFiveSeconds) {
    createDialogs();
    // A spy records only what is emitted after its construction, so it has to exist before the
    // first click.
    QSignalSpy unlocked(&service, &ServiceMode::unlocked);
    for (const Click& click : GetParam().clicks) {
        clickAt(click.time, gestureLabel(click.label));
    }
    // The signal comes once for a whole gesture, not once per click, and the flag, the latch and
    // both sliders must agree with it.
    EXPECT_EQ(unlocked.count(), GetParam().unlocks ? 1 : 0);
    EXPECT_EQ(service.flag(), GetParam().unlocks ? 1 : 0);
    EXPECT_EQ(service.latch(), GetParam().unlocks);
    EXPECT_EQ(serviceCalibration->highPowerSlider->isEnabled(), GetParam().unlocks);
    EXPECT_EQ(serviceCalibration->lowPowerSlider->isEnabled(), GetParam().unlocks);
}

// The limit is measured from the rounded start. Spread over seven seconds, the click at 107 is 7 s
// after 100 and too late. A first click at 101.5 starts the window at 102, so 107.0 is exactly 5 s
// in and still counts; a start at 101 would make it 6 s. The late click at 106 starts afresh, and
// 110 is 4 s into that window. Across midnight, 86402 is 4 s after 86398, while 86404 is 6 s after
// it.
INSTANTIATE_TEST_SUITE_P(
    Cases, GestureTest,
    ::testing::Values(
        GestureCase{
            "InOrder",
            {{100, Label::PriorityMode}, {102, Label::RevertTimeA}, {104, Label::ReturnChannel}},
            true},
        GestureCase{"AnyOrder",
                    {{100, Label::ReturnChannel},
                     {100.2, Label::PriorityMode},
                     {100.4, Label::RevertTimeA}},
                    true},
        GestureCase{
            "SpreadOverSevenSeconds",
            {{100, Label::PriorityMode}, {103, Label::RevertTimeA}, {107, Label::ReturnChannel}},
            false},
        GestureCase{
            "SameLabelTwiceCountsOnce",
            {{100, Label::PriorityMode}, {101, Label::PriorityMode}, {102, Label::RevertTimeA}},
            false},
        // The window starts at the whole second nearest the first click, halves to even:
        // 100.5 starts it at 100, so 105.0 is just inside and 105.4 just outside.
        GestureCase{"LastClickFiveSecondsAfterTheRoundedStart",
                    {{100.5, Label::PriorityMode},
                     {102, Label::RevertTimeA},
                     {105.0, Label::ReturnChannel}},
                    true},
        GestureCase{"HalfSecondRoundsToEvenNotUp",
                    {{100.5, Label::PriorityMode},
                     {102, Label::RevertTimeA},
                     {105.4, Label::ReturnChannel}},
                    false},
        GestureCase{"OddSecondHalfRoundsUp",
                    {{101.5, Label::PriorityMode},
                     {103, Label::RevertTimeA},
                     {107.0, Label::ReturnChannel}},
                    true},
        // A late click opens a new window of its own, in which the other two still count.
        GestureCase{"LateClickStartsANewWindow",
                    {{100, Label::PriorityMode},
                     {100.5, Label::RevertTimeA},
                     {106, Label::ReturnChannel},
                     {108, Label::PriorityMode},
                     {110, Label::RevertTimeA}},
                    true},
        // The window passes midnight without ending early or lasting for ever.
        GestureCase{"AcrossMidnight",
                    {{86398, Label::PriorityMode},
                     {86400.5, Label::RevertTimeA},
                     {86402, Label::ReturnChannel}},
                    true},
        GestureCase{"AcrossMidnightTooLate",
                    {{86398, Label::PriorityMode},
                     {86400.5, Label::RevertTimeA},
                     {86404, Label::ReturnChannel}},
                    false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OptionalDialogsTest, LateClickKeepsOnlyItsOwnFlag) {
    createDialogs();
    clickAt(100, optionalFunctions->priorityModeLabel);
    clickAt(101, optionalFunctions->revertTimeALabel);
    // This is 6.2 s after the window began at 100, so the two earlier flags are dropped and the
    // click starts a window of its own, at 106.2 rounded to 106.
    clickAt(106.2, optionalFunctions->returnChannelLabel);
    EXPECT_FALSE(service.labelFlag(Label::PriorityMode));
    EXPECT_FALSE(service.labelFlag(Label::RevertTimeA));
    EXPECT_TRUE(service.labelFlag(Label::ReturnChannel));
    EXPECT_EQ(service.windowStart(), 106);
}

TEST_F(OptionalDialogsTest, OtherLabelsAndButtonsDoNotCount) {
    createDialogs();
    QSignalSpy unlocked(&service, &ServiceMode::unlocked);
    clickAt(100, optionalFunctions->priorityModeLabel);
    clickAt(101, optionalFunctions->priorityChannelLabel);
    clickAt(102, optionalFunctions->revertTimeBLabel);
    QTest::mouseClick(optionalFunctions->revertTimeALabel, Qt::RightButton);
    EXPECT_EQ(unlocked.count(), 0);
    // The count above could not reveal a right click that was accepted, because two labels do not
    // unlock. The label's own flag does.
    EXPECT_FALSE(service.labelFlag(Label::RevertTimeA));
}

// Once latched, one click in the window unlocks again: after a read has switched the flag off,
// the gesture needs no three clicks to switch it back on.
TEST_F(OptionalDialogsTest, LatchUnlocksWithOneClickInsideTheWindow) {
    createDialogs();
    QSignalSpy unlocked(&service, &ServiceMode::unlocked);
    clickAt(100, optionalFunctions->priorityModeLabel);
    clickAt(101, optionalFunctions->revertTimeALabel);
    clickAt(102, optionalFunctions->returnChannelLabel);
    ASSERT_EQ(unlocked.count(), 1);

    service.setFlag(0);  // the decoder leaves service mode for the next write
    // setFlag() changes the flag alone, so flag 0 with movable sliders is a valid state after a
    // decode.
    EXPECT_TRUE(serviceCalibration->highPowerSlider->isEnabled())
        << "a decode leaves the sliders as they are";
    // 4.9 s after the window's start at 100, so still inside. This label was already clicked, and
    // the latch lets it unlock again by itself.
    clickAt(104.9, optionalFunctions->returnChannelLabel);
    EXPECT_EQ(unlocked.count(), 2);
    EXPECT_EQ(service.flag(), 1);

    service.setFlag(0);
    clickAt(120, optionalFunctions
                     ->revertTimeALabel);  // outside the window: a new one starts, nothing unlocked
    EXPECT_EQ(unlocked.count(), 2);
    EXPECT_EQ(service.flag(), 0);
    // The latch outlives the window in which it was set; a late click gives up the label flags but
    // not the latch.
    EXPECT_TRUE(service.latch());
    // One second into the window that began at 120. Both clicks in it are on the same label, which
    // would not be enough without the latch.
    clickAt(121, optionalFunctions->revertTimeALabel);
    EXPECT_EQ(unlocked.count(), 3);
    EXPECT_EQ(service.flag(), 1);
}

struct PressCase {
    const char* name;
    std::vector<double> presses;
    bool leaves;
    // Goes back to 0 when the presses leave service mode; otherwise it is the last press rounded,
    // ready to serve as the first of the next pair.
    std::int32_t firstPress;  // recorded after the last press
};

void PrintTo(const PressCase& c, std::ostream* out) {
    *out << c.name;
}

class LeavingButtonTest : public OptionalDialogsTest,
                          public ::testing::WithParamInterface<PressCase> {
  protected:
    // Needs createDialogs() first, because it clicks labels of the optional-functions dialog.
    // These clicks are later on the clock than the presses that follow, which does no harm: a
    // press is measured against the previous press, not against the gesture.
    void unlock() {
        clickAt(50, optionalFunctions->priorityModeLabel);
        clickAt(51, optionalFunctions->revertTimeALabel);
        clickAt(52, optionalFunctions->returnChannelLabel);
        ASSERT_EQ(service.flag(), 1);
    }
};

// The first press is kept rounded, so the second must come less than a second after the rounded
// time: 0.7 s can be too late and 1.1 s soon enough.
TEST_P(LeavingButtonTest, SecondPressWithinASecondOfTheRoundedFirst) {
    createDialogs();
    unlock();
    QSignalSpy left(&service, &ServiceMode::left);
    // Each press that comes too late replaces the recorded one, so in a row of three the last is
    // compared with the second.
    for (double press : GetParam().presses) {
        now = press;
        service.leavingButtonPressed();
    }
    const bool leaves = GetParam().leaves;
    EXPECT_EQ(left.count(), leaves ? 1 : 0);
    EXPECT_EQ(service.flag(), leaves ? 0 : 1);
    EXPECT_EQ(service.firstPressTime(), GetParam().firstPress);
    // Leaving undoes everything the gesture set: the flag, the latch, the label flag and both
    // sliders.
    EXPECT_EQ(service.latch(), !leaves);
    EXPECT_EQ(service.labelFlag(Label::PriorityMode), !leaves);
    EXPECT_EQ(serviceCalibration->highPowerSlider->isEnabled(), !leaves);
    EXPECT_EQ(serviceCalibration->lowPowerSlider->isEnabled(), !leaves);
}

// A first press at 10.4 is kept as 10, so 11.3 comes 1.3 s after it and is too late, though the
// presses are 0.9 s apart; 11 is then recorded. A first press at 10.6 is kept as 11, so 11.7 is
// only 0.7 s after it and leaves, though the presses are 1.1 s apart. Exactly one second, 10.0 and
// 11.0, is already too late.
INSTANTIATE_TEST_SUITE_P(
    Cases, LeavingButtonTest,
    ::testing::Values(PressCase{"OnePress", {10.4}, false, 10},
                      PressCase{"HalfASecondApart", {10.2, 10.6}, true, 0},
                      PressCase{"FirstRoundedDownSecondTooLate", {10.4, 11.3}, false, 11},
                      PressCase{"FirstRoundedUpSecondInTime", {10.6, 11.3}, true, 0},
                      PressCase{"MoreThanASecondApartYetInTime", {10.6, 11.7}, true, 0},
                      PressCase{"HalfRoundsToEvenSecond", {10.5, 11.4}, false, 11},
                      PressCase{"OddHalfRoundsUp", {11.5, 12.4}, true, 0},
                      PressCase{"ThreeSecondsApartThenQuick", {10.0, 13.0, 13.2}, true, 0},
                      PressCase{"ThreeSecondsApart", {10.0, 13.0}, false, 13},
                      PressCase{"ExactlyOneSecondApart", {10.0, 11.0}, false, 11}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OptionalDialogsTest, AfterLeavingOneClickNoLongerUnlocks) {
    createDialogs();
    clickAt(50, optionalFunctions->priorityModeLabel);
    clickAt(51, optionalFunctions->revertTimeALabel);
    clickAt(52, optionalFunctions->returnChannelLabel);
    now = 53.0;
    service.leavingButtonPressed();
    now = 53.3;
    service.leavingButtonPressed();
    ASSERT_EQ(service.flag(), 0);
    // Created after the first unlock, so its count starts at zero.
    QSignalSpy unlocked(&service, &ServiceMode::unlocked);
    // Still within five seconds of the gesture's start at 50, so a latch that survived leaving
    // would unlock on this click.
    clickAt(54, optionalFunctions->priorityModeLabel);
    EXPECT_EQ(unlocked.count(), 0);
    clickAt(55, optionalFunctions->revertTimeALabel);
    clickAt(56, optionalFunctions->returnChannelLabel);
    // The click at 54 counts as the first of a new gesture, and the other two labels complete it.
    EXPECT_EQ(unlocked.count(), 1);
    EXPECT_TRUE(serviceCalibration->highPowerSlider->isEnabled());
}

TEST(ServiceModeClock, SteadyTimeOfDayRunsOnPastMidnight) {
    const double first = ServiceMode::steadyTimeOfDay();
    const double second = ServiceMode::steadyTimeOfDay();
    EXPECT_GE(first, 0.0);
    // The upper bound leaves an hour beyond 86400, because the clock runs on past midnight instead
    // of returning to 0.
    EXPECT_LT(first, 86400.0 + 3600.0);
    // Equal readings are allowed, since both calls can fall within one tick of the clock.
    EXPECT_GE(second, first);
}

}  // namespace
}  // namespace qm310::ui::test
