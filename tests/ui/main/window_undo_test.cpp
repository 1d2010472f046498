// The undo stack of the window: every kind of change a user makes is one named step (named in
// both languages) that Ctrl+Z takes back and Ctrl+Y and Ctrl+Shift+Z make again, with every view
// showing the profile after each.
#include <QPushButton>
#include <QTableWidget>

#include "model/memory_image.h"
#include "storage/profile_file.h"
#include "ui/dialogs/optional_functions_dialog.h"
#include "ui/dialogs/test_frequency_dialog.h"
#include "ui/main/app_paths.h"
#include "ui/main/edit_window_harness.h"

namespace qm310::ui::test {
namespace {

// Runs one test body over a table of user edits, each driven through the window's own keys, mouse
// clicks and menus. A table row points to the fixture method that makes the edit and gives the
// step name expected in both languages. The body copies the profile before and after the edit,
// then compares those copies with the window's profile on each undo and redo. The window must
// start with an empty undo stack, because exactly one step is expected after the edit. A separate
// test covers how a file name with an ampersand appears in the menu texts.
class UndoTest;

struct EditCase {
    const char* label;
    // A pointer to member needs only the forward declaration above, so the struct can stand before
    // the fixture that takes it as its parameter.
    void (UndoTest::*edit)();
    const char* chinese;  // the step's name
    const char* english;
    // An opened file is the saved state: the step ends there, and undoing it leaves it.
    bool opensAFile = false;
};

// GoogleTest finds this by the argument's type; without it a failing case would be printed as raw
// bytes.
void PrintTo(const EditCase& c, std::ostream* out) {
    *out << c.label;
}

// The edits are public because the table below takes their addresses outside the class, where
// protected members could not be named.
class UndoTest : public EditWindowTest, public ::testing::WithParamInterface<EditCase> {
  public:
    // Returns a copy, so a profile kept by the test does not change when the window's own does.
    model::RadioProfile data() const { return window->profile(); }

