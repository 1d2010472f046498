// Reading and writing the radio through the main window: its commands against the real simulated
// radio program on a pseudo-terminal, with what the window shows during and after a session.
#include <signal.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QSignalSpy>
#include <QToolBar>
#include <memory>

#include "i18n/message_catalog.h"
#include "model/memory_image.h"
#include "sim/sim_process.h"
#include "storage/profile_file.h"
#include "ui/grid/channel_grid.h"
#include "ui/language/apply_captions.h"
#include "ui/language/qstring_text.h"
#include "ui/main/band_group.h"
#include "ui/main/function_settings_group.h"
#include "ui/main/sim_radio_window_harness.h"
#include "ui/main/window_session.h"

namespace qm310::ui::test {
namespace {

using i18n::MessageId;
using ui::catalogText;

// Runs the main window's read and write commands against a simulated radio process and checks the
// widgets, the profile and the radio's memory afterwards. Tests start both sides with
// startOnRadio, trigger a command and follow the session with waitForEnd. A success then still has
// its display to run, which finishSuccessDisplay completes. Message boxes take their replies from
// answers, which has to be filled before the box comes up, and are recorded in boxes.
// radioContents serves both as what the radio is loaded with and as what the window must hold
// after a read.
model::ChannelRecord channel(const char* rx, const char* tx, const char* rxTone) {
    model::ChannelRecord record;
    record.rxFrequency = *model::Frequency::fromText(rx);
    record.txFrequency = *model::Frequency::fromText(tx);
    record.rxTone = model::ToneCode::fromText(rxTone);
    record.txTone = model::ToneCode::off();
    record.power = model::Power::Low;
    record.busyLockout = model::BusyLockout::Carrier;
    record.bandwidth = model::Bandwidth::Narrow;
    record.scanAdd = model::ScanAdd::Yes;
    return record;
}

// What the simulated radio holds before a read: another band, three channels, other settings.
model::RadioProfile radioContents() {
    model::RadioProfile radio;
    radio.band = 5;  // 136-174MHz
    radio.channels[0] = channel("145.50000", "145.50000", "88.5");
    // The one channel whose two frequencies differ (146.02500 and 146.62500), so that mixed-up
    // receive and transmit columns would show.
    radio.channels[1] = channel("146.02500", "146.62500", "D023N");
    // Index 9 is channel 10. The gap before it lets the read test check that channels which are
    // empty on the radio stay blank in the table.
    radio.channels[9] = channel("151.00000", "151.00000", "67.0");
    radio.functionSettings.squelchLevel = 7;
    radio.functionSettings.beep = 0;
    return radio;
}

// Counts how often a widget was shown: the status text blinks.
class ShowCounter : public QObject {
  public:
    // The widget does not own the filter. Qt removes a filter when it is destroyed, so a counter
    // on a test's stack may go before the widget does.
    explicit ShowCounter(QWidget* widget) { widget->installEventFilter(this); }
    int shows = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            ++shows;
        }
        // False passes the event on, so the widget behaves as if unwatched; true would swallow it.
        return false;
    }
};

class WindowRadioTest : public SimRadioWindowTest {
  protected:
    // True only when all four are disabled. A false result therefore does not prove that the
    // controls are back; the tests use controlsEnabled for that.
    bool controlsDisabled() const {
        return !window->toolbar->isEnabled() && !window->programmingMenu->isEnabled() &&
               !window->toolbarButton(QStringLiteral("read"))->isEnabled() &&
               !window->toolbarButton(QStringLiteral("write"))->isEnabled();
    }

    // Table rows count from 1 for channels, so channels[9] is row 10. The cell must have an item
    // even when its channel is empty, because the pointer is used without a check.
    QString cell(int row, Column column) const {
        return window->channelGrid->item(row, static_cast<int>(column))->text();
    }
};

// Covers the idle half: the intervals are set before any session, but neither timer runs. The read
// test below checks that they start and stop.
TEST_F(WindowRadioTest, TimersTickAtTheirIntervalsOnlyDuringASession) {
    startOnRadio(model::RadioProfile{});
    EXPECT_EQ(timer("Timer1")->interval(), 500);
    EXPECT_EQ(timer("Timer2")->interval(), 200);
    EXPECT_FALSE(timer("Timer1")->isActive());
    EXPECT_FALSE(timer("Timer2")->isActive());
}

