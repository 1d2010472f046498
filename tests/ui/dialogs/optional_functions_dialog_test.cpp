// The optional-functions dialog: the priority checks and their fallback channel, the refresh from
// the profile with its messages, OK storing its own nine fields and nothing else, Cancel keeping
// what was chosen, the delay boxes' scroll bars and the revert-time entries.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include "i18n/optional_functions_texts.h"
#include "model/memory_image.h"
#include "ui/dialogs/dialog_harness.h"

namespace qm310::ui::test {
namespace {

// Plays the user on the optional-functions dialog and checks the lists, the recorded message boxes
// and the profile. A refresh copies the profile into the controls, OK copies the controls back,
// and Cancel or closing does neither. Under Fixed, the priority channel must have a frequency:
// choosing the mode picks the first such channel and remembers it, and picking an empty one later
// returns to it. Most tests prepare the channels before createDialogs, while those about a refresh
// change the profile afterwards and then call refreshFromProfile. Channel numbers start at 1 but
// list positions at 0.
const QString kFixedNeedsChannel = QStringLiteral("当设定为‘固定’时信道不可为空，请重设！");
// Belongs to picking an empty channel while the mode is Fixed. The message above is for choosing
// Fixed when no channel has a frequency.
const QString kEmptyChannelChosen = QStringLiteral("不可选择空信道，请重新选择！");

using OptionalFunctionsTest = OptionalDialogsTest;

class PriorityLanguageTest : public OptionalDialogsTest,
                             public ::testing::WithParamInterface<i18n::Language> {};

// Both messages are Chinese whatever the interface language; only the buttons follow it.
TEST_P(PriorityLanguageTest, FixedWithEveryChannelEmptyFallsBackToNo) {
    // The language has to be set before the dialogs are built, because their lists are filled at
    // construction.
    i18n::setLanguageMode(GetParam());
    createDialogs();
    // Moves the channel list away from its start so that the last check can tell an untouched list
    // from a reset one. The mode is not Fixed yet, so the empty channel 05 raises no message.
    choose(optionalFunctions->priorityChannelList, 4);
    choose(optionalFunctions->priorityModeList, 1);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, kFixedNeedsChannel);
    EXPECT_EQ(boxes[0].title, QStringLiteral("提示"));
    EXPECT_EQ(boxes[0].style, 0);
    EXPECT_EQ(boxes[0].buttons, QStringList{GetParam() == i18n::Language::Chinese ? "确定" : "OK"});
    // With no channel to offer, Fixed cannot stand and the mode list goes back to No.
    EXPECT_EQ(optionalFunctions->priorityModeList->currentIndex(), 0);
    EXPECT_EQ(optionalFunctions->priorityChannelList->currentIndex(), 4)
        << "the channel list is not touched";
}

TEST_P(PriorityLanguageTest, EmptyChannelMessageHasTheApplicationTitle) {
    i18n::setLanguageMode(GetParam());
    fillChannel(2);
    createDialogs();
    // Fixed picks channel 02, the only one with a frequency. The next choice, position 0, is the
    // empty channel 01 and sends the list back to 02.
    choose(optionalFunctions->priorityModeList, 1);
    choose(optionalFunctions->priorityChannelList, 0);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, kEmptyChannelChosen);
    EXPECT_EQ(boxes[0].title, QStringLiteral("QM310 Radio Software"));
    EXPECT_EQ(boxes[0].style, 0);
    EXPECT_EQ(optionalFunctions->priorityChannelList->currentText(), QStringLiteral("02"));
}

INSTANTIATE_TEST_SUITE_P(Languages, PriorityLanguageTest,
                         ::testing::Values(i18n::Language::Chinese, i18n::Language::English));

// The list stands on channel 11 when Fixed is chosen. Channels 03 and 07 have frequencies, so the
// lower one wins and the earlier choice is dropped. The fallback is kept as a channel number, 3,
// while the list stands at position 2.
TEST_F(OptionalFunctionsTest, FixedPicksTheFirstChannelWithAFrequency) {
    fillChannel(3);
    fillChannel(7);
    createDialogs();
    choose(optionalFunctions->priorityChannelList, 10);
    choose(optionalFunctions->priorityModeList, 1);
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(optionalFunctions->priorityChannelList->currentText(), QStringLiteral("03"));
    EXPECT_EQ(optionalFunctions->fallbackChannel(), 3);
}

