// The check's findings in words in both languages, against the built-in plans.
#include <gtest/gtest.h>

#include "interchange/channel_plans.h"
#include "interchange/csv_rows.h"
#include "interchange/plan_check_text.h"

namespace qm310::interchange {
namespace {

// Makes a simplex channel: transmit and receive are the same, and the rest is as in Want, without
// tones. The text must be a frequency that can be read, since channelOf takes the parsed value
// without a check.
model::ChannelRecord channel(std::string rx, model::Bandwidth bandwidth) {
    return test::channelOf(test::Want{.rx = rx, .tx = rx, .bandwidth = bandwidth});
}

TEST(PlanCheckText, FindingsAndTheSummaryInBothLanguages) {
    model::RadioProfile profile;
    // Channels 1 and 3 are equal, and both are wide on a frequency whose plan wants narrow;
    // channel 2 lies outside the default profile's band. The array counts from 0, the texts from
    // 1.
    profile.channels[0] = channel("476.42500", model::Bandwidth::Wide);
    profile.channels[1] = channel("146.52000", model::Bandwidth::Wide);
    profile.channels[2] = channel("476.42500", model::Bandwidth::Wide);
    const std::vector<model::Finding> findings = model::checkChannels(profile, builtInPlans());
    // Channel 3 gives two findings, the repeat and the width, and channels 1 and 2 one each. The
    // repeat is reported at the later channel only.
    ASSERT_EQ(findings.size(), 4u);
    // The findings hold no wording, so the same list is put into words once for each language. The
    // order is findings, summary, then the disclaimer.
    const auto lines = [&](i18n::Language language) {
        std::vector<std::string> all;
        for (const model::Finding& finding : findings) {
            all.push_back(findingText(finding, profile, language));
        }
        all.push_back(checkSummary(findings, profile, language));
        all.emplace_back(noLegalClaim(language));
        return all;
    };
    // A repeater output may be used on its own frequency too.
    EXPECT_EQ(lines(i18n::Language::English),
              (std::vector<std::string>{
                  "channel 1: 476.42500 MHz is CB 1: set wide; UHF CB (Australia, New Zealand) "
                  "allows narrow (12.5 kHz), transmitting on 477.17500 or 476.42500 MHz",
                  "channel 2: 146.52000 MHz lies outside the profile's band 400-480MHz; the radio "
                  "cannot use it",
                  "channel 3 repeats channel 1: the same frequencies and tones",
                  "channel 3: 476.42500 MHz is CB 1: set wide; UHF CB (Australia, New Zealand) "
                  "allows narrow (12.5 kHz), transmitting on 477.17500 or 476.42500 MHz",
                  "4 findings in 3 channels; nothing was changed",
                  "This check makes no claim of legality: you stay responsible for the rules "
                  "where you transmit."}));
    EXPECT_EQ(
        lines(i18n::Language::Chinese),
        (std::vector<std::string>{
            "信道1：476.42500 MHz即CB 1：设为宽带；UHF CB（澳大利亚、新西兰）只允许窄带（12.5 "
            "kHz），在477.17500或476.42500 MHz发射",
            "信道2：146.52000 MHz超出配置的频段400-480MHz，对讲机无法使用",
            "信道3与信道1重复：频率和亚音频都相同",
            "信道3：476.42500 MHz即CB 1：设为宽带；UHF CB（澳大利亚、新西兰）只允许窄带（12.5 "
            "kHz），在477.17500或476.42500 MHz发射",
            "3个信道中发现4个问题；未做任何修改",
            "本检查不对合法性作任何保证：您须自行遵守发射所在地的规定。"}));
    // With an empty list the summary says "No findings" instead of a number, and a default profile
    // counts as 0 channels.
    EXPECT_EQ(checkSummary({}, model::RadioProfile{}, i18n::Language::English),
              "No findings in 0 channels; nothing was changed");
}

}  // namespace
}  // namespace qm310::interchange