TEST_F(WindowRadioTest, ReadFromTheMenuShowsTheRadiosChannelsAndTheSuccessText) {
    // Locked: the read still runs, and its start enables the band group.
    startOnRadio(radioContents(), {}, /*lock=*/1);
    ShowCounter blinks(window->statusLabel);
    // radioContents sets no password, so this text must be gone after the read. That shows the
    // whole profile was replaced, not just the fields that the table displays.
    window->profile().commPassword = "kept";
    ASSERT_FALSE(window->bandGroup->isEnabled());

    // The checks from here to waitForEnd look at what the start of the session alone has changed.
    window->readAction->trigger();
    EXPECT_TRUE(controlsDisabled());
    EXPECT_TRUE(window->bandGroup->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), window->bandGroup->bandList);
    EXPECT_TRUE(timer("Timer1")->isActive());
    EXPECT_TRUE(timer("Timer2")->isActive());

    // The session is over here but its display is not: Timer1 has stopped while the controls are
    // still disabled.
    EXPECT_EQ(waitForEnd(), link::SessionOutcome::Succeeded);
    EXPECT_EQ(window->statusLabel->text(), QStringLiteral("读频成功！"));
    EXPECT_TRUE(controlsDisabled()) << "during the success display";
    // The bar has reached its end, and shows it while the success text blinks.
    EXPECT_TRUE(window->progressBar->isVisible());
    EXPECT_EQ(window->progressBar->value(), 425);
    EXPECT_EQ(window->progressBar->maximum(), 425);
    EXPECT_FALSE(timer("Timer1")->isActive());

    EXPECT_EQ(cell(1, Column::RxFrequency), QStringLiteral("145.50000"));
    EXPECT_EQ(cell(1, Column::RxTone), QStringLiteral("88.5"));
    EXPECT_EQ(cell(2, Column::TxFrequency), QStringLiteral("146.62500"));
    EXPECT_EQ(cell(2, Column::RxTone), QStringLiteral("D023N"));
    EXPECT_EQ(cell(10, Column::RxFrequency), QStringLiteral("151.00000"));
    EXPECT_EQ(cell(3, Column::RxFrequency), QString()) << "empty on the radio";
    EXPECT_EQ(window->bandGroup->bandList->currentText(), QStringLiteral("136-174MHz"));
    // The table keeps its own limits, which have to follow the band that came from the radio.
    EXPECT_EQ(window->channelGrid->bandLimits(), std::make_pair(136, 174));
    EXPECT_EQ(window->functionSettingsGroup->squelchLevelList->currentIndex(), 7);
    EXPECT_EQ(window->functionSettingsGroup->beepList->currentIndex(), 0);
    // Compares all channels with all their fields, which the sampled cells above do not.
    EXPECT_EQ(window->profile().channels, radioContents().channels);
    EXPECT_TRUE(window->profile().commPassword.empty()) << "the radio's, which is empty";

    finishSuccessDisplay();
    EXPECT_FALSE(window->statusLabel->isVisible());
    EXPECT_FALSE(window->progressBar->isVisible()) << "gone with the success text";
    EXPECT_FALSE(timer("Timer2")->isActive());
    // Only a lower bound, since the number of blinks depends on how long the display ran.
    EXPECT_GE(blinks.shows, 1) << "the status text was shown";
    EXPECT_TRUE(boxes.empty());
}