// Taking 07 by hand does not move the fallback, which stays at the channel that Fixed picked. The
// later empty choice therefore leads back to 03.
TEST_F(OptionalFunctionsTest, EmptyChannelReturnsToTheChannelFixedPicked) {
    fillChannel(3);
    fillChannel(7);
    createDialogs();
    choose(optionalFunctions->priorityModeList, 1);
    choose(optionalFunctions->priorityChannelList,
           6);  // 07 holds a frequency: taken without a word
    EXPECT_TRUE(boxes.empty());
    choose(optionalFunctions->priorityChannelList, 4);  // 05 is empty
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, kEmptyChannelChosen);
    EXPECT_EQ(optionalFunctions->priorityChannelList->currentText(), QStringLiteral("03"))
        << "not the user's 07";
}

TEST_F(OptionalFunctionsTest, FallbackEmptiedSinceIsTakenWithoutASecondMessage) {
    fillChannel(3);
    createDialogs();
    choose(optionalFunctions->priorityModeList, 1);
    emptyChannel(3);  // the grid empties the channel while the dialog is open
    // Position 3 is channel 04, which is empty and raises the one message. The list then returns
    // to 03 without checking it again, although 03 has lost its frequency too.
    choose(optionalFunctions->priorityChannelList, 3);
    EXPECT_EQ(boxes.size(), 1u);
    EXPECT_EQ(optionalFunctions->priorityChannelList->currentText(), QStringLiteral("03"));
}

class UncheckedModeTest : public OptionalDialogsTest, public ::testing::WithParamInterface<int> {};

TEST_P(UncheckedModeTest, AnyChannelCanBePicked) {
    createDialogs();  // every channel empty
    choose(optionalFunctions->priorityModeList, GetParam());
    // Starting with 8 makes the step to 0 a real change of the list. 0 and 15 are the first and
    // last positions.
    for (int position : {8, 0, 15}) {
        choose(optionalFunctions->priorityChannelList, position);
        EXPECT_EQ(optionalFunctions->priorityChannelList->currentIndex(), position);
    }
    EXPECT_TRUE(boxes.empty());
}

// The modes 0 and 2 are No and Selected, the two that do not require a channel with a frequency.
INSTANTIATE_TEST_SUITE_P(NoAndSelected, UncheckedModeTest, ::testing::Values(0, 2));

// One stored setting and what a refresh should make of it. The filled and stored channels are
// numbers from 1, the shown mode is a list position, and the shown channel is the two-digit text
// of its entry.
struct RefreshCase {
    const char* name;
    std::vector<int> filledChannels;
    int storedChannel;
    QString message;  // empty: no message
    int shownMode;
    QString shownChannel;
};

// GoogleTest finds this function through the type of its argument and prints the case by name.
// Without it a failure would show the raw bytes of the struct.
void PrintTo(const RefreshCase& c, std::ostream* out) {
    *out << c.name;
}

class PriorityRefreshTest : public OptionalDialogsTest,
                            public ::testing::WithParamInterface<RefreshCase> {};

// A refresh checks a stored "Fixed" as a user's choice would; the profile keeps its values until
// OK, which then stores what the dialog shows.
TEST_P(PriorityRefreshTest, StoredFixedIsChecked) {
    const RefreshCase& c = GetParam();
    createDialogs();
    for (int channel : c.filledChannels) {
        // The channels are filled after the dialogs were built, so the check under test is the one
        // made by the refresh below.
        fillChannel(channel);
    }
    profile.optionalFunctions.priorityMode = 1;
    profile.optionalFunctions.priorityChannel = c.storedChannel;
    optionalFunctions->refreshFromProfile();

    ASSERT_EQ(boxes.size(), c.message.isEmpty() ? 0u : 1u);
    if (!c.message.isEmpty()) {
        EXPECT_EQ(boxes[0].text, c.message);
    }
    EXPECT_EQ(optionalFunctions->priorityModeList->currentIndex(), c.shownMode);
    EXPECT_EQ(optionalFunctions->priorityChannelList->currentText(), c.shownChannel);
    EXPECT_EQ(profile.optionalFunctions.priorityMode, 1);
    EXPECT_EQ(profile.optionalFunctions.priorityChannel, c.storedChannel);

    QTest::mouseClick(optionalFunctions->okButton, Qt::LeftButton);
    EXPECT_EQ(profile.optionalFunctions.priorityMode, c.shownMode);
    // The two-digit text is read as a decimal number, so "05" gives the channel 5 that the profile
    // stores.
    EXPECT_EQ(profile.optionalFunctions.priorityChannel, c.shownChannel.toInt());
}

