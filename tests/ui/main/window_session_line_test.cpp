// The status bar's line keeps the outcome of the last session with the radio until the next one
// ends, long after the blinking text has gone: what was done, the port, the time, the blocks and
// the backup it left, or why it failed; in the language in force, and across a switch.
#include <QLabel>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>

#include "ui/main/app_paths.h"
#include "ui/main/sim_radio_window_harness.h"
#include "ui/support/accessible_names.h"

namespace qm310::ui::test {
namespace {

using i18n::Language;

class SessionLineTest : public SimRadioWindowTest {
  protected:
    QString line() const { return window->sessionLine->text(); }
    // The line's parts, with its time checked and taken out.
    QStringList parts(int timeAt) const {
        QStringList split = line().split(QStringLiteral(" · "));
        EXPECT_GT(split.size(), timeAt) << line().toStdString();
        if (split.size() > timeAt) {
            EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d$"))
                            .match(split[timeAt])
                            .hasMatch())
                << split[timeAt].toStdString();
            split[timeAt] = QStringLiteral("HH:MM");
        }
        return split;
    }
    // The same for an English line, whose time ends its first part ("Read from COM1 at 07:42").
    QStringList englishParts() const {
        const QRegularExpression time(QStringLiteral("\\d\\d:\\d\\d$"));
        QStringList split = line().split(QStringLiteral(" · "));
        EXPECT_TRUE(time.match(split[0]).hasMatch()) << line().toStdString();
        split[0].replace(time, QStringLiteral("HH:MM"));
        return split;
    }
    QString backupName() const {
        const std::optional<std::filesystem::path> backup = session->lastBackup();
        return backup ? fromPath(backup->filename()) : QString();
    }
};

TEST_F(SessionLineTest, AReadAndAWriteStayOnTheLineWithTheirPortTimeBlocksAndBackup) {
    startOnRadio(model::RadioProfile{});
    EXPECT_TRUE(window->statusBar()->isVisible());
    EXPECT_TRUE(line().isEmpty()) << "nothing before the first session";
    EXPECT_EQ(descriptionOf(window->sessionLine), QString());

    window->readAction->trigger();
    ASSERT_EQ(waitForEnd(), link::SessionOutcome::Succeeded);
    finishSuccessDisplay();
    EXPECT_FALSE(window->statusLabel->isVisible()) << "the blinking text has gone";
    QApplication::processEvents();
    EXPECT_FALSE(window->contentArea->verticalScrollBar()->isVisible())
        << "the line took no room from the table";
    ASSERT_TRUE(backupName().endsWith(QStringLiteral("-read.DAT")));
    EXPECT_EQ(parts(2), (QStringList{QString::fromUtf8("读频成功"), QStringLiteral("COM1"),
                                     QStringLiteral("HH:MM"), QString::fromUtf8("16个数据块"),
                                     QString::fromUtf8("备份: ") + backupName()}));
    // Assistive technology reads the line by its name, and what it says as its description.
    EXPECT_EQ(nameOf(window->sessionLine), QString::fromUtf8("上次通信"));
    EXPECT_EQ(descriptionOf(window->sessionLine), line());
    // Reworded on a switch, the same session.
    const QString time = line().split(QStringLiteral(" · "))[2];
    trigger(window->englishAction);
    EXPECT_EQ(line(), QStringLiteral("Read from COM1 at ") + time +
                          QStringLiteral(" · 16 blocks · backup ") + backupName());
    EXPECT_EQ(nameOf(window->sessionLine), QStringLiteral("Last session"));
    EXPECT_EQ(descriptionOf(window->sessionLine), line());

    window->writeAction->trigger();
    ASSERT_EQ(waitForEnd(), link::SessionOutcome::Succeeded);
    finishSuccessDisplay();
    ASSERT_TRUE(backupName().endsWith(QStringLiteral("-written.DAT")));
    EXPECT_EQ(englishParts(),
              (QStringList{QStringLiteral("Written to COM1 at HH:MM"), QStringLiteral("29 blocks"),
                           QStringLiteral("backup ") + backupName()}));
}

TEST_F(SessionLineTest, TheLineTakesNoRoomFromTheTableInEitherLanguage) {
    startOnRadio(model::RadioProfile{}, {}, 0, /*language=*/1);
    // Started in English, the window takes the width of the English texts at once.
    EXPECT_EQ(window->contentArea->widget()->width(), window->contentArea->viewport()->width());
    const auto wholeTableShows = [this] {
        QApplication::processEvents();
        return !window->contentArea->verticalScrollBar()->isVisible();
    };
    EXPECT_TRUE(wholeTableShows());
    // The Chinese line is taller than the English one.
    trigger(window->chineseAction);
    window->readAction->trigger();
    ASSERT_EQ(waitForEnd(), link::SessionOutcome::Succeeded);
    finishSuccessDisplay();
    EXPECT_TRUE(wholeTableShows());
    trigger(window->englishAction);
    EXPECT_TRUE(wholeTableShows());
}

TEST_F(SessionLineTest, ARadioThatNeverAnswersLeavesTheReasonOnTheLine) {
    startOnRadio(model::RadioProfile{}, {"--fault", "no-answer"}, 0, /*language=*/1);
    timer("Timer1")->setInterval(1);
    answers = {ui::Ok};
    window->readAction->trigger();
    ASSERT_EQ(waitForEnd(), link::SessionOutcome::TimedOut);
    EXPECT_EQ(englishParts(),
              (QStringList{QStringLiteral("Read from COM1 failed at HH:MM"),
                           QStringLiteral("the radio did not answer within 3 seconds")}));
    trigger(window->chineseAction);
    EXPECT_EQ(parts(2),
              (QStringList{QString::fromUtf8("读频失败"), QStringLiteral("COM1"),
                           QStringLiteral("HH:MM"), QString::fromUtf8("对讲机在3秒内没有应答")}));
}

TEST_F(SessionLineTest, AWriteThatBreaksOffSaysHowFarItGot) {
    startOnRadio(model::RadioProfile{}, {"--fault", "silent-after:5"});
    timer("Timer1")->setInterval(1);
    answers = {ui::Ok};
    window->writeAction->trigger();
    ASSERT_EQ(waitForEnd(), link::SessionOutcome::TimedOut);
    // Five blocks were acknowledged; the sixth went out and was never answered.
    EXPECT_EQ(parts(2),
              (QStringList{QString::fromUtf8("写频失败"), QStringLiteral("COM1"),
                           QStringLiteral("HH:MM"), QString::fromUtf8("写入5/29个数据块后中断")}));
}

TEST_F(SessionLineTest, APasswordChangeAndAWrongOldPasswordAreToldToo) {
    model::RadioProfile memory;
    memory.commPassword = "1234";
    startOnRadio(memory);
    createPassword("1234", "5678");
    ASSERT_EQ(waitForEnd(), link::SessionOutcome::Succeeded);
    EXPECT_EQ(parts(2), (QStringList{QString::fromUtf8("通讯密码修改成功"), QStringLiteral("COM1"),
                                     QStringLiteral("HH:MM")}));

    finishSuccessDisplay();
    answers = {ui::Ok};  // the radio's message that the password is not correct
    createPassword("1234", "9999");
    ASSERT_EQ(waitForEnd(), link::SessionOutcome::WrongPassword);
    EXPECT_EQ(parts(2), (QStringList{QString::fromUtf8("通讯密码修改失败"), QStringLiteral("COM1"),
                                     QStringLiteral("HH:MM"),
                                     QString::fromUtf8("对讲机的密码与原始通讯密码不符")}));
}

}  // namespace
}  // namespace qm310::ui::test
