/*
 * Words the findings of the channel check, one line for each, along with a summary and the
 * sentence on legality. findingText handles band and duplicate findings itself and passes the
 * others to planLine, which joins a heading, the problem and what the plan allows. Those other
 * findings must point to a plan and a plan channel, as both are read without a test. The profile
 * must be the one that was checked, because a finding holds channel numbers and the frequencies
 * are looked up here.
 */
#include "interchange/plan_check_text.h"

#include <algorithm>

#include "interchange/channel_plans.h"
#include "model/value_tables.h"

namespace qm310::interchange {
namespace {

using i18n::Language;
using i18n::MessageId;
using model::Finding;
using model::FindingKind;

std::string text(MessageId id, Language language) {
    return std::string(i18n::messageText(id, language));
}

std::string fill(MessageId id, Language language, std::initializer_list<std::string_view> values) {
    return i18n::fillText(i18n::messageText(id, language), values);
}

// Findings count channels from 1 and the array from 0. The number is not tested, so 0 or one
// beyond the last channel would read outside the array.
const model::ChannelRecord& channelOf(const Finding& finding, const model::RadioProfile& profile) {
    return profile.channels[static_cast<std::size_t>(finding.channel - 1)];
}

// What the plan allows on its channels at that frequency: "narrow (12.5 kHz), transmitting on
// 476.42500 or 477.17500 MHz", or "receiving only".
std::string allowance(const model::ChannelPlan& plan, const model::PlanChannel& chosen,
                      Language language) {
    // Transmit frequencies in the order they are met, each text once.
    std::vector<std::string> transmits;
    bool narrow = true;
    for (const model::PlanChannel& channel : plan.channels) {
        // A plan can hold several channels on one receive frequency, say a direct one and one
        // through a repeater. All of them count here, not just the chosen one.
        if (channel.rx != chosen.rx) {
            continue;
        }
        // Stays true only if each channel at this frequency is narrow; a single wide one drops the
        // narrow part from the text.
        narrow = narrow && channel.bandwidth == model::Bandwidth::Narrow;
        // A channel that may transmit offers its transmit frequency and also its receive
        // frequency. With 477.17500 and 476.42500 both are listed; where the two are equal, the
        // search below drops the second.
        for (const model::Frequency& tx : {channel.tx, channel.rx}) {
            const std::string shown = tx.text();
            if (!channel.receiveOnly() &&
                std::find(transmits.begin(), transmits.end(), shown) == transmits.end()) {
                transmits.push_back(shown);
            }
        }
    }
    // No channel at this frequency may transmit, so bandwidth and tone rules are left out and
    // receiving is all that is said.
    if (transmits.empty()) {
        return text(MessageId::CheckAllowsReceiving, language);
    }
    std::vector<std::string> parts;
    // The plan must hold its users to a bandwidth as well; otherwise narrow channels alone are no
    // limit worth stating.
    if (plan.description().limits.bandwidthHeld && narrow) {
        parts.push_back(text(MessageId::CheckAllowsNarrow, language));
    }
    std::string frequencies;
    // The joining word goes before each frequency but the first, so one frequency stands alone.
    for (const std::string& tx : transmits) {
        frequencies += (frequencies.empty() ? "" : text(MessageId::CheckAllowsOr, language)) + tx;
    }
    parts.push_back(fill(MessageId::CheckAllowsTransmit, language, {frequencies}));
    if (plan.description().limits.tonesBothWays) {
        parts.push_back(text(MessageId::CheckAllowsTones, language));
    }
    std::string joined;
    for (const std::string& part : parts) {
        joined += (joined.empty() ? "" : text(MessageId::CheckAllowsJoin, language)) + part;
    }
    return joined;
}

std::string problem(const Finding& finding, const model::ChannelRecord& c, Language language) {
    switch (finding.kind) {
        // The heading names one side of the channel, so this names the other; what the plan
        // permits follows in the allowance.
        case FindingKind::ReceiveOnly:
        case FindingKind::TransmitFrequency:
            // Matched by its transmit frequency, which the heading names: where it receives.
            return finding.transmitSide
                       ? fill(MessageId::CheckReceives, language, {c.rxFrequency.text()})
                       : fill(MessageId::CheckTransmits, language, {c.txFrequency.text()});
        case FindingKind::Wide:
            return text(MessageId::CheckWide, language);
        case FindingKind::ToneOneWay:
            return fill(MessageId::CheckToneOneWay, language, {c.txTone.text()});
        // Licence, band and duplicate findings are worded before this is reached. A new kind
        // without a case here would leave a gap in its line.
        default:
            return {};
    }
}

std::string planLine(const Finding& finding, const model::RadioProfile& profile,
                     Language language) {
    const model::ChannelRecord& c = channelOf(finding, profile);
    const std::string number = std::to_string(finding.channel);
    const std::string& label = finding.planChannel->label;
    // transmitSide tells which frequency matched the plan, so the heading shows that one with the
    // plan channel's label.
    const std::string heading =
        finding.transmitSide
            ? fill(MessageId::CheckTransmitsOnPlan, language, {number, c.txFrequency.text(), label})
            : fill(MessageId::CheckOnPlan, language, {number, c.rxFrequency.text(), label});
    // A licence finding reports no wrong setting, so it has its own message and skips problem and
    // the plan's allowance.
    if (finding.kind == FindingKind::Licence) {
        const std::string line = fill(MessageId::CheckLicence, language,
                                      {heading, planName(finding.plan->id, language)});
        // Without a free plan the line ends here. With one, freeChannel is read too, so the two
        // pointers must be set together.
        if (finding.freePlan == nullptr) {
            return line;
        }
        // The finished licence line becomes the first value of the longer message.
        return fill(MessageId::CheckLicenceFree, language,
                    {line, planName(finding.freePlan->id, language),
                     allowance(*finding.freePlan, *finding.freeChannel, language)});
    }
    return fill(MessageId::CheckLine, language,
                {heading, problem(finding, c, language), planName(finding.plan->id, language),
                 allowance(*finding.plan, *finding.planChannel, language)});
}

}  // namespace

std::string findingText(const Finding& finding, const model::RadioProfile& profile,
                        Language language) {
    const model::ChannelRecord& c = channelOf(finding, profile);
    const std::string number = std::to_string(finding.channel);
    const std::string band(model::bandText(profile.band));
    switch (finding.kind) {
        case FindingKind::OutsideBand:
            return finding.transmitSide ? fill(MessageId::CheckTxOutsideBand, language,
                                               {number, c.txFrequency.text(), band})
                                        : fill(MessageId::CheckOutsideBand, language,
                                               {number, c.rxFrequency.text(), band});
        case FindingKind::Duplicate:
            return fill(MessageId::CheckDuplicate, language,
                        {number, std::to_string(finding.otherChannel)});
        // Everything else concerns a plan, so a new kind of finding that has none needs its own
        // case above.
        default:
            return planLine(finding, profile, language);
    }
}

std::string checkSummary(const std::vector<Finding>& findings, const model::RadioProfile& profile,
                         Language language) {
    // Empty channels are left out of the count, so a profile with 12 filled channels says 12
    // whatever its size.
    int held = 0;
    for (const model::ChannelRecord& c : profile.channels) {
        held += c.isEmpty() ? 0 : 1;
    }
    const std::string channels =
        fill(held == 1 ? MessageId::CsvCountChannelOne : MessageId::CsvCountChannels, language,
             {std::to_string(held)});
    if (findings.empty()) {
        return fill(MessageId::CheckSummaryNone, language, {channels});
    }
    const std::size_t count = findings.size();
    // Findings and channels choose singular or plural separately: one channel can have several
    // findings.
    return fill(MessageId::CheckSummary, language,
                {fill(count == 1 ? MessageId::CheckFindingOne : MessageId::CheckFindings, language,
                      {std::to_string(count)}),
                 channels});
}

// Hands on the catalogue's own view without a copy, unlike text.
std::string_view noLegalClaim(Language language) {
    return i18n::messageText(MessageId::CheckNoLegalClaim, language);
}

}  // namespace qm310::interchange
