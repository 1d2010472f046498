// The check of a profile's channels against a few small plans written here: which findings each
// kind of channel gets, and which channels get none.
#include <gtest/gtest.h>

#include "model/channel_check.h"

namespace qm310::model {
namespace {

// A licence-free plan that holds bandwidth and tones (PMR446's limits), a licensed one on the
// same frequency with a repeater pair (GMRS's), one for receiving only, and a repeater plan
// whose input is for receiving only (UHF CB's).
const std::vector<ChannelPlan>& plans() {
    static const std::vector<ChannelPlan> all{
        {PlanId::Pmr446, {{"F 1", "446.00625", "446.00625", Bandwidth::Narrow}}},
        {PlanId::Gmrs,
         {{"G 1", "446.00625", "446.00625", Bandwidth::Wide},
          {"G 1R", "446.00625", "451.00625", Bandwidth::Wide}}},
        {PlanId::NoaaWeather, {{"W 1", "162.55000", "", Bandwidth::Wide}}},
        {PlanId::UhfCb,
         {{"R 1", "476.42500", "477.17500", Bandwidth::Narrow},
          {"R 31", "477.17500", "", Bandwidth::Narrow}}},
    };
    return all;
}

ChannelRecord channel(Frequency rx, Frequency tx, Bandwidth bandwidth = Bandwidth::Narrow) {
    return {rx,          ToneCode::off(),  tx,        ToneCode::off(),
            Power::High, BusyLockout::Off, bandwidth, ScanAdd::Yes};
}

// A finding as the cases name it: kind, plan (nothing for band and duplicate), plan channel.
struct Seen {
    FindingKind kind;
    std::string planChannel;
    bool transmitSide = false;
    bool operator==(const Seen&) const = default;
};

std::vector<Seen> seen(const std::vector<Finding>& findings) {
    std::vector<Seen> out;
    for (const Finding& f : findings) {
        out.push_back({f.kind, f.planChannel ? f.planChannel->label : "", f.transmitSide});
    }
    return out;
}

struct Case {
    const char* name;
    ChannelRecord channel;
    std::vector<Seen> findings;
};

ChannelRecord withTones(ChannelRecord c, ToneCode rx, ToneCode tx) {
    c.rxTone = rx;
    c.txTone = tx;
    return c;
}

TEST(ChannelCheck, EachKindOfChannelGetsItsFindings) {
    using K = FindingKind;
    const Case cases[] = {
        {"AsThePlanAllows", channel("446.00625", "446.00625"), {}},
        {"ReceiveOnlyOnAPlan", channel("446.00625", ""), {}},
        {"OnNoPlan", channel("440.00000", "445.00000", Bandwidth::Wide), {}},
        {"WideOnTheFreePlanIsTheLicensedOnesUse",
         channel("446.00625", "446.00625", Bandwidth::Wide),
         {{K::Licence, "G 1"}}},
        {"TheLicensedRepeaterPair",
         channel("446.00625", "451.00625", Bandwidth::Wide),
         {{K::Licence, "G 1R"}}},
        {"WhatNoPlanAllowsIsSaidByTheFreeOne",
         channel("446.00625", "446.10625", Bandwidth::Wide),
         {{K::TransmitFrequency, "F 1"}, {K::Wide, "F 1"}}},
        {"ATransmitToneWithoutAReceiveTone",
         withTones(channel("446.00625", "446.00625"), ToneCode::off(), ToneCode::ctcss(670)),
         {{K::ToneOneWay, "F 1"}}},
        {"TonesBothWays",
         withTones(channel("446.00625", "446.00625"), ToneCode::ctcss(670), ToneCode::ctcss(670)),
         {}},
        {"AReceiveToneAlone",
         withTones(channel("446.00625", "446.00625"), ToneCode::dcs(023, false), ToneCode::off()),
         {}},
        {"TransmittingOnAReceiveOnlyPlan",
         channel("162.55000", "162.55000", Bandwidth::Wide),
         {{K::OutsideBand, ""}, {K::ReceiveOnly, "W 1"}}},
        {"TransmittingIntoAReceiveOnlyPlan",
         channel("440.00000", "162.55000"),
         {{K::OutsideBand, "", true}, {K::ReceiveOnly, "W 1", true}}},
        {"TransmittingIntoAFreePlan",
         channel("440.00000", "446.00625"),
         {{K::TransmitFrequency, "F 1", true}}},
        {"ARepeaterOutputWithItsInput", channel("476.42500", "477.17500"), {}},
        {"TalkAroundOnARepeaterOutput", channel("476.42500", "476.42500"), {}},
        {"SimplexOnARepeaterInput", channel("477.17500", "477.17500"), {{K::ReceiveOnly, "R 31"}}},
        {"AWideRepeaterChannel",
         channel("476.42500", "477.17500", Bandwidth::Wide),
         {{K::Wide, "R 1"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RadioProfile profile;
        profile.channels[2] = c.channel;
        const std::vector<Finding> findings = checkChannels(profile, plans());
        EXPECT_EQ(seen(findings), c.findings);
        for (const Finding& f : findings) {
            EXPECT_EQ(f.channel, 3);
        }
    }
}

TEST(ChannelCheck, DuplicatesAndTheBandAndWhatALicenceFindingNames) {
    RadioProfile profile;
    profile.channels[0] = channel("440.00000", "445.00000");
    profile.channels[4] = channel("440.00000", "445.00000", Bandwidth::Wide);  // same use
    profile.channels[5] =
        withTones(channel("440.00000", "445.00000"), ToneCode::ctcss(670), ToneCode::ctcss(670));
    profile.channels[6] = channel("446.00625", "446.00625", Bandwidth::Wide);
    profile.channels[9] = channel("146.52000", "146.52000");
    const std::vector<Finding> findings = checkChannels(profile, plans());
    ASSERT_EQ(findings.size(), 3u);
    EXPECT_EQ(findings[0].channel, 5);
    EXPECT_EQ(findings[0].kind, FindingKind::Duplicate);
    EXPECT_EQ(findings[0].otherChannel, 1);
    EXPECT_EQ(findings[1].channel, 7);
    EXPECT_EQ(findings[1].plan->id, PlanId::Gmrs);
    ASSERT_NE(findings[1].freeChannel, nullptr);
    EXPECT_EQ(findings[1].freePlan->id, PlanId::Pmr446);
    EXPECT_EQ(findings[1].freeChannel->label, "F 1");
    EXPECT_EQ(findings[2].channel, 10);
    EXPECT_EQ(findings[2].kind, FindingKind::OutsideBand);
    EXPECT_FALSE(findings[2].transmitSide);

    // In the band of the channel, the channel is no finding; nothing else changes the check.
    profile.band = 5;
    EXPECT_EQ(checkChannels(profile, plans()).size(), 6u);  // now 440 MHz is outside
    EXPECT_TRUE(checkChannels(RadioProfile{}, plans()).empty());
}

}  // namespace
}  // namespace qm310::model