// In the second case channel 5 is empty, so one message appears and the list moves to 02, the
// lowest of 2 and 9. In the third there is nothing to move to: the mode falls to 0 and the list
// stays on 05. The names must be unique and made of letters and digits, as GoogleTest puts them
// into the test names.
INSTANTIATE_TEST_SUITE_P(
    Cases, PriorityRefreshTest,
    ::testing::Values(RefreshCase{"StoredChannelFilled", {2, 5}, 5, {}, 1, "05"},
                      RefreshCase{"StoredChannelEmpty", {2, 9}, 5, kEmptyChannelChosen, 1, "02"},
                      RefreshCase{"EveryChannelEmpty", {}, 5, kFixedNeedsChannel, 0, "05"}),
    [](const auto& info) { return std::string(info.param.name); });

// The list already shows "Fixed" when a decode empties every channel: the check runs all the same.
TEST_F(OptionalFunctionsTest, RefreshChecksAModeTheListAlreadyShows) {
    fillChannel(4);
    profile.optionalFunctions.priorityMode = 1;
    profile.optionalFunctions.priorityChannel = 4;
    createDialogs();
    // Building the dialog on a stored Fixed raises no message as long as the stored channel has a
    // frequency.
    EXPECT_TRUE(boxes.empty());
    ASSERT_EQ(optionalFunctions->priorityModeList->currentIndex(), 1);
    // After decoding an image filled with 0xFF no channel has a frequency, so the refresh must
    // report that Fixed has no channel to use.
    model::DecodeImage(model::MemoryImage(model::kImageSize, 0xFF), profile);
    optionalFunctions->refreshFromProfile();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, kFixedNeedsChannel);
    EXPECT_EQ(optionalFunctions->priorityModeList->currentIndex(), 0);
}

// What a radio could hold in every field of the group, none of it at its start-up value.
model::RadioProfile radioWithUnusualValues() {
    model::RadioProfile radio;
    // Index 8 is channel 09, the one that priorityChannel names below.
    radio.channels[8].rxFrequency = "145.50000";
    model::OptionalFunctions& o = radio.optionalFunctions;
    o.pttIdMode = 2;
    o.duplicateEnable = 0;
    o.voxToneEnable = 0;
    o.priorityMode = 2;
    o.priorityChannel = 9;
    o.revertTimeA = 91;
    o.revertTimeB = 17;
    o.returnChannel = 3;
    o.scanRxResumeDelay = "45";
    o.scanTxResumeDelay = "300";
    // This field and those after it, like voxToneEnable above, are not among the nine that the
    // dialog stores. Their unusual values make it visible if OK resets one of them.
    o.idCode = "12345";
    o.botCode = "777";
    o.eotCode = "8#8";
    o.dtmfSettings = {3, 2, 500, 3, 16, 0, 6, 15};
    o.dtmfMemories = {"1024", "99", "", "5", "6", "7", "88", "123456"};
    return radio;
}

