// The dialogs in the main window: created at start-up, opened from the menus, switched between
// the languages with the window, refreshed by an opened profile file in the decoder's order, and
// gone when the window closes.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTableWidget>
#include <QTimer>

#include "i18n/main_window_texts.h"
#include "i18n/message_catalog.h"
#include "link/programming_session.h"
#include "link/serial_link.h"
#include "model/memory_image.h"
#include "storage/profile_file.h"
#include "ui/grid/channel_grid.h"
#include "ui/language/apply_captions.h"
#include "ui/language/qstring_text.h"
#include "ui/main/app_paths.h"
#include "ui/main/band_group.h"
#include "ui/main/function_settings_group.h"
#include "ui/main/main_window_harness.h"
#include "ui/main/window_dialogs_harness.h"
#include "ui/support/window_texts_check.h"

namespace qm310::ui::test {
namespace {

using i18n::MessageId;
using ui::catalogText;

class WindowDialogsTest : public MainWindowTest {
  protected:
    // Opens a profile file through the File menu.
    void openProfileFile(const model::RadioProfile& contents) {
        const QString file = path(QStringLiteral("opened.DAT"));
        ASSERT_FALSE(storage::writeProfileFile(toPath(file), model::EncodeImage(contents)));
        fileAnswers = {file};
        choose(window->fileMenu, window->openAction);
    }