    // --- the edits, each as a user makes it -----------------------------------------------
    void typeFrequencyIntoAnEmptyChannel() { typeIntoCell(window->channelGrid, 3, 1, "438.1234"); }
    void emptyTheRxFrequency() { typeIntoCell(window->channelGrid, 1, 1, QString()); }
    void chooseATone() {
        clickCell(window->channelGrid, 1, static_cast<int>(Column::RxTone));
        press(Qt::Key_Down);
        press(Qt::Key_Return);
    }
    void typeATone() {
        clickCell(window->channelGrid, 2, static_cast<int>(Column::TxTone));
        press(Qt::Key_Backspace);
        type(QStringLiteral("d23n"));
        press(Qt::Key_Return);
    }
    void chooseLowPower() {
        clickCell(window->channelGrid, 1, static_cast<int>(Column::Power));
        press(Qt::Key_Up);
        press(Qt::Key_Return);
    }
    // Lists on the main window make their step as soon as a value is chosen; those in the dialogs
    // further down are followed by OK.
    void chooseASquelchLevel() {
        ui::test::choose(window->functionSettingsGroup->squelchLevelList, 7);
    }
    void tickABox() {
        window->functionSettingsGroup->cancelOperationBox->setFocus();
        press(Qt::Key_Space);
    }
    // The answer is queued first, since the box opens while the choice is being made. The new band
    // and the emptied channels must come out as a single step.
    void changeTheBandAndEmptyTheChannels() {
        answers = {ui::Ok};
        ui::test::choose(window->bandGroup->bandList, 5);
    }
    void newProfile() {
        answers = {ui::Ok};
        press(Qt::Key_N, Qt::ControlModifier);
    }
    // The file sets band, a channel, squelch level and password, so undo has to give back far more
    // than the table. A failed ASSERT here leaves only this method; the test then stops at its own
    // check that the edit changed something.
    void openAFile() {
        model::RadioProfile other;
        other.band = 5;
        other.channels[6] = typedChannel("145.50000", "145.50000");
        other.functionSettings.squelchLevel = 2;
        other.commPassword = "4321";
        const QString file = path(QStringLiteral("other.DAT"));
        ASSERT_FALSE(storage::writeProfileFile(toPath(file), model::EncodeImage(other)));
        fileAnswers = {file};
        press(Qt::Key_O, Qt::ControlModifier);
    }
    // The dialog is fetched only after the menu command has opened it. Choosing in the list and
    // pressing OK together must leave one step.
    void okInTheKeySetting() {
        choose(window->programmingMenu, window->keySettingAction);
        KeySettingDialog& keys = *window->keySettingDialog();
        activate(&keys);
        ui::test::choose(keys.pf1List, 3);
        QTest::mouseClick(keys.okButton, Qt::LeftButton);
    }
    void okInTheEmbeddedInformation() {
        choose(window->programmingMenu, window->embeddedInfoAction);
        EmbeddedInfoDialog& info = *window->embeddedInfoDialog();
        activate(&info);
        QTest::keyClicks(info.line1Box, "team blue");
        QTest::mouseClick(info.okButton, Qt::LeftButton);
    }
    void okInTheOptionalFunctions() {
        choose(window->programmingMenu, window->optionalFunctionsAction);
        OptionalFunctionsDialog& optional = *window->optionalFunctionsDialog();
        activate(&optional);
        ui::test::choose(optional.returnChannelList, 3);
        QTest::mouseClick(optional.okButton, Qt::LeftButton);
    }
    void okInTheTestFrequencies() {
        choose(window->programmingMenu, window->testFrequencyAction);
        TestFrequencyDialog& testFrequencies = *window->testFrequencyDialog();
        activate(&testFrequencies);
        typeIntoCell(testFrequencies.frequencyGrid, 3, 1, QStringLiteral("450.5"));
        QTest::mouseClick(testFrequencies.okButton, Qt::LeftButton);
    }
    void createAPasswordWithoutAPort() { createPasswordWithoutAPort("old1", "new2").hide(); }
    // Tabs separate cells, so the one line holds three: a frequency, a tone and a frequency, hence
    // the name "Paste 3 cells".
    void pasteARow() {
        setClipboard(QStringLiteral("440.5\tD023N\t441\n"));
        goToChannel(5);
        press(Qt::Key_V, Qt::ControlModifier);
    }
    // Copying from the Channel column takes the whole channel, so the step counts channels, not
    // cells. The copy itself must add no step.
    void pasteAChannel() {
        clickCell(window->channelGrid, 2, static_cast<int>(Column::Channel));
        press(Qt::Key_C, Qt::ControlModifier);
        goToChannel(5);
        press(Qt::Key_V, Qt::ControlModifier);
    }
    void pasteOneCell() {
        goToChannel(2);
        press(Qt::Key_Right);
        press(Qt::Key_Right);
        press(Qt::Key_C, Qt::ControlModifier);  // TX frequency 439.50000
        // The step is expected to be named after CH01's TX frequency, so going to another channel
        // has to keep the column that the two Right presses reached.
        goToChannel(1);
        press(Qt::Key_V, Qt::ControlModifier);
    }
    // Selects backwards, from CH02's TX frequency up to CH01's RX frequency: two rows by three
    // columns. The top row is the source, so only the lower row's 3 cells are filled, as the
    // step's name says.
    void fillDown() {
        clickCell(window->channelGrid, 2, static_cast<int>(Column::TxFrequency));
        clickCell(window->channelGrid, 1, static_cast<int>(Column::RxFrequency), Qt::LeftButton,
                  Qt::ShiftModifier);
        press(Qt::Key_D, Qt::ControlModifier);
    }
    void cutAChannel() { press(Qt::Key_X, Qt::ControlModifier); }
    void clearAChannel() {
        goToChannel(2);
        press(Qt::Key_Delete);
    }
    // Nothing is clicked first: the name "Insert channel at CH01" relies on the window starting
    // with the cursor on channel 1. Moving down relies on it too.
    void insertAChannel() { press(Qt::Key_Insert); }
    void deleteAChannel() { press(Qt::Key_Delete, Qt::ControlModifier); }
    void moveAChannelDown() { press(Qt::Key_Down, Qt::ControlModifier | Qt::ShiftModifier); }
    // Starts from channel 2, as channel 1 has none above it. The step is named by the number
    // before the move, CH02.
    void moveAChannelUp() {
        goToChannel(2);
        press(Qt::Key_Up, Qt::ControlModifier | Qt::ShiftModifier);
    }
};

TEST_P(UndoTest, EachEditIsOneNamedStepUndoneAndRedone) {
    const EditCase& c = GetParam();
    const model::RadioProfile before = data();
    (this->*c.edit)();
    const model::RadioProfile after = data();
    // Without this check an edit that did nothing would pass every comparison after undo and redo.
    ASSERT_FALSE(after == before) << "the edit changed nothing";
    ASSERT_EQ(stack().count(), 1) << "one step";
    EXPECT_EQ(stack().undoText(), QString::fromUtf8(c.chinese));
    EXPECT_EQ(window->undoAction->text(),
              QString::fromUtf8("撤销 %1(&U)").arg(QString::fromUtf8(c.chinese)));
    // An ordinary edit leaves the saved state, while opening a file makes a new one.
    EXPECT_EQ(window->hasUnsavedChanges(), !c.opensAFile);
    EXPECT_EQ(window->windowTitle().startsWith(u'*'), !c.opensAFile)
        << window->windowTitle().toStdString();

    // Edits leave the focus in different places, such as a check box or a list; each undo starts
    // from the table instead.
    focusGrid();
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(data() == before) << "undo gave back another profile";
    expectViewsShowTheProfile();
    // The reverse of the check after the edit: undoing an ordinary edit returns to the clean
    // start, but undoing Open moves away from the file just opened.
    EXPECT_EQ(window->hasUnsavedChanges(), c.opensAFile)
        << "where the history began, or not the file";
    EXPECT_EQ(window->redoAction->text(),
              QString::fromUtf8("重做 %1(&R)").arg(QString::fromUtf8(c.chinese)));

    press(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_TRUE(data() == after) << "redo gave back another profile";
    expectViewsShowTheProfile();

    // The step is named in the other language too, and Ctrl+Shift+Z redoes as well.
    trigger(window->englishAction);
    // The step was made while the window was in Chinese, so its name must be worded anew on the
    // switch, not kept as text from when it was made.
    EXPECT_EQ(stack().undoText(), QString::fromUtf8(c.english));
    EXPECT_EQ(window->undoAction->text(),
              QStringLiteral("Undo %1(&U)").arg(QString::fromUtf8(c.english)));
    focusGrid();
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(data() == before);
    expectViewsShowTheProfile();
    press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(data() == after);
    expectViewsShowTheProfile();
}

// The label becomes part of the test's name, so it must be unique and made of letters and digits
// only. Names of single cells and moved channels carry the channel's number in two digits; the
// others carry a count, a file name or nothing more.
INSTANTIATE_TEST_SUITE_P(
    Edits, UndoTest,
    ::testing::Values(
        EditCase{"TypedFrequency", &UndoTest::typeFrequencyIntoAnEmptyChannel, "编辑信道03接收频率",
                 "Edit CH03 RX frequency"},
        EditCase{"EmptiedFrequency", &UndoTest::emptyTheRxFrequency, "编辑信道01接收频率",
                 "Edit CH01 RX frequency"},
        EditCase{"ChosenTone", &UndoTest::chooseATone, "编辑信道01接收亚音频", "Edit CH01 RX tone"},
        EditCase{"TypedTone", &UndoTest::typeATone, "编辑信道02发射亚音频", "Edit CH02 TX tone"},
        EditCase{"ChosenPower", &UndoTest::chooseLowPower, "编辑信道01功率", "Edit CH01 power"},
        EditCase{"FunctionList", &UndoTest::chooseASquelchLevel, "更改静噪等级",
                 "Change Squelch Grade"},
        EditCase{"CheckBox", &UndoTest::tickABox, "更改取消操作", "Change Cancel operation"},
        EditCase{"BandEmptyingTheChannels", &UndoTest::changeTheBandAndEmptyTheChannels, "更改频段",
                 "Change band"},
        EditCase{"New", &UndoTest::newProfile, "新建", "New profile"},
        EditCase{"Open", &UndoTest::openAFile, "打开other.DAT", "Open other.DAT", true},
        EditCase{"KeySettingOk", &UndoTest::okInTheKeySetting, "更改键设定", "Change key setting"},
        EditCase{"EmbeddedInformationOk", &UndoTest::okInTheEmbeddedInformation, "更改嵌入信息",
                 "Change embedded information"},
        EditCase{"OptionalFunctionsOk", &UndoTest::okInTheOptionalFunctions, "更改可选功能",
                 "Change optional functions"},
        EditCase{"TestFrequenciesOk", &UndoTest::okInTheTestFrequencies, "更改测试频率",
                 "Change test frequencies"},
        EditCase{"Password", &UndoTest::createAPasswordWithoutAPort, "更改通讯密码",
                 "Change communication password"},
        EditCase{"PasteRowOfCells", &UndoTest::pasteARow, "粘贴3个单元格", "Paste 3 cells"},
        EditCase{"PasteAChannel", &UndoTest::pasteAChannel, "粘贴1个信道", "Paste 1 channel"},
        EditCase{"PasteOneCell", &UndoTest::pasteOneCell, "粘贴信道01发射频率",
                 "Paste CH01 TX frequency"},
        EditCase{"FillDown", &UndoTest::fillDown, "向下填充3个单元格", "Fill down 3 cells"},
        EditCase{"Cut", &UndoTest::cutAChannel, "剪切1个信道", "Cut 1 channel"},
        EditCase{"Clear", &UndoTest::clearAChannel, "清除1个信道", "Clear 1 channel"},
        EditCase{"Insert", &UndoTest::insertAChannel, "在信道01插入信道", "Insert channel at CH01"},
        EditCase{"DeleteChannel", &UndoTest::deleteAChannel, "删除1个信道", "Delete 1 channel"},
        EditCase{"MoveDown", &UndoTest::moveAChannelDown, "下移信道01", "Move CH01 down"},
        EditCase{"MoveUp", &UndoTest::moveAChannelUp, "上移信道02", "Move CH02 up"}),
    [](const ::testing::TestParamInfo<EditCase>& info) { return std::string(info.param.label); });

// A "&" in a step's name (a file's) is shown in Undo and Redo, not taken as a shortcut letter.
TEST_F(EditWindowTest, AnAmpersandInAFileNameShowsInUndoAndRedo) {
    const QString file = path(QStringLiteral("Tom&Jerry.DAT"));
    ASSERT_FALSE(
        storage::writeProfileFile(toPath(file), model::EncodeImage(model::RadioProfile{})));
    fileAnswers = {file};
    press(Qt::Key_O, Qt::ControlModifier);
    // Qt takes a single "&" in an action's text as the shortcut mark and shows "&&" as one. So the
    // file's "&" is doubled, while the one in "(&U)" stays single.
    EXPECT_EQ(window->undoAction->text(), QString::fromUtf8("撤销 打开Tom&&Jerry.DAT(&U)"));
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(window->redoAction->text(), QString::fromUtf8("重做 打开Tom&&Jerry.DAT(&R)"));
    // The undone step is reworded for Redo as well, and its ampersand must be doubled again in the
    // new text.
    trigger(window->englishAction);
    EXPECT_EQ(window->redoAction->text(), QStringLiteral("Redo Open Tom&&Jerry.DAT(&R)"));
}

}  // namespace
}  // namespace qm310::ui::test
