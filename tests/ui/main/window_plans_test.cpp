// File > Channel plans: the picker on a built-in channel plan, the plan chosen in it, one tone for
// all its channels, and every plan taken into a profile of its band.
#include <QUndoStack>

#include "interchange/channel_plans.h"
#include "model/value_tables.h"
#include "ui/grid/channel_grid.h"
#include "ui/main/picker_harness.h"
#include "ui/support/accessible_names.h"

namespace qm310::ui::test {
namespace {

using Model = ChannelPickerModel;

class WindowPlansTest : public PickerTest {
  protected:
    void SetUp() override {
        PickerTest::SetUp();
        start();
    }

    // The window's band, as an opened file sets it: no question, no channel cleared.
    void useBand(int band) {
        window->profile().band = band;
        window->showDecodedProfile();
    }

    // File > Channel plans: the picker on a plan, shown and in front.
    ChannelPickerDialog* openPlans() { return pickerOf(window->channelPlansAction); }

    // The picker's OK, and the report's when one follows: the picker closes.
    void takeRows(ChannelPickerDialog& picker) {
        const QPointer<QDialog> shown = &picker;
        pressOk(picker);
        if (ImportReportDialog* report = picker.findChild<ImportReportDialog*>()) {
            QTest::keyClick(report, Qt::Key_Return);
        }
        EXPECT_TRUE(gone(shown));
    }
};

TEST_F(WindowPlansTest, ThePickerOpensOnThePlanTheWindowsBandHolds) {
    ChannelPickerDialog* picker = openPlans();
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->plan(), model::PlanId::Pmr446);
    EXPECT_EQ(picker->windowTitle(), QStringLiteral("信道方案：PMR446"));
    EXPECT_TRUE(picker->planList->isVisible());
    EXPECT_EQ(picker->planList->currentText(), QStringLiteral("PMR446"));
    EXPECT_EQ(picker->planNote->text(), ui::toQString(interchange::planSummary(
                                            model::PlanId::Pmr446, i18n::Language::Chinese)));
    // Sixteen channels at their own numbers, all ticked.
    EXPECT_EQ(picker->targetList->currentIndex(), 0);
    EXPECT_EQ(picker->rows().tickedCount(), 16);
    EXPECT_EQ(columnOf(*picker, Model::NameColumn).first(), QStringLiteral("PMR 1"));
    EXPECT_EQ(columnOf(*picker, Model::RxColumn).last(), QStringLiteral("446.19375"));
    EXPECT_EQ(picker->toneList->currentText(), QStringLiteral("按方案"));
    // The plan's lists are named by their labels' words, without the access key's "(P)".
    expectEveryControlNamed(picker);
    EXPECT_EQ(nameOf(picker->planList), QStringLiteral("方案"));
    EXPECT_EQ(nameOf(picker->toneList), QStringLiteral("所有信道的亚音频"));
    QTest::keyClick(picker->rowTable, Qt::Key_Escape);

    // A window on 136-174MHz starts on the weather channels.
    useBand(5);
    picker = openPlans();
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->plan(), model::PlanId::NoaaWeather);
    EXPECT_EQ(picker->rows().tickedCount(), 7);
    QTest::mouseClick(picker->cancelButton, Qt::LeftButton);
}

TEST_F(WindowPlansTest, PmrChannelsOneToEightWithOneToneForAll) {
    const model::RadioProfile before = window->profile();
    ChannelPickerDialog* picker = openPlans();
    ASSERT_NE(picker, nullptr);
    QTest::mouseClick(picker->selectNoneButton, Qt::LeftButton);
    clickRow(*picker, 0);
    for (int row = 1; row < 8; ++row) {
        QTest::keyClick(picker->rowTable, Qt::Key_Down, Qt::ShiftModifier);
    }
    QTest::keyClick(picker->rowTable, Qt::Key_Space);
    const int tone = *model::tonePosition(model::ToneCode::ctcss(885));
    chooseEntry(picker->toneList, tone + 1);  // after the entry that keeps the plan's tones
    EXPECT_EQ(picker->toneList->currentText(), QStringLiteral("88.5"));
    EXPECT_EQ(columnOf(*picker, Model::RxToneColumn).first(), QStringLiteral("88.5"));
    EXPECT_EQ(columnOf(*picker, Model::TxToneColumn).last(), QStringLiteral("88.5"));
    EXPECT_EQ(picker->summaryLabel->text(),
              QStringLiteral("从16行中导入8个信道，放入信道1–8；跳过0行；8行未选"));
    takeRows(*picker);

    const model::RadioProfile& after = window->profile();
    for (int channel = 0; channel < 8; ++channel) {
        const model::ChannelRecord& c = after.channels[static_cast<std::size_t>(channel)];
        EXPECT_EQ(c.rxFrequency, interchange::builtInPlans()[0].channels[channel].rx) << channel;
        EXPECT_EQ(c.txFrequency, c.rxFrequency);
        EXPECT_EQ(c.rxTone, model::ToneCode::ctcss(885));
        EXPECT_EQ(c.txTone, model::ToneCode::ctcss(885));
        EXPECT_EQ(c.bandwidth, model::Bandwidth::Narrow);
    }
    EXPECT_EQ(window->channelGrid->item(8, 2)->text(), QStringLiteral("88.5"));
    EXPECT_TRUE(after.channels[8].isEmpty());
    EXPECT_EQ(window->history().stack().count(), 1);
    trigger(window->undoAction);
    EXPECT_TRUE(window->profile() == before);
}

