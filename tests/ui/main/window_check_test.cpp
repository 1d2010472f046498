// Programming > Check channels: the findings of the channel check on the window's data, in the
// window's language, with the sentence that it makes no claim of legality; and the question
// before a write when the check finds something, against the real simulated radio program.
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>

#include "interchange/channel_plans.h"
#include "interchange/plan_check_text.h"
#include "model/channel_check.h"
#include "ui/grid/channel_grid.h"
#include "ui/language/qstring_text.h"
#include "ui/main/channel_check_dialog.h"
#include "ui/main/sim_radio_window_harness.h"
#include "ui/support/accessible_names.h"

namespace qm310::ui::test {
namespace {

using i18n::Language;
using i18n::MessageId;

// PMR 1 set wide, the same again on channel 2, and a channel that no plan holds.
model::RadioProfile withFindings() {
    model::RadioProfile profile;
    profile.channels[0] = typedChannel("446.00625", "446.00625");
    profile.channels[1] = profile.channels[0];
    profile.channels[2] = typedChannel("438.12500", "438.12500");
    return profile;
}

class ChannelCheckTest : public SimRadioWindowTest {
  protected:
    void show(const model::RadioProfile& profile) {
        window->profile() = profile;
        window->showDecodedProfile();
    }

    ChannelCheckDialog* openCheck() {
        choose(window->programmingMenu, window->checkChannelsAction);
        ChannelCheckDialog* dialog = window->findChild<ChannelCheckDialog*>();
        EXPECT_NE(dialog, nullptr);
        if (dialog != nullptr) {
            activate(dialog);
            EXPECT_TRUE(dialog->isModal());
        }
        return dialog;
    }

    // What the dialog lists, and what the check's words say it should, in the language.
    static QStringList listed(const ChannelCheckDialog& dialog) {
        QStringList lines;
        for (int row = 0; row < dialog.findingsList->count(); ++row) {
            lines << dialog.findingsList->item(row)->text();
        }
        return lines;
    }
    static QStringList expectedLines(const model::RadioProfile& profile, Language language) {
        QStringList lines;
        for (const model::Finding& finding :
             model::checkChannels(profile, interchange::builtInPlans())) {
            lines << toQString(interchange::findingText(finding, profile, language));
        }
        return lines;
    }
};

TEST_F(ChannelCheckTest, TheFindingsAreListedInTheWindowsLanguageAndNothingChanges) {
    start();
    const model::RadioProfile profile = withFindings();
    show(profile);
    EXPECT_EQ(window->checkChannelsAction->text(), QStringLiteral("检查信道(&C)…"));
    const QList<QAction*> items = window->programmingMenu->actions();
    EXPECT_EQ(items.indexOf(window->checkChannelsAction), items.indexOf(window->verifyAction) + 1);

    ChannelCheckDialog* dialog = openCheck();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("检查信道"));
    const QStringList chinese = expectedLines(profile, Language::Chinese);
    ASSERT_EQ(chinese.size(), 3) << "two channels set wide, one repeating another";
    EXPECT_EQ(listed(*dialog), chinese);
    EXPECT_EQ(dialog->summaryLabel->text(),
              toQString(interchange::checkSummary(
                  model::checkChannels(profile, interchange::builtInPlans()), profile,
                  Language::Chinese)));
    EXPECT_EQ(dialog->legalNote->text(),
              QStringLiteral("本检查不对合法性作任何保证：您须自行遵守发射所在地的规定。"));

    // A switch while it is open: the window is behind the modal dialog, so the command.
    trigger(window->englishAction);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Check channels"));
    EXPECT_EQ(listed(*dialog), expectedLines(profile, Language::English));
    EXPECT_EQ(listed(*dialog)[0],
              QStringLiteral("channel 1: 446.00625 MHz is PMR 1: set wide; PMR446 allows narrow "
                             "(12.5 kHz), transmitting on 446.00625 MHz, a tone on both sides "
                             "where one is set"));
    EXPECT_EQ(dialog->summaryLabel->text(),
              QStringLiteral("3 findings in 3 channels; nothing was changed"));
    EXPECT_EQ(dialog->legalNote->text(),
              QStringLiteral("This check makes no claim of legality: you stay responsible for "
                             "the rules where you transmit."));
    EXPECT_EQ(dialog->closeButton->text(), QStringLiteral("Close"));
    expectEveryControlNamed(dialog);
    EXPECT_EQ(nameOf(dialog->findingsList), QStringLiteral("Findings"));