TEST_F(OptionalFunctionsTest, OkStoresItsNineFieldsAndNothingElse) {
    createDialogs();
    // Going through the memory image gives the profile the values that a read from a radio would
    // leave in it.
    model::DecodeImage(model::EncodeImage(radioWithUnusualValues()), profile);
    optionalFunctions->refreshFromProfile();
    model::RadioProfile expected = profile;
    // Makes sure that encoding and decoding lost nothing in this group. Otherwise the comparisons
    // below would run on changed values and prove less.
    ASSERT_EQ(expected.optionalFunctions, radioWithUnusualValues().optionalFunctions);

    QTest::mouseClick(optionalFunctions->okButton, Qt::LeftButton);
    EXPECT_FALSE(optionalFunctions->isVisible());
    EXPECT_EQ(profile, expected) << "OK after a read stores the values just read";

    optionalFunctions->open();
    choose(optionalFunctions->pttIdList, 0);
    choose(optionalFunctions->duplicateList, 1);
    // No leaves the channel unchecked, so position 13 can pick the empty channel 14 without a
    // message.
    choose(optionalFunctions->priorityModeList, 0);
    choose(optionalFunctions->priorityChannelList, 13);
    choose(optionalFunctions->revertTimeAList, 0);
    choose(optionalFunctions->revertTimeBList, 1);
    choose(optionalFunctions->returnChannelList, 0);
    // The box still holds the delay from the refresh, and typed characters would be added to it.
    optionalFunctions->scanRxDelayBox->clear();
    QTest::keyClicks(optionalFunctions->scanRxDelayBox, "7");
    optionalFunctions->scanTxDelayBox->clear();
    QTest::keyClicks(optionalFunctions->scanTxDelayBox, "abc");
    QTest::mouseClick(optionalFunctions->okButton, Qt::LeftButton);

    model::OptionalFunctions& o = expected.optionalFunctions;
    o.pttIdMode = 0;
    o.duplicateEnable = 1;
    o.priorityMode = 0;
    // The channel is stored as its number, so position 13 becomes 14. The other lists store their
    // position as it is.
    o.priorityChannel = 14;
    o.revertTimeA = 0;
    o.revertTimeB = 1;
    o.returnChannel = 0;
    o.scanRxResumeDelay = "7";
    o.scanTxResumeDelay = "abc";  // stored as typed; the encoder reads the number
    EXPECT_EQ(profile, expected);
    EXPECT_TRUE(boxes.empty());
}

// Edits the dialog in two openings, left by Cancel and by closing, and finds all the edits in a
// third. Opening must not reload the controls from the profile, or the earlier choices would be
// gone. One OK at the end then stores the edits of both openings together.
TEST_F(OptionalFunctionsTest, CancelAndCloseKeepTheEditsForTheNextOpening) {
    createDialogs();
    const model::RadioProfile before = profile;
    choose(optionalFunctions->pttIdList, 2);
    choose(optionalFunctions->revertTimeAList, 50);
    QTest::keyClicks(optionalFunctions->scanRxDelayBox, "12");
    QTest::mouseClick(optionalFunctions->cancelButton, Qt::LeftButton);
    EXPECT_FALSE(optionalFunctions->isVisible());
    EXPECT_EQ(profile, before);

    optionalFunctions->open();
    choose(optionalFunctions->returnChannelList, 2);
    optionalFunctions->close();  // the close box
    EXPECT_FALSE(optionalFunctions->isVisible());
    EXPECT_EQ(profile, before);

    optionalFunctions->open();
    EXPECT_EQ(optionalFunctions->pttIdList->currentIndex(), 2);
    EXPECT_EQ(optionalFunctions->revertTimeAList->currentIndex(), 50);
    EXPECT_EQ(optionalFunctions->returnChannelList->currentIndex(), 2);
    EXPECT_EQ(optionalFunctions->scanRxDelayBox->text(), QStringLiteral("12"));
    QTest::mouseClick(optionalFunctions->okButton, Qt::LeftButton);
    EXPECT_EQ(profile.optionalFunctions.pttIdMode, 2);
    EXPECT_EQ(profile.optionalFunctions.revertTimeA, 50);
    EXPECT_EQ(profile.optionalFunctions.returnChannel, 2);
    EXPECT_EQ(profile.optionalFunctions.scanRxResumeDelay, "12");
}

// Pairs a delay box with its scroll bar by the object names that findChild looks for.
struct DelayCase {
    const char* box;
    const char* bar;
};

class DelayBarTest : public OptionalDialogsTest, public ::testing::WithParamInterface<DelayCase> {};