    // Every window shows the texts of the language: the main window and each dialog, tables
    // walked.
    void expectEveryWindowIn(i18n::Language mode) {
        expectWindowTextsShown(window.get(), i18n::mainWindowTexts(), mode,
                               mainWindowStateTexts(*window, mode));
        for (const DialogWindow& entry : dialogWindows(*window)) {
            ASSERT_NE(entry.dialog, nullptr) << entry.name;
            EXPECT_EQ(entry.dialog->objectName(), QLatin1String(entry.name));
            expectWindowTextsShown(entry.dialog, *entry.texts, mode);
        }
        QTableWidget* grid = window->testFrequencyDialog()->frequencyGrid;
        for (int column = 0; column < TestFrequencyDialog::kColumns; ++column) {
            EXPECT_EQ(grid->item(0, column)->text(),
                      ui::toQString(i18n::testFrequencyHeader(column, mode)))
                << "Form4 header " << column;
        }
    }
};

// A profile with a value of its own in every field the dialogs show.
model::RadioProfile dialogContents() {
    // Several values differ on purpose from those a new window shows, for example 150 against 208
    // on Slider1 and 7 against 0 in the second key box. A dialog that was not refreshed after the
    // open is caught that way.
    model::RadioProfile profile;
    profile.channels[1] = channelOn("438.12500");
    // Index 4 is channel 5, the one priorityChannel names below. Were it empty, the priority check
    // would raise its message during the open, and the tests that expect no boxes would fail.
    profile.channels[4] = channelOn("401.00000");
    model::OptionalFunctions& optional = profile.optionalFunctions;
    optional.pttIdMode = 2;
    optional.duplicateEnable = 0;
    optional.priorityMode = 1;  // fixed, on channel 5, which holds a frequency
    optional.priorityChannel = 5;
    optional.revertTimeA = 10;
    // This stored number is not the row of a list: Combo14 is expected to show it as "5.00 S".
    // After OK it must come back as 91, so the conversion is tested in both directions.
    optional.revertTimeB = 91;
    optional.returnChannel = 3;
    optional.scanRxResumeDelay = "12";
    optional.scanTxResumeDelay = "300";
    // The codes, the rate and the DTMF memory set here are not read from the controls by
    // expectDialogsShowContents(). They are covered by comparing the whole profile before and
    // after the OK clicks.
    optional.idCode = "ID7";
    optional.botCode = "BOT";
    optional.dtmfSettings.dtmfRate = 3;
    optional.dtmfMemories[0] = "1024";
    profile.keyAssignments = {3, 7};
    profile.embeddedInfo = {"FIRST LINE", "second"};
    profile.powerCalibration = {150, 60};
    // The array counts from 0 and the grid from 1, below its heading row: entry 0 appears in row 1
    // and entry 15 in row 16. The two different frequencies of entry 0 show up exchanged columns.
    profile.testFrequencies[0] = {"438.12500", "438.13125"};
    profile.testFrequencies[15] = {"145.00000", "145.00000"};
    return profile;
}

// What each dialog shows of dialogContents().
void expectDialogsShowContents(const MainWindow& window) {
    const OptionalFunctionsDialog& optionalFunctions = *window.optionalFunctionsDialog();
    EXPECT_EQ(optionalFunctions.pttIdList->currentIndex(), 2);
    EXPECT_EQ(optionalFunctions.duplicateList->currentIndex(), 0);
    EXPECT_EQ(optionalFunctions.priorityModeList->currentIndex(), 1);
    EXPECT_EQ(optionalFunctions.priorityChannelList->currentText(), QStringLiteral("05"));
    EXPECT_EQ(optionalFunctions.revertTimeAList->currentIndex(), 10);
    EXPECT_EQ(optionalFunctions.revertTimeBList->currentText(), QStringLiteral("5.00 S"));
    EXPECT_EQ(optionalFunctions.returnChannelList->currentIndex(), 3);
    EXPECT_EQ(optionalFunctions.scanRxDelayBox->text(), QStringLiteral("12"));
    EXPECT_EQ(optionalFunctions.scanTxDelayBox->text(), QStringLiteral("300"));
    EXPECT_EQ(window.keySettingDialog()->pf1List->currentIndex(), 3);
    EXPECT_EQ(window.keySettingDialog()->pf2List->currentIndex(), 7);
    EXPECT_EQ(window.embeddedInfoDialog()->line1Box->text(), QStringLiteral("FIRST LINE"));
    EXPECT_EQ(window.embeddedInfoDialog()->line2Box->text(), QStringLiteral("second"));
    EXPECT_EQ(window.serviceCalibrationDialog()->highPowerSlider->value(), 150);
    EXPECT_EQ(window.serviceCalibrationDialog()->highPowerValue->text(), QStringLiteral("150"));
    EXPECT_EQ(window.serviceCalibrationDialog()->lowPowerSlider->value(), 60);
    EXPECT_EQ(window.serviceCalibrationDialog()->lowPowerValue->text(), QStringLiteral("60"));
    const TestFrequencyDialog& testFrequencies = *window.testFrequencyDialog();
    EXPECT_EQ(testFrequencies.cellText(1, 1), QStringLiteral("438.12500"));
    EXPECT_EQ(testFrequencies.cellText(1, 2), QStringLiteral("438.13125"));
    EXPECT_EQ(testFrequencies.cellText(16, 1), QStringLiteral("145.00000"));
    EXPECT_EQ(testFrequencies.cellText(2, 1), QString());
}

// One menu item with what it opens. Menu and action are member pointers because the table is built
// before any window exists; a test binds them to its own window with .*. The dialog function asks
// the window afresh on each call, so a replaced or destroyed dialog is noticed.
struct MenuCase {
    const char* item;
    QMenu* MainWindow::*menu;
    QAction* MainWindow::*action;
    QWidget* (*dialog)(const MainWindow&);
    bool ownedByWindow;
};

const MenuCase kMenuCases[] = {
    {"mnudtmf", &MainWindow::programmingMenu, &MainWindow::optionalFunctionsAction,
     [](const MainWindow& w) -> QWidget* { return w.optionalFunctionsDialog(); }, true},
    {"Key_enactment", &MainWindow::programmingMenu, &MainWindow::keySettingAction,
     [](const MainWindow& w) -> QWidget* { return w.keySettingDialog(); }, true},
    {"mnusetin", &MainWindow::programmingMenu, &MainWindow::embeddedInfoAction,
     [](const MainWindow& w) -> QWidget* { return w.embeddedInfoDialog(); }, true},
    {"mnudebug", &MainWindow::programmingMenu, &MainWindow::serviceCalibrationAction,
     [](const MainWindow& w) -> QWidget* { return w.serviceCalibrationDialog(); }, false},
    {"mnutestfre", &MainWindow::programmingMenu, &MainWindow::testFrequencyAction,
     [](const MainWindow& w) -> QWidget* { return w.testFrequencyDialog(); }, false},
    {"mnuPass", &MainWindow::settingsMenu, &MainWindow::passwordAction,
     [](const MainWindow& w) -> QWidget* { return w.passwordDialog(); }, false},
    {"mnuabout", &MainWindow::helpMenu, &MainWindow::aboutAction,
     [](const MainWindow& w) -> QWidget* { return w.aboutDialog(); }, true},
};

TEST_F(WindowDialogsTest, EachMenuItemShowsItsDialogAsItStandsWithoutBlockingTheWindow) {
    start();
    // Changed behind the dialogs' backs: opening must not reload the controls.
    model::RadioProfile& profile = window->profile();
    profile.keyAssignments.pf2Function = 5;
    profile.embeddedInfo.line1 = "changed";
    profile.powerCalibration.highPowerLevel = 17;
    profile.testFrequencies[0].rxFrequency = "438.00000";
    profile.optionalFunctions.returnChannel = 3;

    for (const MenuCase& c : kMenuCases) {
        SCOPED_TRACE(c.item);
        QWidget* dialog = c.dialog(*window);
        ASSERT_NE(dialog, nullptr) << "made at start-up";
        EXPECT_FALSE(dialog->isVisible());
        choose((*window).*c.menu, (*window).*c.action);
        EXPECT_EQ(c.dialog(*window), dialog) << "the one made at start-up";
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_FALSE(dialog->isModal());
        EXPECT_EQ(dialog->parentWidget(), c.ownedByWindow ? window.get() : nullptr);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
    EXPECT_EQ(window->keySettingDialog()->pf2List->currentIndex(), 0);
    EXPECT_EQ(window->embeddedInfoDialog()->line1Box->text(), QString());
    EXPECT_EQ(window->serviceCalibrationDialog()->highPowerSlider->value(), 208);
    EXPECT_EQ(window->testFrequencyDialog()->cellText(1, 1), QString());
    EXPECT_EQ(window->optionalFunctionsDialog()->returnChannelList->currentIndex(), 1);
    EXPECT_TRUE(window->isEnabled());
    EXPECT_TRUE(boxes.empty());
}

// The parameter is the language number as it is stored, passed as the third start-up parameter: 0
// gives Chinese and 1 English.
class StartupLanguageTest : public WindowDialogsTest, public ::testing::WithParamInterface<int> {};

TEST_P(StartupLanguageTest, EveryDialogExistsHiddenWithTheStartupLanguagesTexts) {
    startWithParameters({0, 0, static_cast<std::uint8_t>(GetParam())});
    for (const DialogWindow& entry : dialogWindows(*window)) {
        ASSERT_NE(entry.dialog, nullptr) << entry.name;
        EXPECT_FALSE(entry.dialog->isVisible()) << entry.name;
    }
    expectEveryWindowIn(i18n::LanguageMode::fromStored(GetParam()).language());
    // Made with the start-up values and service mode off.
    EXPECT_FALSE(window->serviceCalibrationDialog()->highPowerSlider->isEnabled());
    EXPECT_FALSE(window->serviceCalibrationDialog()->lowPowerSlider->isEnabled());
    EXPECT_EQ(window->serviceCalibrationDialog()->lowPowerValue->text(), QStringLiteral("92"));
    EXPECT_EQ(window->keySettingDialog()->pf1List->currentIndex(), 10);
    EXPECT_FALSE(window->toolbarButton(QStringLiteral("TAnMa"))->isVisible());
    EXPECT_FALSE(window->toolbarButton(QStringLiteral("Login"))->isVisible());
}

// The lambda gives each case a readable suffix in the test name; the framework accepts only
// letters, digits and underscores there.
INSTANTIATE_TEST_SUITE_P(Languages, StartupLanguageTest, ::testing::Values(0, 1),
                         [](const auto& info) { return info.param == 0 ? "Chinese" : "English"; });

TEST_F(WindowDialogsTest, LanguageRoundTripOverEveryWindowKeepsChoicesAndTypedTexts) {
    start();
    // Something chosen or typed in every window that takes input.
    ui::test::choose(window->functionSettingsGroup->txTimeoutList, 5);
    choose(window->programmingMenu, window->optionalFunctionsAction);
    OptionalFunctionsDialog& optionalFunctions = *window->optionalFunctionsDialog();
    activate(&optionalFunctions);
    ui::test::choose(optionalFunctions.returnChannelList, 3);
    QTest::keyClicks(optionalFunctions.scanRxDelayBox, "25");
    choose(window->programmingMenu, window->keySettingAction);
    ui::test::choose(window->keySettingDialog()->pf2List, 7);
    choose(window->programmingMenu, window->embeddedInfoAction);
    activate(window->embeddedInfoDialog());
    QTest::keyClicks(window->embeddedInfoDialog()->line1Box, "hello");
    choose(window->programmingMenu, window->testFrequencyAction);
    TestFrequencyDialog& testFrequencies = *window->testFrequencyDialog();
    activate(&testFrequencies);
    typeIntoCell(testFrequencies.frequencyGrid, 2, 1, QStringLiteral("438.1234"));
    ASSERT_EQ(testFrequencies.cellText(2, 1), QStringLiteral("438.12000"));
    choose(window->settingsMenu, window->passwordAction);
    activate(window->passwordDialog());
    // Left open: a hidden one keeps no password.
    QTest::keyClicks(window->passwordDialog()->oldPasswordBox, "abc");

    choose(window->languageMenu, window->englishAction);
    ASSERT_EQ(i18n::languageMode(), i18n::Language::English);
    expectEveryWindowIn(i18n::Language::English);
    EXPECT_EQ(optionalFunctions.returnChannelList->currentText(),
              QStringLiteral("priority+Current"));
    EXPECT_EQ(window->keySettingDialog()->pf2List->currentText(),
              QStringLiteral("Scan & Delete temporary"));

    choose(window->languageMenu, window->chineseAction);
    ASSERT_EQ(i18n::languageMode(), i18n::Language::Chinese);
    expectEveryWindowIn(i18n::Language::Chinese);
    EXPECT_EQ(window->functionSettingsGroup->txTimeoutList->currentIndex(), 5);
    EXPECT_EQ(optionalFunctions.returnChannelList->currentIndex(), 3);
    EXPECT_EQ(optionalFunctions.scanRxDelayBox->text(), QStringLiteral("25"));
    EXPECT_EQ(window->keySettingDialog()->pf2List->currentText(), QStringLiteral("扫描+暂时删除"));
    EXPECT_EQ(window->embeddedInfoDialog()->line1Box->text(), QStringLiteral("hello"));
    EXPECT_EQ(testFrequencies.cellText(2, 1), QStringLiteral("438.12000"));
    EXPECT_EQ(testFrequencies.cellText(2, 2), QStringLiteral("438.12000"));
    EXPECT_EQ(window->passwordDialog()->oldPasswordBox->text(), QStringLiteral("abc"));
    EXPECT_EQ(window->serviceCalibrationDialog()->highPowerValue->text(), QStringLiteral("208"));
    // Only texts change: what was shown is shown, what was hidden is hidden.
    EXPECT_TRUE(optionalFunctions.isVisible());
    EXPECT_TRUE(testFrequencies.isVisible());
    EXPECT_TRUE(window->passwordDialog()->isVisible());
    EXPECT_FALSE(window->aboutDialog()->isVisible());
    EXPECT_TRUE(boxes.empty());
}

TEST_F(WindowDialogsTest, OpenedFileFillsEveryDialogAndOkEverywhereStoresExactlyWhatWasDecoded) {
    start();
    // Edits that were never confirmed give way to the file's values.
    choose(window->programmingMenu, window->embeddedInfoAction);
    activate(window->embeddedInfoDialog());
    QTest::keyClicks(window->embeddedInfoDialog()->line1Box, "typed");
    window->embeddedInfoDialog()->hide();

    openProfileFile(dialogContents());
    EXPECT_TRUE(boxes.empty());
    const model::RadioProfile decoded = window->profile();
    ASSERT_EQ(decoded.optionalFunctions, dialogContents().optionalFunctions);
    expectDialogsShowContents(*window);

    choose(window->programmingMenu, window->optionalFunctionsAction);
    QTest::mouseClick(window->optionalFunctionsDialog()->okButton, Qt::LeftButton);
    choose(window->programmingMenu, window->keySettingAction);
    QTest::mouseClick(window->keySettingDialog()->okButton, Qt::LeftButton);
    choose(window->programmingMenu, window->embeddedInfoAction);
    QTest::mouseClick(window->embeddedInfoDialog()->okButton, Qt::LeftButton);
    choose(window->programmingMenu, window->serviceCalibrationAction);
    QTest::mouseClick(window->serviceCalibrationDialog()->okButton, Qt::LeftButton);
    choose(window->programmingMenu, window->testFrequencyAction);
    QTest::mouseClick(window->testFrequencyDialog()->okButton, Qt::LeftButton);
    for (const DialogWindow& entry : dialogWindows(*window)) {
        EXPECT_FALSE(entry.dialog->isVisible()) << entry.name << " stays open after OK";
    }
    EXPECT_EQ(window->profile(), decoded);
    EXPECT_TRUE(boxes.empty());
}

// filledChannels holds channel numbers counted from 1. modeShown and channelShown are what the two
// priority boxes show after the message, which differs from what the file holds.
struct PriorityCase {
    const char* label;
    std::vector<int> filledChannels;
    MessageId message;
    const char* title;  // empty: the application's title
    int modeShown;
    const char* channelShown;
};
// The test framework finds this function by the type's namespace and prints the label in its
// messages instead of the raw bytes of the struct.
void PrintTo(const PriorityCase& c, std::ostream* out) {
    *out << c.label;
}

class DecodeOrderTest : public WindowDialogsTest,
                        public ::testing::WithParamInterface<PriorityCase> {};

// The optional functions are refreshed last: when their priority check speaks, every other view
// already shows the opened file.
TEST_P(DecodeOrderTest, PriorityMessageComesDuringOpenAfterEveryOtherView) {
    const PriorityCase& c = GetParam();
    start();
    model::RadioProfile contents = dialogContents();
    contents.channels = {};
    for (int number : c.filledChannels) {
        contents.channels[static_cast<std::size_t>(number - 1)] = channelOn("438.12500");
    }
    contents.optionalFunctions.priorityChannel = 3;  // never filled
    bool othersShown = false;
    ui::setMsgBoxAnswerer([&](const ui::MsgBoxRequest& request) {
        boxes.push_back(request);
        othersShown = window->keySettingDialog()->pf2List->currentIndex() == 7 &&
                      window->serviceCalibrationDialog()->highPowerSlider->value() == 150 &&
                      window->testFrequencyDialog()->cellText(1, 2) == "438.13125" &&
                      window->embeddedInfoDialog()->line2Box->text() == "second" &&
                      window->channelGrid->item(1, 1)->text() ==
                          (c.filledChannels.empty() ? QString() : QStringLiteral("438.12500"));
        return static_cast<int>(ui::Ok);
    });
    openProfileFile(contents);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, catalogText(c.message, i18n::Language::Chinese));
    EXPECT_EQ(boxes[0].title, c.title[0] == '\0' ? QStringLiteral("QM310 Radio Software")
                                                 : QString::fromUtf8(c.title));
    EXPECT_TRUE(othersShown) << "the optional functions were refreshed before another view";
    const OptionalFunctionsDialog& optionalFunctions = *window->optionalFunctionsDialog();
    EXPECT_EQ(optionalFunctions.priorityModeList->currentIndex(), c.modeShown);
    EXPECT_EQ(optionalFunctions.priorityChannelList->currentText(),
              QString::fromUtf8(c.channelShown));
    // The profile keeps what the file said until OK.
    EXPECT_EQ(window->profile().optionalFunctions.priorityMode, 1);
    EXPECT_EQ(window->profile().optionalFunctions.priorityChannel, 3);
}

// Both cases fix the priority on empty channel 3. With channel 1 filled, the mode stays 1 and the
// channel box moves to "01". With no channel filled there is nothing to move to, so the mode falls
// back to 0 and the box still reads "03".
INSTANTIATE_TEST_SUITE_P(
    Cases, DecodeOrderTest,
    ::testing::Values(
        PriorityCase{"EmptyFixedChannel", {1}, MessageId::EmptyChannelChosen, "", 1, "01"},
        PriorityCase{"EveryChannelEmpty", {}, MessageId::FixedNeedsChannel, "提示", 0, "03"}),
    [](const auto& info) { return std::string(info.param.label); });

// Its close box, which destroys the dialog; the deletion comes with the next turn of the loop.
void closeWithCloseBox(QPointer<PasswordDialog> dialog) {
    // The QPointer turns null when the dialog is deleted, which makes the last check possible. No
    // event loop is running here, so the deferred deletion has to be delivered by hand through
    // sendPostedEvents.
    ASSERT_FALSE(dialog.isNull());
    ASSERT_TRUE(dialog->windowHandle()->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(dialog.isNull());
}

TEST_F(WindowDialogsTest, PasswordDialogsCloseBoxDestroysItAndTheNextNeedMakesAnEmptyOne) {
    start();
    choose(window->settingsMenu, window->passwordAction);
    activate(window->passwordDialog());
    QTest::keyClicks(window->passwordDialog()->oldPasswordBox, "abc");
    closeWithCloseBox(window->passwordDialog());
    EXPECT_EQ(window->passwordDialog(), nullptr);

    // The menu item makes a new one, with empty boxes.
    choose(window->settingsMenu, window->passwordAction);
    ASSERT_NE(window->passwordDialog(), nullptr);
    EXPECT_TRUE(window->passwordDialog()->isVisible());
    EXPECT_EQ(window->passwordDialog()->oldPasswordBox->text(), QString());
    EXPECT_EQ(window->passwordDialog()->parentWidget(), nullptr);
    closeWithCloseBox(window->passwordDialog());

    // So does the language switch, which visits it: hidden, in the new language.
    choose(window->languageMenu, window->englishAction);
    ASSERT_NE(window->passwordDialog(), nullptr);
    EXPECT_FALSE(window->passwordDialog()->isVisible());
    expectWindowTextsShown(window->passwordDialog(), i18n::passwordDialogTexts(),
                           i18n::Language::English);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(WindowDialogsTest, PasswordCreateWithoutAPortSetsTheNewPasswordAndSaysSo) {
    start();
    ASSERT_FALSE(window->serialLink().isOpen());
    PasswordDialog& dialog = createPasswordWithoutAPort("old1", "new2");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, catalogText(MessageId::PortNotOpen, i18n::Language::Chinese));
    EXPECT_EQ(window->profile().commPassword, "new2");
    EXPECT_TRUE(dialog.isVisible()) << "it stays open for another try";
    EXPECT_FALSE(window->session().isRunning());
}

struct QuitCase {
    const char* label;
    void (*close)(MainWindow&);
};
void PrintTo(const QuitCase& c, std::ostream* out) {
    *out << c.label;
}

class ShutDownTest : public WindowDialogsTest, public ::testing::WithParamInterface<QuitCase> {};

// The program's main() waits in QApplication::exec for the last window to close; no dialog may
// keep it waiting, whether it hides on close or has no owner.
TEST_P(ShutDownTest, ProgramEndsWithEveryDialogOpen) {
    // The third byte selects English. The same three bytes must be in the parameter file after the
    // program has ended.
    startWithParameters({0, 0, 1});
    for (const MenuCase& c : kMenuCases) {
        choose((*window).*c.menu, (*window).*c.action);
        ASSERT_TRUE(c.dialog(*window)->isVisible()) << c.item;
    }
    // The close has to happen inside exec(): the zero timer waits until the loop runs. Closing
    // beforehand would leave exec() with no last window to wait for.
    QTimer::singleShot(0, window.get(), [this] { GetParam().close(*window); });
    // Only a program that does not end meets this.
    QTimer stuck;
    // Turns a hang into a failure: after ten seconds the loop is left with 99, so exec() does not
    // return 0. A single-shot timer is inactive once it has fired, which is what the isActive()
    // check reads.
    stuck.setSingleShot(true);
    QObject::connect(&stuck, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    stuck.start(10'000);
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_TRUE(stuck.isActive());
    EXPECT_EQ(readBytes(parameterFile()), (Bytes{0, 0, 1}));
    // The window object is still there after exec(), so its accessors can be asked. They must all
    // give null: dialogs without a parent have to be destroyed as well, not just hidden.
    for (const DialogWindow& entry : dialogWindows(*window)) {
        EXPECT_EQ(entry.dialog, nullptr) << entry.name;
    }
    // Goes through every top-level widget of the application, which also finds a window that is in
    // none of the tables here. Hidden ones may still exist.
    for (QWidget* top : QApplication::topLevelWidgets()) {
        EXPECT_FALSE(top->isVisible()) << top->objectName().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Commands, ShutDownTest,
    ::testing::Values(QuitCase{"CloseBox", [](MainWindow& w) { w.windowHandle()->close(); }},
                      QuitCase{"Quit",
                               [](MainWindow& w) {
                                   chooseMenuItem(w.menuBar(), w.fileMenu, w.quitAction);
                               }}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace qm310::ui::test