    // Enter on a finding selects its channel in the table; nothing is changed.
    QTest::keyClick(dialog->findingsList, Qt::Key_Down);
    const QPointer<QDialog> shown = dialog;
    QTest::keyClick(dialog->findingsList, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&shown] { return shown.isNull(); }));
    EXPECT_EQ(window->channelGrid->selectedChannels(), std::vector<int>{2});
    EXPECT_TRUE(window->profile() == profile);
    EXPECT_EQ(window->history().stack().count(), 0);
}

TEST_F(ChannelCheckTest, AProfileMadeFromAPlanHasNoFinding) {
    start();
    model::RadioProfile profile;
    const model::ChannelPlan& frs = interchange::builtInPlans()[1];
    for (std::size_t k = 0; k < 7; ++k) {
        profile.channels[k] =
            typedChannel(frs.channels[k].rx.text().c_str(), frs.channels[k].tx.text().c_str());
        profile.channels[k].bandwidth = model::Bandwidth::Narrow;
    }
    show(profile);
    ChannelCheckDialog* dialog = openCheck();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->summaryLabel->text(), QStringLiteral("7个信道中没有发现问题；未做任何修改"));
    EXPECT_FALSE(dialog->findingsList->isVisible());
    EXPECT_TRUE(dialog->legalNote->isVisible());
    const QPointer<QDialog> shown = dialog;
    QTest::keyClick(dialog, Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&shown] { return shown.isNull(); }));
}

TEST_F(ChannelCheckTest, AWriteAsksFirstWhenTheCheckFindsSomething) {
    startOnRadio(model::RadioProfile{});
    show(withFindings());
    // No: nothing is sent.
    answers = {ui::No};
    choose(window->programmingMenu, window->writeAction);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].style, 0x124) << "Yes/No, a question, No the default";
    EXPECT_TRUE(boxes[0].text.startsWith(
        QStringLiteral("写频前的信道检查发现3个问题（“编程 > 检查信道”列出全部）：\n") +
        expectedLines(withFindings(), Language::Chinese)[0]))
        << boxes[0].text.toStdString();
    EXPECT_TRUE(boxes[0].text.endsWith(QStringLiteral("您须自行遵守发射所在地的规定。")));
    EXPECT_FALSE(window->session().isRunning());
    EXPECT_TRUE(controlsEnabled());

    // Yes: the write goes on as it always has, from the toolbar too.
    answers = {ui::Yes};
    window->toolbarButton(QStringLiteral("write"))->trigger();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(waitForEnd(), link::SessionOutcome::Succeeded);
    finishSuccessDisplay();
    model::RadioProfile written;
    model::DecodeImage(radioMemory(), written);
    EXPECT_EQ(written.channels[0].rxFrequency.text(), "446.00625");
    EXPECT_EQ(written.channels[1], written.channels[0]);
}

TEST_F(ChannelCheckTest, AWriteWithoutFindingsAsksNothing) {
    startOnRadio(model::RadioProfile{});
    model::RadioProfile profile;
    profile.channels[0] = typedChannel("438.12500", "438.12500");
    show(profile);
    choose(window->programmingMenu, window->writeAction);
    EXPECT_EQ(waitForEnd(), link::SessionOutcome::Succeeded);
    finishSuccessDisplay();
    EXPECT_TRUE(boxes.empty());
    model::RadioProfile written;
    model::DecodeImage(radioMemory(), written);
    EXPECT_EQ(written.channels[0].rxFrequency.text(), "438.12500");
}

}  // namespace
}  // namespace qm310::ui::test