TEST_F(WindowPlansTest, AnotherPlanIsChosenInThePickerWithTheToneKept) {
    ChannelPickerDialog* picker = openPlans();
    ASSERT_NE(picker, nullptr);
    chooseEntry(picker->toneList, 1 + *model::tonePosition(model::ToneCode::dcs(19, false)));
    chooseEntry(picker->planList, static_cast<int>(model::PlanId::UhfCb));
    EXPECT_EQ(picker->windowTitle(), QStringLiteral("信道方案：UHF CB（澳大利亚、新西兰）"));
    EXPECT_EQ(picker->rows().rowCount(), 80);
    // More channels than the radio: the first sixteen from the selected channel on.
    EXPECT_EQ(picker->targetList->currentIndex(), 1);
    EXPECT_EQ(picker->rows().tickedCount(), 16);
    EXPECT_EQ(columnOf(*picker, Model::RxToneColumn).first(), QStringLiteral("D023N"));
    // The band filter holds the new plan's bands.
    EXPECT_EQ(picker->bandFilterList->count(), 3);
    EXPECT_EQ(picker->bandFilterList->itemText(1), QStringLiteral("400-480MHz（80行）"));
    // A plan the band cannot hold says which band would.
    chooseEntry(picker->planList, static_cast<int>(model::PlanId::NoaaWeather));
    EXPECT_EQ(picker->rows().tickedCount(), 0);
    EXPECT_TRUE(picker->bandNote->isVisible());
    EXPECT_TRUE(picker->bandNote->text().contains(QStringLiteral("136-174MHz")));
    EXPECT_FALSE(picker->okButton->isEnabled());

    trigger(window->englishAction);
    EXPECT_EQ(picker->windowTitle(), QStringLiteral("Channel plans: NOAA weather"));
    EXPECT_EQ(picker->planList->itemText(0), QStringLiteral("PMR446"));
    EXPECT_EQ(picker->planNote->text(), ui::toQString(interchange::planSummary(
                                            model::PlanId::NoaaWeather, i18n::Language::English)));
    EXPECT_EQ(picker->toneLabel->text(), QStringLiteral("Tone for all channels(&S):"));
    EXPECT_EQ(picker->toneList->itemText(0), QStringLiteral("as the plan gives"));
    QTest::keyClick(picker->rowTable, Qt::Key_Escape);
}

TEST_F(WindowPlansTest, EveryPlanGoesIntoAProfileOfItsBand) {
    for (const model::ChannelPlan& plan : interchange::builtInPlans()) {
        SCOPED_TRACE(std::string(plan.description().key));
        const std::optional<int> band = interchange::planBand(plan.id);
        ASSERT_TRUE(band.has_value());
        useBand(*band);
        ChannelPickerDialog* picker = openPlans();
        ASSERT_NE(picker, nullptr);
        chooseEntry(picker->planList, static_cast<int>(plan.id));
        const int expected = std::min<int>(16, static_cast<int>(plan.channels.size()));
        EXPECT_EQ(picker->rows().tickedCount(), expected);
        takeRows(*picker);
        const model::RadioProfile& taken = window->profile();
        EXPECT_EQ(taken.band, *band);
        for (int k = 0; k < expected; ++k) {
            const model::PlanChannel& channel = plan.channels[static_cast<std::size_t>(k)];
            const model::ChannelRecord& c = taken.channels[static_cast<std::size_t>(k)];
            EXPECT_EQ(c.rxFrequency, channel.rx) << channel.label;
            EXPECT_EQ(c.txFrequency, channel.tx) << channel.label;
        }
    }
}

}  // namespace
}  // namespace qm310::ui::test
