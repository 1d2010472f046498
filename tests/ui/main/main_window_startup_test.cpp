// Start-up from the parameter file, the Lock command, the toolbar and shortcuts, and shut-down
// writing the parameter file back.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QSignalSpy>
#include <QToolBar>
#include <QToolButton>

#include "model/value_tables.h"
#include "ui/grid/channel_grid.h"
#include "ui/main/app_paths.h"
#include "ui/main/band_group.h"
#include "ui/main/function_settings_group.h"
#include "ui/main/main_window_harness.h"
#include "ui/support/picture_check.h"

namespace qm310::ui::test {
namespace {

// This is not the plain opposite of inputDisabled: if only some of the three areas are enabled,
// both functions return false. A lock that reaches just part of the input therefore fails
// whichever state a test expects.
bool inputEnabled(const MainWindow& w) {
    return w.bandGroup->isEnabled() && w.functionSettingsGroup->isEnabled() &&
           w.channelGrid->isEnabled();
}
bool inputDisabled(const MainWindow& w) {
    return !w.bandGroup->isEnabled() && !w.functionSettingsGroup->isEnabled() &&
           !w.channelGrid->isEnabled();
}

TEST_F(MainWindowTest, LockedParameterFileStartsLockedAndOneLockCommandUnlocks) {
    // The bytes are lock, port number and language, here locked, port 3, Chinese.
    startWithParameters({1, 3, 0});
    EXPECT_TRUE(window->lockAction->isChecked());
    EXPECT_TRUE(inputDisabled(*window));
    // Menus and toolbar stay available while locked.
    EXPECT_TRUE(window->fileMenu->isEnabled());
    EXPECT_TRUE(window->toolbar->isEnabled());

    // The action is a toggle: the first trigger releases the lock read from the file, the second
    // sets it again.
    trigger(window->lockAction);
    EXPECT_FALSE(window->lockAction->isChecked());
    EXPECT_TRUE(inputEnabled(*window));

    trigger(window->lockAction);
    EXPECT_TRUE(inputDisabled(*window));
}

// Only the value 1 means locked; 0, 2 and 255 all start with the input enabled.
TEST_F(MainWindowTest, LockByteOtherThanOneStartsUnlocked) {
    for (std::uint8_t lock : {0, 2, 255}) {
        SCOPED_TRACE(static_cast<int>(lock));
        startWithParameters({lock, 0, 0});
        EXPECT_FALSE(window->lockAction->isChecked());
        EXPECT_TRUE(inputEnabled(*window));
        // The old window has to go before the next round: build() constructs the new window before
        // assigning it, so two would otherwise exist at once.
        window.reset();
    }
}

// Each byte is traced from start to file: Lock turns 0 into 1, port 7 goes through untouched, and
// the English command turns 0 into 1.
TEST_F(MainWindowTest, ShutDownWritesLockPortAndLanguage) {
    startWithParameters({0, 7, 0});
    EXPECT_EQ(window->portNumber(), 7);
    trigger(window->lockAction);
    trigger(window->englishAction);
    window->close();
    EXPECT_EQ(readBytes(parameterFile()), (Bytes{1, 7, 1}));
}

// The start is locked here, so one Lock command gives 0, while port 12 and English stay as read.
// Quit has to write the file just as closing the window does.
TEST_F(MainWindowTest, QuitClosesTheWindowAndWritesTheFile) {
    startWithParameters({1, 12, 1});
    trigger(window->lockAction);
    trigger(window->quitAction);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(readBytes(parameterFile()), (Bytes{0, 12, 1}));
}

// A missing file acts like the bytes 0, 0, 0, and those are written at close even though nothing
// was changed.
TEST_F(MainWindowTest, MissingParameterFileStartsUnlockedInChineseAndIsWrittenAtTheEnd) {
    start();
    EXPECT_FALSE(window->lockAction->isChecked());
    EXPECT_EQ(i18n::languageMode(), i18n::Language::Chinese);
    EXPECT_EQ(window->portNumber(), 0);
    window->close();
    EXPECT_EQ(readBytes(parameterFile()), (Bytes{0, 0, 0}));
}

TEST_F(MainWindowTest, StartsWithTheRadiosDefaults) {
    start();
    // Forty steps of 15 seconds end at 600, and the default of 180 is the twelfth entry, index 11.
    EXPECT_EQ(window->functionSettingsGroup->txTimeoutList->count(), 40);
    EXPECT_EQ(window->functionSettingsGroup->txTimeoutList->currentText(),
              QStringLiteral("180 秒"));
    EXPECT_EQ(window->functionSettingsGroup->preAlertList->currentText(), QStringLiteral("关闭"));
    EXPECT_EQ(window->functionSettingsGroup->squelchLevelList->currentText(),
              QStringLiteral("4 级"));
    EXPECT_EQ(window->functionSettingsGroup->voicePromptList->currentText(),
              QStringLiteral("中文"));
    EXPECT_EQ(window->functionSettingsGroup->batterySaveList->currentIndex(), 1);
    EXPECT_EQ(window->functionSettingsGroup->beepList->currentIndex(), 1);
    EXPECT_EQ(window->functionSettingsGroup->voxFunctionList->currentIndex(), 0);
    EXPECT_EQ(window->functionSettingsGroup->voxGainList->currentIndex(), 0);
    EXPECT_EQ(window->functionSettingsGroup->voxDelayList->currentText(), QStringLiteral("0.3S"));
    EXPECT_FALSE(window->functionSettingsGroup->cancelOperationBox->isChecked());
    EXPECT_FALSE(window->functionSettingsGroup->voxInhibitBox->isChecked());
    EXPECT_EQ(window->bandGroup->bandList->currentIndex(), 0);
    // The grid's limits have to agree with the band selected in the list, so the pair is checked
    // next to index 0.
    EXPECT_EQ(window->channelGrid->bandLimits(), std::make_pair(400, 480));
    EXPECT_EQ(window->profile().keyAssignments.pf1Function, 10);
    EXPECT_EQ(window->serviceFlag(), 0);
    // The window is already shown at this point, so a false isVisible() means the control itself
    // is hidden and not merely that its parent is.
    EXPECT_FALSE(window->progressBar->isVisible());
    EXPECT_FALSE(window->statusLabel->isVisible());
    EXPECT_FALSE(window->bandGroup->passwordLabel->isVisible()) << "the password is never shown";
    EXPECT_TRUE(boxes.empty()) << "start-up asks nothing";
}

TEST_F(MainWindowTest, FunctionSettingsFollowTheLists) {
    start();
    FunctionSettingsGroup& group = *window->functionSettingsGroup;
    group.squelchLevelList->setFocus();
    // The squelch list starts at level 4, so one Down key gives 5. End then goes to the last
    // timeout, index 39, and the click ticks a box that starts clear. Real input is used so that
    // the path from control to profile is tested.
    QTest::keyClick(group.squelchLevelList, Qt::Key_Down);
    group.txTimeoutList->setFocus();
    QTest::keyClick(group.txTimeoutList, Qt::Key_End);
    QTest::mouseClick(group.voxInhibitBox, Qt::LeftButton);
    const model::FunctionSettings& settings = window->profile().functionSettings;
    EXPECT_EQ(settings.squelchLevel, 5);
    EXPECT_EQ(settings.txTimeout, 39);
    EXPECT_EQ(settings.voxInhibitOnReceive, 1);

    // Now the other direction, from profile to controls: -1 has no entry and has to leave the list
    // without a selection.
    window->profile().functionSettings.txTimeout = -1;
    window->profile().functionSettings.voxGain = 10;
    group.refresh();
    EXPECT_EQ(group.txTimeoutList->currentIndex(), -1);
    EXPECT_EQ(group.voxGainList->currentText(), QStringLiteral("10"));
    // Setting a list's index in refresh() can emit the same change signal as a user's choice, so
    // the stored value is checked to be still -1.
    EXPECT_EQ(window->profile().functionSettings.txTimeout, -1) << "showing wrote nothing back";
}

TEST_F(MainWindowTest, EachToolbarButtonTriggersItsMenuItem) {
    start();
    struct Case {
        const char* key;
        QAction* item;
    };
    // The order matters: the scripted boxes and file dialogs below are used up in the order these
    // buttons are clicked.
    const Case cases[] = {{"new", window->newAction},
                          {"open", window->openAction},
                          {"save", window->saveAction},
                          {"read", window->readAction},
                          {"write", window->writeAction}};
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    for (const Case& c : cases) {
        // Held by pointer because a QSignalSpy can be neither copied nor moved into the vector.
        spies.push_back(std::make_unique<QSignalSpy>(c.item, &QAction::triggered));
    }
    // The New question, then the port message of read and write: no port is open.
    answers = {ui::Cancel, ui::Ok, ui::Ok};
    // Open takes the first empty answer and Save the second; TearDown fails the test if either is
    // left over.
    fileAnswers = {{}, {}};  // the open and save dialogs, cancelled
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        SCOPED_TRACE(cases[k].key);
        QAction* button = window->toolbarButton(QString::fromLatin1(cases[k].key));
        ASSERT_NE(button, nullptr);
        // Clicks the button's own widget instead of triggering its action, so the way from the
        // toolbar to the menu item is covered.
        QTest::mouseClick(window->toolbar->widgetForAction(button), Qt::LeftButton);
        for (std::size_t j = 0; j < spies.size(); ++j) {
            // All five spies are checked after every click, so a button wired to a second or a
            // wrong item shows up.
            EXPECT_EQ(spies[j]->count(), j == k ? 1 : 0) << cases[j].key;
        }
        // Reset, because the next rounds expect a count of 0 for this item.
        spies[k]->clear();
    }
    // New, Read and Write ask one box each; Open and Save show one file dialog each.
    EXPECT_EQ(boxes.size(), 3u);
    EXPECT_EQ(dialogs.size(), 2u);
}

TEST_F(MainWindowTest, TheToolbarShowsItsIconsAndTheBandGroupTheLogo) {
    start();
    for (const char* key : {"new", "open", "save", "read", "write", "TAnMa"}) {
        SCOPED_TRACE(key);
        QAction* button = window->toolbarButton(QString::fromLatin1(key));
        ASSERT_NE(button, nullptr);
        // Rendered at the toolbar's own icon size, as the button would show it.
        EXPECT_TRUE(showsAPicture(button->icon().pixmap(window->toolbar->iconSize())));
    }
    EXPECT_TRUE(showsAPicture(window->bandGroup->logo->pixmap()));
}

TEST_F(MainWindowTest, ServiceButtonsAreHiddenAndHaveNoTooltip) {
    start();
    QSignalSpy pressed(window.get(), &MainWindow::serviceButtonPressed);
    for (const char* key : {"TAnMa", "Login"}) {
        QAction* button = window->toolbarButton(QString::fromLatin1(key));
        ASSERT_NE(button, nullptr) << key;
        EXPECT_FALSE(button->isVisible()) << key;
        EXPECT_TRUE(button->toolTip().isEmpty()) << key;
    }
    // The hidden button is shown for this test only, so that its widget can take a click; that
    // click has to reach the window's signal once.
    window->toolbarButton(QStringLiteral("TAnMa"))->setVisible(true);
    QTest::mouseClick(
        window->toolbar->widgetForAction(window->toolbarButton(QStringLiteral("TAnMa"))),
        Qt::LeftButton);
    EXPECT_EQ(pressed.count(), 1);
}

TEST_F(MainWindowTest, CtrlRAndCtrlWTriggerReadAndWrite) {
    start();
    QSignalSpy read(window->readAction, &QAction::triggered);
    QSignalSpy write(window->writeAction, &QAction::triggered);
    answers = {ui::Ok, ui::Ok};  // no port is open
    // The key goes to the window and not to a control. A shortcut needs an active window, which
    // start() has waited for.
    QTest::keyClick(window.get(), Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(read.count(), 1);
    EXPECT_EQ(write.count(), 0);
    QTest::keyClick(window.get(), Qt::Key_W, Qt::ControlModifier);
    EXPECT_EQ(write.count(), 1);
}

TEST_F(MainWindowTest, StatusTextSitsOnTheGridsLowerLeftCorner) {
    start();
    window->setStatusText(QStringLiteral("正在通信"));
    window->statusLabel->show();
    const QRect grid = window->channelGrid->geometry();
    const QRect label = window->statusLabel->geometry();
    EXPECT_TRUE(grid.contains(label)) << "over the grid";
    // Lower left means within a quarter of the grid's width from its left edge and a quarter of
    // its height from its bottom.
    EXPECT_LT(label.left() - grid.left(), grid.width() / 4);
    EXPECT_LT(grid.bottom() - label.bottom(), grid.height() / 4);
    EXPECT_GE(label.width(), window->statusLabel->sizeHint().width()) << "sized to its text";
    // After growing by 120 by 90 the label's offset from the grid's bottom left corner has to be
    // the same, so it must move along with the grid. The events are processed first to let the
    // layout settle.
    window->resize(window->size() + QSize(120, 90));
    QApplication::processEvents();
    EXPECT_EQ(
        window->statusLabel->geometry().bottomLeft() - window->channelGrid->geometry().bottomLeft(),
        label.bottomLeft() - grid.bottomLeft())
        << "follows the grid";
}

TEST(AppPaths, ScratchFolderTakesTheParameterFile) {
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    // Neither of the two nested folders exists yet, so finding them later shows that
    // parameterFilePath() made them.
    const QString nested = scratch.filePath(QStringLiteral("made/here"));
    qputenv(kConfigFolderVariable, nested.toLocal8Bit());
    const std::filesystem::path file = parameterFilePath();
    // Cleared right after the call, because the variable belongs to the whole process and would
    // redirect later tests as well.
    qunsetenv(kConfigFolderVariable);
    EXPECT_EQ(file, toPath(nested) / "parameter");
    EXPECT_TRUE(QDir(nested).exists()) << "the folder is made for the file";
}

TEST(AppPaths, TheParameterFileStaysBesideAProgramOnlyOutsideTheInstalledPrograms) {
    QTemporaryDir folders;
    ASSERT_TRUE(folders.isValid());
    const QString copied = folders.filePath(QStringLiteral("copied"));
    const QString installed = folders.filePath(QStringLiteral("usr/bin"));
    const QString linked = folders.filePath(QStringLiteral("bin"));
    ASSERT_TRUE(QDir().mkpath(copied));
    ASSERT_TRUE(QDir().mkpath(installed));
    // Gives the installed folder a second path, so a comparison of the path texts alone would take
    // the two for different folders.
    ASSERT_TRUE(QFile::link(installed, linked));
    struct Case {
        QString program;
        QString install;
        bool beside;
    };
    // The file stays beside the program when that folder can be written and is not the
    // installation folder, however its path is spelt. "gone" and "none" are never created: a
    // missing program folder gives false, while a missing installation folder rules nothing out.
    const Case cases[] = {
        {copied, installed, true},                                     // a copied program
        {installed, installed, false},                                 // installed, even for root
        {linked, installed, false},                                    // the same folder by a link
        {installed + QStringLiteral("/"), installed, false},           // spelt another way
        {folders.filePath(QStringLiteral("gone")), installed, false},  // cannot be written
        {copied, folders.filePath(QStringLiteral("none")), true},      // no installation
    };
    for (const Case& c : cases) {
        EXPECT_EQ(keepsParameterFileBeside(c.program, c.install), c.beside)
            << c.program.toStdString() << " with " << c.install.toStdString();
    }
}

}  // namespace
}  // namespace qm310::ui::test