TEST_F(WindowRadioTest, CtrlWWritesTheWindowsEditsIntoTheRadio) {
    startOnRadio(model::RadioProfile{});
    // Channel 1 typed into the table, squelch from its list.
    const QRect rxCell = window->channelGrid->visualRect(
        window->channelGrid->model()->index(1, static_cast<int>(Column::RxFrequency)));
    // visualRect gives viewport coordinates, so the click has to go to the viewport and not to the
    // table itself.
    QTest::mouseClick(window->channelGrid->viewport(), Qt::LeftButton, {}, rxCell.center());
    for (char c : std::string("438.12500")) {
        // The focus widget is looked up again for each key, because the first key can open a cell
        // editor that then takes the focus.
        QTest::keyClick(QApplication::focusWidget(), c);
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_EQ(cell(1, Column::RxFrequency), QStringLiteral("438.12500"));
    window->functionSettingsGroup->squelchLevelList->setFocus();
    // One step down takes the list from 4 to 5, and the profile must follow at once, without any
    // confirming step.
    QTest::keyClick(window->functionSettingsGroup->squelchLevelList, Qt::Key_Down);
    ASSERT_EQ(window->profile().functionSettings.squelchLevel, 5);

    QTest::keyClick(window.get(), Qt::Key_W, Qt::ControlModifier);
    EXPECT_TRUE(controlsDisabled());
    EXPECT_EQ(waitForEnd(), link::SessionOutcome::Succeeded);
    EXPECT_EQ(window->statusLabel->text(), QStringLiteral("写频成功！"));
    EXPECT_EQ(window->progressBar->value(), 300);
    finishSuccessDisplay();

    model::RadioProfile written;
    // Decodes what the radio really stored, so the test does not rest on the success text alone.
    model::DecodeImage(radioMemory(), written);
    EXPECT_EQ(written.channels[0].rxFrequency.text(), "438.12500");
    EXPECT_EQ(written.channels[0].txFrequency.text(), "438.12500") << "a new channel's defaults";
    EXPECT_EQ(written.channels, window->profile().channels);
    EXPECT_EQ(written.functionSettings, window->profile().functionSettings);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(WindowRadioTest, ToolbarButtonReadsAndAWriteDuringTheSessionIsNoCommand) {
    startOnRadio(radioContents());
    // Connected before the click, so that no end of a session can be missed.
    QSignalSpy ended(session, &WindowSession::ended);
    // An action has no place on the screen; the click needs the button that the toolbar made for
    // it.
    QTest::mouseClick(
        window->toolbar->widgetForAction(window->toolbarButton(QStringLiteral("read"))),
        Qt::LeftButton);
    ASSERT_TRUE(window->session().isRunning());
    // The Programming menu is disabled: its shortcut starts nothing.
    QTest::keyClick(window.get(), Qt::Key_W, Qt::ControlModifier);
    EXPECT_EQ(waitForEnd(), link::SessionOutcome::Succeeded);
    // Had Ctrl+W started a write, the direction would be Write or a second end would be counted.
    EXPECT_EQ(window->session().direction(), link::SessionDirection::Read);
    EXPECT_EQ(ended.count(), 1);
    EXPECT_EQ(window->profile().channels, radioContents().channels);
}

TEST_F(WindowRadioTest, RadioThatNeverAnswersGivesTheCommunicationErrorAndChangesNothing) {
    startOnRadio(radioContents(), {"--fault", "no-answer"}, 0, /*language=*/1);
    const model::RadioProfile before = window->profile();
    // Six supervision ticks without an answer end the session; they come quickly here.
    timer("Timer1")->setInterval(1);
    // Queued before the read, since the box comes up while waitForEnd is still running.
    answers = {ui::Ok};

    window->readAction->trigger();
    EXPECT_EQ(waitForEnd(), link::SessionOutcome::TimedOut);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, catalogText(MessageId::CommunicationError, i18n::Language::English));
    EXPECT_EQ(boxes[0].style, 16);
    EXPECT_EQ(boxes[0].title, QStringLiteral("QM310 Radio Software"));
    EXPECT_EQ(boxes[0].buttons, QStringList{QStringLiteral("OK")});
    EXPECT_TRUE(controlsEnabled());
    EXPECT_FALSE(window->statusLabel->isVisible());
    EXPECT_FALSE(window->progressBar->isVisible());
    EXPECT_FALSE(timer("Timer1")->isActive());
    EXPECT_FALSE(timer("Timer2")->isActive());
    EXPECT_EQ(window->profile(), before);
    EXPECT_TRUE(window->serialLink().isOpen()) << "the port stays open for the next try";
}

TEST_F(WindowRadioTest, PulledCableEndsTheSessionWithTheMessageAndTheNextReadAsksForAPort) {
    startOnRadio(radioContents(), {"--fault", "silent-after:3"});
    const model::RadioProfile before = window->profile();
    window->readAction->trigger();
    // The silent radio holds the read at 75 of 425. The kill must follow before six ticks of 500
    // ms pass, or the session would end as TimedOut.
    ASSERT_TRUE(waitFor([this] { return window->progressBar->value() >= 75; }));
    answers = {ui::Ok};
    // SIGKILL cannot be caught, so the program gets no chance to end the session and its side of
    // the pseudo-terminal simply closes.
    radio->signal(SIGKILL);
    EXPECT_EQ(waitForEnd(), link::SessionOutcome::LinkLost);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, catalogText(MessageId::CommunicationError, i18n::Language::Chinese));
    EXPECT_TRUE(controlsEnabled());
    EXPECT_FALSE(window->serialLink().isOpen());
    EXPECT_EQ(window->profile(), before);

    answers = {ui::Ok};
    // No session starts this time, so there is nothing to wait for: the second box is there as
    // soon as trigger returns.
    window->readAction->trigger();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1].text, catalogText(MessageId::PortNotOpen, i18n::Language::Chinese));
}

TEST_F(WindowRadioTest, ClosingDuringASessionWritesTheParameterFileAndEndsIt) {
    startOnRadio(radioContents(), {"--fault", "no-answer"});
    window->readAction->trigger();
    ASSERT_TRUE(window->session().isRunning());
    // No answer is queued, as closing during a read brings up no question.
    window->close();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(readBytes(parameterFile()), (Bytes{0, 1, 0}));
    EXPECT_FALSE(timer("Timer1")->isActive()) << "no time-out message after the window went";
    EXPECT_FALSE(timer("Timer2")->isActive());
}

}  // namespace
}  // namespace qm310::ui::test
