// Quitting while the window talks to the radio: a write asks first, as it would leave the radio
// half-written, and either answer does what it says; a read asks nothing. Both end with the end
// command to the radio. A write that breaks off says in the status line how far it got.
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QWindow>
#include <functional>

#include "i18n/message_catalog.h"
#include "ui/grid/channel_grid.h"
#include "ui/language/qstring_text.h"
#include "ui/main/sim_radio_window_harness.h"
#include "ui/support/user_input.h"

namespace qm310::ui::test {
namespace {

// Clicks the button with the caption on the first real message box that comes up, as a user
// does, after noting what the box showed.
class BoxClicker {
  public:
    explicit BoxClicker(QString caption, std::function<void()> whileShown = {})
        : caption_(std::move(caption)), whileShown_(std::move(whileShown)) {
        ui::setMsgBoxAnswerer({});
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] { poll(); });
        timer_.start();
    }

    QString text;
    QStringList buttons;
    bool clicked = false;

  private:
    void poll() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible()) {
            return;
        }
        timer_.stop();
        text = box->text();
        QAbstractButton* target = nullptr;
        for (QAbstractButton* button : box->buttons()) {
            buttons << button->text();
            if (button->text() == caption_) {
                target = button;
            }
        }
        if (whileShown_) {
            whileShown_();
        }
        if (target == nullptr) {
            ADD_FAILURE() << "no button " << caption_.toStdString();
            box->reject();
            return;
        }
        clicked = true;
        QTest::mouseClick(target, Qt::LeftButton);
    }

    QString caption_;
    std::function<void()> whileShown_;
    QTimer timer_;
};

class WindowQuitTest : public SimRadioWindowTest {
  protected:
    // A write whose radio goes silent after five blocks: it stays on the sixth, with the
    // time-out held off so that the test decides when the session ends.
    void startStalledWrite(int language) {
        startOnRadio(model::RadioProfile{}, {"--fault", "silent-after:5", "--verbose"}, 0,
                     static_cast<std::uint8_t>(language));
        window->writeAction->trigger();
        // The fifth acknowledgement has come (the opening one counts too), and the sixth block
        // has gone out with it.
        ASSERT_TRUE(waitFor([this] { return window->progressBar->value() >= 60; }));
        timer("Timer1")->setInterval(3'600'000);
    }

    // The radio's log once it has taken the end command.
    std::string radioLogAfterTheEnd() {
        EXPECT_TRUE(radio->waitForStderr("qm310-sim: end"));
        radio->signal(SIGTERM);
        EXPECT_EQ(radio->waitForExit(), 0);
        return radio->stderrText();
    }
};

TEST_F(WindowQuitTest, QuitDuringAWriteAsksAndCancelLetsTheWriteGoOn) {
    startStalledWrite(0);
    {
        BoxClicker cancel(QStringLiteral("取消"));
        chooseMenuItem(window->menuBar(), window->fileMenu, window->quitAction);
        EXPECT_TRUE(cancel.clicked);
        EXPECT_EQ(cancel.text,
                  ui::catalogText(i18n::MessageId::QuitDuringWrite, i18n::Language::Chinese));
        EXPECT_EQ(cancel.buttons,
                  (QStringList{QStringLiteral("仍然退出"), QStringLiteral("取消")}));
    }
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->session().isRunning());

    // The write goes on until it times out, and then says how far it got, beside the message.
    QString statusWhileTheMessageShows;
    BoxClicker ok(QStringLiteral("确定"),
                  [&] { statusWhileTheMessageShows = window->statusLabel->text(); });
    timer("Timer1")->setInterval(1);
    EXPECT_EQ(waitForEnd(), link::SessionOutcome::TimedOut);
    EXPECT_TRUE(ok.clicked);
    EXPECT_EQ(ok.text,
              ui::catalogText(i18n::MessageId::CommunicationError, i18n::Language::Chinese));
    const QString report = QStringLiteral(
        "写频中断：29个数据块中已发送并确认5个。对讲机现在可能新旧设置混杂，请重新写频。");
    EXPECT_EQ(statusWhileTheMessageShows, report);
    EXPECT_EQ(window->statusLabel->text(), report);
    EXPECT_TRUE(window->statusLabel->isVisible());
    EXPECT_LE(window->statusLabel->geometry().right(), window->channelGrid->geometry().right())
        << "the long text wraps inside the table";
    EXPECT_FALSE(timer("Timer2")->isActive()) << "it does not blink";
    EXPECT_TRUE(controlsEnabled());

    const std::string log = radioLogAfterTheEnd();
    EXPECT_LT(log.find("qm310-sim: write 0x0060 16 (not served)"), log.find("qm310-sim: end"))
        << log;
}

TEST_F(WindowQuitTest, CloseBoxDuringAWriteAsksAndQuitAnywayEndsTheSessionWithTheRadio) {
    startStalledWrite(1);
    BoxClicker quit(QStringLiteral("Quit anyway"));
    window->windowHandle()->close();
    EXPECT_TRUE(quit.clicked);
    EXPECT_EQ(quit.text,
              ui::catalogText(i18n::MessageId::QuitDuringWrite, i18n::Language::English));
    EXPECT_EQ(quit.buttons, (QStringList{QStringLiteral("Quit anyway"), QStringLiteral("Cancel")}));
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(window->session().isRunning());
    EXPECT_EQ(window->session().lastOutcome(), link::SessionOutcome::Stopped);
    EXPECT_EQ(readBytes(parameterFile()), (Bytes{0, 1, 1}));

    const std::string log = radioLogAfterTheEnd();
    EXPECT_LT(log.find("qm310-sim: write 0x0060 16 (not served)"), log.find("qm310-sim: end"))
        << log;
}

// Unsaved changes during a write: the write's question comes first, then the one about the
// changes, one at a time; Cancel on the second still keeps the window and the write.
TEST_F(WindowQuitTest, TheWritesQuestionComesBeforeTheUnsavedChangesQuestion) {
    startStalledWrite(0);
    activate(window.get());
    typeIntoCell(window->channelGrid, 1, 1, QStringLiteral("438.125"));
    ASSERT_TRUE(window->hasUnsavedChanges());
    answers = {ui::Ok, ui::Cancel};
    window->close();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text,
              ui::catalogText(i18n::MessageId::QuitDuringWrite, i18n::Language::Chinese));
    EXPECT_EQ(boxes[1].text,
              ui::catalogText(i18n::MessageId::UnsavedChanges, i18n::Language::Chinese));
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->session().isRunning());

    answers = {ui::Ok, ui::Discard};
    window->close();
    EXPECT_EQ(boxes.size(), 4u);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->session().lastOutcome(), link::SessionOutcome::Stopped);
    radioLogAfterTheEnd();
}

TEST_F(WindowQuitTest, QuitDuringAReadAsksNothingAndStillEndsTheSessionWithTheRadio) {
    startOnRadio(model::RadioProfile{}, {"--fault", "silent-after:3", "--verbose"});
    window->readAction->trigger();
    ASSERT_TRUE(waitFor([this] { return window->progressBar->value() >= 75; }));
    chooseMenuItem(window->menuBar(), window->fileMenu, window->quitAction);
    EXPECT_TRUE(boxes.empty());
    EXPECT_FALSE(window->isVisible());
    const std::string log = radioLogAfterTheEnd();
    EXPECT_LT(log.find("qm310-sim: read 0x0090 64"), log.find("qm310-sim: end")) << log;
}

}  // namespace
}  // namespace qm310::ui::test