// The bar writes its own position into the box; what was typed is never read back into the bar.
TEST_P(DelayBarTest, BarReplacesTheTypedDelayByItsPosition) {
    createDialogs();
    auto* box = optionalFunctions->findChild<QLineEdit*>(GetParam().box);
    auto* bar = optionalFunctions->findChild<QScrollBar*>(GetParam().bar);
    ASSERT_NE(box, nullptr);
    ASSERT_NE(bar, nullptr);
    // The bar still stands at 0 after this, so one step down writes 1 and not 13. A page step adds
    // 10 and gives 11.
    QTest::keyClicks(box, "12");
    bar->setFocus();
    QTest::keyClick(bar, Qt::Key_Down);  // down makes the delay longer
    EXPECT_EQ(box->text(), QStringLiteral("1"));
    QTest::keyClick(bar, Qt::Key_PageDown);
    EXPECT_EQ(box->text(), QStringLiteral("11"));
    box->clear();
    // One step up leads from the bar's own 11 to 10. Had the bar taken over the typed 200, the box
    // would show 199.
    QTest::keyClicks(box, "200");
    QTest::keyClick(bar, Qt::Key_Up);
    EXPECT_EQ(box->text(), QStringLiteral("10"));
    QTest::keyClick(bar, Qt::Key_End);
    // 300 is the end of the bar's range. A further step does not change its value, so nothing new
    // is written into the box.
    EXPECT_EQ(box->text(), QStringLiteral("300"));
    QTest::keyClick(bar, Qt::Key_Down);  // at the end of its range: the text stays
    EXPECT_EQ(box->text(), QStringLiteral("300"));
}

INSTANTIATE_TEST_SUITE_P(Boxes, DelayBarTest,
                         ::testing::Values(DelayCase{"Text5", "VScroll1"},
                                           DelayCase{"Text6", "VScroll2"}));

TEST_F(OptionalFunctionsTest, RevertTimeAndChannelEntries) {
    createDialogs();
    for (QComboBox* list :
         {optionalFunctions->revertTimeAList, optionalFunctions->revertTimeBList}) {
        // One entry for no time and 91 times from 0.50 to 5.00 seconds in steps of 0.05. Position
        // p shows 0.50 + (p - 1) * 0.05, so position 11 gives 1.00 and position 91 gives 5.00.
        ASSERT_EQ(list->count(), 92);
        EXPECT_EQ(list->itemText(0), QStringLiteral("空"));
        EXPECT_EQ(list->itemText(1), QStringLiteral("0.50 S"));
        EXPECT_EQ(list->itemText(2), QStringLiteral("0.55 S"));
        EXPECT_EQ(list->itemText(11), QStringLiteral("1.00 S"));
        EXPECT_EQ(list->itemText(90), QStringLiteral("4.95 S"));
        EXPECT_EQ(list->itemText(91), QStringLiteral("5.00 S"));
    }
    ASSERT_EQ(optionalFunctions->priorityChannelList->count(), 16);
    EXPECT_EQ(optionalFunctions->priorityChannelList->itemText(0), QStringLiteral("01"));
    EXPECT_EQ(optionalFunctions->priorityChannelList->itemText(15), QStringLiteral("16"));
    // The function yields text for the timed positions 1 to 91. Position 0 gets its worded entry
    // elsewhere, and 92 is just past the end.
    EXPECT_EQ(i18n::revertTimeEntry(0), "");
    EXPECT_EQ(i18n::revertTimeEntry(92), "");
}

TEST_F(OptionalFunctionsTest, ListsAreFilledInTheLanguageInForce) {
    i18n::setLanguageMode(i18n::Language::English);
    createDialogs();
    EXPECT_EQ(optionalFunctions->revertTimeAList->itemText(0), QStringLiteral("Empty"));
    EXPECT_EQ(optionalFunctions->priorityModeList->itemText(1), QStringLiteral("Fixed"));
    EXPECT_EQ(optionalFunctions->windowTitle(), QStringLiteral("Optional Function"));
}

// A profile this program did not make may hold a position outside a list: the list keeps what it
// showed, so OK cannot store a position the list does not have.
TEST_F(OptionalFunctionsTest, StoredPositionOutsideItsListLeavesTheList) {
    createDialogs();
    // The return-channel list has the positions 0 to 3, so 9 is past its end. The -1 below matters
    // as well, because a Qt combo box takes that index as no selection at all.
    profile.optionalFunctions.returnChannel = 9;
    profile.optionalFunctions.revertTimeA = -1;
    optionalFunctions->refreshFromProfile();
    // Both lists stood at position 1 from their construction and must still be there after the
    // refresh.
    EXPECT_EQ(optionalFunctions->returnChannelList->currentIndex(), 1);
    EXPECT_EQ(optionalFunctions->revertTimeAList->currentIndex(), 1);
}

}  // namespace
}  // namespace qm310::ui::test
