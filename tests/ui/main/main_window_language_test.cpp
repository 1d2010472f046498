// The language switch of the main window and the language it starts in.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

#include "i18n/main_window_texts.h"
#include "ui/grid/channel_grid.h"
#include "ui/language/apply_captions.h"
#include "ui/main/function_settings_group.h"
#include "ui/main/main_window_harness.h"
#include "ui/support/window_texts_check.h"

namespace qm310::ui::test {
namespace {

// Every caption and list entry of the main window's table shows the text of the language.
void expectTableShown(MainWindow& window, i18n::Language language) {
    // Title, Undo and Redo depend on the window's state, so their expected texts come from the
    // live window through mainWindowStateTexts. The table's fixed captions alone would miss the
    // "*" that an unsaved change puts before the title.
    expectWindowTextsShown(&window, i18n::mainWindowTexts(), language,
                           mainWindowStateTexts(window, language));
}

// With no parameter file the window starts in Chinese, so the first command is a real switch and
// the second has to bring back what the first replaced.
TEST_F(MainWindowTest, EnglishAndBackRestoresEveryChineseText) {
    start();
    FunctionSettingsGroup& group = *window->functionSettingsGroup;
    // The entries run in steps of 15 seconds from 15, so index 5 is (5 + 1) * 15 = 90 seconds and
    // index 39 is 600. Picking an entry other than the default 180 gives the switch a selection it
    // could lose, and makes the title carry its "*".
    group.txTimeoutList->setCurrentIndex(5);
    expectTableShown(*window, i18n::Language::Chinese);

    trigger(window->englishAction);
    EXPECT_EQ(i18n::languageMode(), i18n::Language::English);
    expectTableShown(*window, i18n::Language::English);
    // A few texts spelt out, so that a slip in the table itself shows too. The changed list is
    // an unsaved change, which the title marks.
    EXPECT_EQ(window->windowTitle(), QStringLiteral("*QM310 Radio Software V1.00"));
    EXPECT_EQ(window->englishAction->text(), QStringLiteral("Englist"));
    EXPECT_EQ(window->optionalFunctionsAction->text(), QStringLiteral("Optional function (&O)"));
    EXPECT_EQ(group.txTimeoutList->itemText(39), QStringLiteral("600 S"));
    EXPECT_EQ(group.squelchLevelList->itemText(0), QStringLiteral("0 Group"));
    // The entries get new texts on a switch, yet the selected index has to survive, or a mere
    // change of language would look like another choice of timeout.
    EXPECT_EQ(group.txTimeoutList->currentIndex(), 5) << "the selection stays";
    EXPECT_EQ(group.txTimeoutList->currentText(), QStringLiteral("90 S"));
    EXPECT_EQ(window->channelGrid->item(0, 1)->text(), QStringLiteral("RX frequency"));

    trigger(window->chineseAction);
    EXPECT_EQ(i18n::languageMode(), i18n::Language::Chinese);
    expectTableShown(*window, i18n::Language::Chinese);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("*QM310对讲机编程软件 V1.00"));
    EXPECT_EQ(group.txTimeoutList->itemText(0), QStringLiteral("15 秒"));
    EXPECT_EQ(group.txTimeoutList->itemText(39), QStringLiteral("600 秒"));
    EXPECT_EQ(group.preAlertList->itemText(10), QStringLiteral("10 秒"));
    EXPECT_EQ(window->functionSettingsGroup->voxInhibitBox->text(),
              QStringLiteral("接收时禁止VOX"));
    EXPECT_EQ(window->channelGrid->item(0, 1)->text(), QStringLiteral("接收频率"));
    EXPECT_EQ(group.txTimeoutList->currentIndex(), 5);
}

// After a switch at run time the window makes room for the longer texts of the other language.
TEST_F(MainWindowTest, TextsOfEitherLanguageFit) {
    start();
    // The start is in Chinese, so each of the three commands changes the language. The second
    // English round checks that room is made again after the window was laid out for Chinese.
    for (QAction* command : {window->englishAction, window->chineseAction, window->englishAction}) {
        trigger(command);
        // Layout work caused by the new texts is posted to the event loop; without this the widths
        // below could still be those of the previous language.
        QApplication::processEvents();
        const QList<QWidget*> controls = window->findChildren<QWidget*>();
        for (QWidget* control : controls) {
            // Hidden controls are passed over because a layout gives them no room, so their width
            // says nothing about their text.
            if (!control->isVisible() || (qobject_cast<QLabel*>(control) == nullptr &&
                                          qobject_cast<QCheckBox*>(control) == nullptr &&
                                          qobject_cast<QComboBox*>(control) == nullptr)) {
                continue;
            }
            EXPECT_GE(control->width(), control->sizeHint().width())
                << control->objectName().toStdString() << " in mode "
                << int{i18n::languageMode().stored()};
        }
        // Measures the text of entry 9 itself, whichever entry is selected, so a long unselected
        // entry counts too.
        EXPECT_GE(window->functionSettingsGroup->squelchLevelList->width(),
                  window->functionSettingsGroup->squelchLevelList->fontMetrics().horizontalAdvance(
                      window->functionSettingsGroup->squelchLevelList->itemText(9)));
    }
}

TEST_F(MainWindowTest, LanguageCommandsRerenderTheChannelLists) {
    start();
    // Channel 0 appears in grid row 1, since row 0 holds the headings. The record is filled
    // directly in the profile, and refresh() then brings the cells up to date.
    model::ChannelRecord& channel = window->profile().channels[0];
    channel.rxFrequency = "438.12500";
    channel.txFrequency = "438.12500";
    channel.power = model::Power::High;
    window->profile().listPositions[0].power = 1;
    window->channelGrid->refresh();
    // An assertion, because the two switches below prove nothing unless the cell starts with the
    // Chinese text.
    ASSERT_EQ(window->channelGrid->item(1, 5)->text(), QStringLiteral("高"));
    trigger(window->englishAction);
    EXPECT_EQ(window->channelGrid->item(1, 5)->text(), QStringLiteral("Hight"));
    trigger(window->chineseAction);
    EXPECT_EQ(window->channelGrid->item(1, 5)->text(), QStringLiteral("高"));
}

// The third byte of the parameter file is the language: 0 Chinese, 1 English. The value 2 also
// shows English but is a mode of its own: both commands leave it alone, and closing writes 2 back
// rather than 1.
TEST_F(MainWindowTest, ModeTwoShowsEnglishAndNeitherCommandActs) {
    startWithParameters({0, 0, 2});
    EXPECT_EQ(i18n::languageMode().stored(), 2);
    expectTableShown(*window, i18n::LanguageMode::fromStored(2).language());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("QM310 Radio Software V1.00"));
    trigger(window->chineseAction);
    EXPECT_EQ(i18n::languageMode().stored(), 2);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("QM310 Radio Software V1.00"));
    trigger(window->englishAction);
    EXPECT_EQ(i18n::languageMode().stored(), 2);
    window->close();
    EXPECT_EQ(readBytes(parameterFile()), (Bytes{0, 0, 2}));
}

