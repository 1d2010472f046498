// The built-in channel plans against their published channel formulas: the first channel, the
// spacing and the count, and the exceptions (FRS 8-14, the GMRS repeater pairs, the UHF CB
// channels between the first 40, its repeaters and its channels for receiving only).
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "interchange/channel_list.h"
#include "interchange/channel_plans.h"

namespace qm310::interchange {
namespace {

using model::Bandwidth;
using model::Frequency;
using model::PlanId;

// Works out the built-in plans by arithmetic and compares them with the tables of the program.
// Each plan's test gives expectPlan a formula from the channel number, counted from 1, to an
// Expected, and expectPlan checks label, frequencies and bandwidth channel by channel. Frequencies
// are whole numbers of 10 Hz, so 446.00625 MHz is 44'600'625 and no rounding enters. The last two
// tests check the plans' CSV text, their keys and their summaries instead.
constexpr long long kKHz = 100;  // 10 Hz units
constexpr long long kMHz = 100'000;

// The channel a published formula gives: its label, receive and transmit frequency (0: receive
// only) and bandwidth.
struct Expected {
    std::string label;
    long long rx = 0;
    long long tx = 0;
    // Formulas that leave the bandwidth out, such as those for PMR and FRS, expect narrow.
    Bandwidth bandwidth = Bandwidth::Narrow;
};

// Zero becomes the empty Frequency that a receive-only channel has for transmit. Other values are
// dereferenced unchecked, so a formula must give units that fromUnits accepts.
Frequency frequency(long long units) {
    return units == 0 ? Frequency() : *Frequency::fromUnits(units);
}

void expectPlan(PlanId id, int count, const std::function<Expected(int)>& formula) {
    // The id serves as the index, so the plans must stand in the order of the enum; the next check
    // holds them to it.
    const model::ChannelPlan& plan = builtInPlans()[static_cast<std::size_t>(id)];
    ASSERT_EQ(plan.id, id);
    // Stops here on a wrong count, before the loop can index past the last channel.
    ASSERT_EQ(static_cast<int>(plan.channels.size()), count);
    for (int n = 1; n <= count; ++n) {
        const Expected want = formula(n);
        const model::PlanChannel& channel = plan.channels[static_cast<std::size_t>(n - 1)];
        SCOPED_TRACE(want.label);
        EXPECT_EQ(channel.label, want.label);
        EXPECT_EQ(channel.rx, frequency(want.rx)) << channel.rx.text();
        EXPECT_EQ(channel.tx, frequency(want.tx)) << channel.tx.text();
        EXPECT_EQ(channel.bandwidth, want.bandwidth);
    }
}

// FRS and GMRS 1 to 22: 462.5625 MHz + 25 kHz steps, 467.5625 MHz + 25 kHz steps for 8 to 14,
// 462.5500 MHz + 25 kHz steps for 15 to 22.
long long frsChannel(int n) {
    // Channel 7 comes to 46'256'250 + 6 * 2'500 = 46'271'250, which is 462.7125 MHz.
    if (n <= 7) {
        return 46'256'250 + (n - 1) * 25 * kKHz;
    }
    if (n <= 14) {
        return 46'756'250 + (n - 8) * 25 * kKHz;
    }
    // Channel 22 comes to 46'255'000 + 7 * 2'500 = 46'272'500, which is 462.7250 MHz.
    return 46'255'000 + (n - 15) * 25 * kKHz;
}

TEST(ChannelPlans, Pmr446IsSixteenChannelsOf12Point5KilohertzFrom446Point00625) {
    expectPlan(PlanId::Pmr446, 16, [](int n) {
        // A step of 1'250 units is 12.5 kHz. Channel 16 lies 15 steps up at 44'619'375, the
        // 446.19375 MHz checked below.
        const long long f = 44'600'625 + (n - 1) * 1'250;
        return Expected{"PMR " + std::to_string(n), f, f};
    });
    EXPECT_EQ(builtInPlans()[0].channels.back().rx, Frequency("446.19375"));
}

TEST(ChannelPlans, FrsIsTwentyTwoChannelsWithEightToFourteenAt467) {
    expectPlan(PlanId::Frs, 22, [](int n) {
        return Expected{"FRS " + std::to_string(n), frsChannel(n), frsChannel(n)};
    });
}

TEST(ChannelPlans, GmrsIsTheFrsChannelsAndEightRepeaterPairsFiveMegahertzUp) {
    expectPlan(PlanId::Gmrs, 30, [](int n) {
        if (n <= 22) {
            // Channels 8 to 14 are the narrow ones here; the others, repeater pairs included, are
            // wide.
            const bool narrow = n >= 8 && n <= 14;
            return Expected{"GMRS " + std::to_string(n), frsChannel(n), frsChannel(n),
                            narrow ? Bandwidth::Narrow : Bandwidth::Wide};
        }
        // The plan lists the pairs after the 22 simplex channels, so n = 23 gives 15R, received on
        // 462.550 MHz and sent on 467.550 MHz.
        const int output = n - 8;  // 15R to 22R
        return Expected{"GMRS " + std::to_string(output) + "R", frsChannel(output),
                        frsChannel(output) + 5 * kMHz, Bandwidth::Wide};
    });
    // The repeater inputs are 467.550 to 467.725 MHz.
    const model::ChannelPlan& gmrs = builtInPlans()[static_cast<std::size_t>(PlanId::Gmrs)];
    // Index 22 is the 23rd channel, 15R; index 29 is 22R.
    EXPECT_EQ(gmrs.channels[22].tx, Frequency("467.55000"));
    EXPECT_EQ(gmrs.channels[29].tx, Frequency("467.72500"));
}

TEST(ChannelPlans, Lpd433IsSixtyNineChannelsOf25KilohertzFrom433Point075) {
    expectPlan(PlanId::Lpd433, 69, [](int n) {
        const long long f = 43'307'500 + (n - 1) * 25 * kKHz;
        return Expected{"LPD " + std::to_string(n), f, f};
    });
    EXPECT_EQ(builtInPlans()[static_cast<std::size_t>(PlanId::Lpd433)].channels.back().rx,
              Frequency("434.77500"));
}

TEST(ChannelPlans, UhfCbIsEightyChannelsWithTheRepeatersAndTheChannelsForReceivingOnly) {
    // 31 to 38 and 71 to 78 are the inputs of the repeaters on 1 to 8 and 41 to 48.
    const std::set<int> receiveOnly = {22, 23, 31, 32, 33, 34, 35, 36, 37, 38, 61,
                                       62, 63, 71, 72, 73, 74, 75, 76, 77, 78};
    const auto rx = [](int n) {
        // 1 to 40 on 25 kHz from 476.425 MHz; 41 to 80 between them, 12.5 kHz higher.
        return n <= 40 ? 47'642'500 + (n - 1) * 25 * kKHz : 47'643'750 + (n - 41) * 25 * kKHz;
    };
    expectPlan(PlanId::UhfCb, 80, [&](int n) {
        const bool repeater = (n >= 1 && n <= 8) || (n >= 41 && n <= 48);
        // 750 kHz is 30 steps of 25 kHz, so channel 1 sends on 477.175 MHz, where channel 31
        // receives. No repeater channel is in the receive-only set, so the order of the two tests
        // changes nothing.
        const long long tx = receiveOnly.count(n) != 0 ? 0 : repeater ? rx(n) + 750 * kKHz : rx(n);
        return Expected{"CB " + std::to_string(n), rx(n), tx};
    });
    // Each repeater's input is the receive frequency of the channel 30 above it.
    const model::ChannelPlan& cb = builtInPlans()[static_cast<std::size_t>(PlanId::UhfCb)];
    // The ends of both repeater ranges. Index output + 29 is channel output + 30, as the indexes
    // count from 0.
    for (const int output : {1, 8, 41, 48}) {
        EXPECT_EQ(cb.channels[static_cast<std::size_t>(output - 1)].tx,
                  cb.channels[static_cast<std::size_t>(output + 29)].rx)
            << output;
    }
    EXPECT_EQ(cb.channels[79].rx, Frequency("477.41250"));
}

TEST(ChannelPlans, NoaaWeatherIsSevenChannelsForReceivingOnly) {
    // The WX numbers do not follow the frequency, so a table takes the place of a formula.
    constexpr long long kWx[] = {16'255'000, 16'240'000, 16'247'500, 16'242'500,
                                 16'245'000, 16'250'000, 16'252'500};
    expectPlan(PlanId::NoaaWeather, 7, [&](int n) {
        return Expected{"WX" + std::to_string(n), kWx[n - 1], 0, Bandwidth::Wide};
    });
}

TEST(ChannelPlans, EveryFileIsTakenAsWrittenInTheBandOfItsPlan) {
    for (const model::PlanDescription& description : model::kPlanDescriptions) {
        SCOPED_TRACE(description.key);
        const std::optional<int> band = planBand(description.id);
        // The band is dereferenced below, so a plan without one ends the test here.
        ASSERT_TRUE(band.has_value());
        // NOAA weather lies in the VHF band, every other plan in 400-480MHz.
        EXPECT_EQ(*band, description.id == PlanId::NoaaWeather ? 5 : 0);
        const ChannelList list = readChannelList(planCsv(description.id), *band);
        EXPECT_TRUE(list.notes.empty());
        for (const ListRow& row : list.rows) {
            EXPECT_TRUE(row.usable()) << row.row;
            // No changes means that the reader moved no frequency and replaced no value of the
            // plan.
            EXPECT_TRUE(row.changes.empty()) << row.row;
            // The header is row 1, so location 1 stands in row 2.
            EXPECT_EQ(row.location, row.row - 1);
        }
        EXPECT_EQ(planOfKey(description.key), description.id);
    }
    // Keys are matched without regard to case, but a space does not pass for the hyphen of uhf-cb.
    EXPECT_EQ(planOfKey("PMR446"), PlanId::Pmr446);
    EXPECT_EQ(planOfKey("uhf cb"), std::nullopt);
    EXPECT_EQ(planKeys(), "pmr446, frs, gmrs, lpd433, uhf-cb, noaa");
}

TEST(ChannelPlans, EachPlanIsSummedUpInBothLanguages) {
    EXPECT_EQ(planSummary(PlanId::Pmr446, i18n::Language::English),
              "PMR446: 16 channels, 446.00625–446.19375 MHz, band 400-480MHz; licence-free in "
              "Europe and elsewhere: narrow, 0.5 W e.r.p., on the receive frequency");
    // The range runs from the lowest to the highest frequency, not from the first channel to the
    // last: WX1 is 162.55000 MHz, the upper end.
    EXPECT_EQ(planSummary(PlanId::NoaaWeather, i18n::Language::Chinese),
              "NOAA气象广播：7个信道，162.40000–162.55000 MHz，频段136-174MHz；美国和加拿大的气象"
              "广播：仅接收");
    EXPECT_EQ(planSummary(PlanId::UhfCb, i18n::Language::English),
              "UHF CB (Australia, New Zealand): 80 channels, 476.42500–477.41250 MHz, band "
              "400-480MHz; class licence in Australia and New Zealand: narrow, 5 W, repeaters on "
              "1–8 and 41–48 (+750 kHz)");
}

}  // namespace
}  // namespace qm310::interchange