TEST_F(MainWindowTest, PickingTheCurrentLanguageChangesNothing) {
    start();
    // The hand-set title serves as a marker: a real switch rewrites the title, so "kept" surviving
    // shows that the command did no work.
    window->setWindowTitle(QStringLiteral("kept"));
    trigger(window->chineseAction);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("kept"));
    trigger(window->englishAction);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("QM310 Radio Software V1.00"));
    window->setWindowTitle(QStringLiteral("kept"));
    trigger(window->englishAction);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("kept"));
}

// The byte asks for Chinese and the stored setting for English, so the English captions can only
// come from the setting. It is deleted once read, and from then on the language byte written at
// close carries the choice.
TEST_F(MainWindowTest, SettingsInstructionWinsOverTheParameterByteOnce) {
    const std::string name = FakeSettingsStore::name("PM-31", "Languages");
    // Filled before the start, because the fake store works on this map and the window consults it
    // while starting up.
    settings[name] = "english";
    startWithParameters({0, 0, 0});
    EXPECT_EQ(i18n::languageMode(), i18n::Language::English);
    EXPECT_EQ(window->fileMenu->title(), QStringLiteral("File(&F)"));
    EXPECT_EQ(deletedSettings, std::vector<std::string>{name});
    window->close();
    EXPECT_EQ(readBytes(parameterFile())[2], 1) << "the next start keeps English";
}

}  // namespace
}  // namespace qm310::ui::test
