/*
 * Holds each channel that has a readable receive frequency against the band, the channels before
 * it and the plans, in that order, so its findings come out in the order of their kinds. For the
 * plans, the channel is first paired with the plan channels it lies on; the pairings are then
 * judged, and the most lenient verdict decides what is reported. Findings keep pointers into the
 * caller's plans, which must outlive them unmoved.
 */
#include "model/channel_check.h"

#include <algorithm>

#include "model/channel_entry.h"

namespace qm310::model {
namespace {

// The channels of one plan that a channel lies on.
struct Match {
    const ChannelPlan* plan = nullptr;
    std::vector<const PlanChannel*> channels;
};

bool isTone(const ToneCode& tone) {
    return !tone.isEmpty() && !tone.isOff();
}

// Matched by the receive frequency, or else (byTransmit) by the transmit frequency.
std::vector<Match> matches(const ChannelRecord& c, std::span<const ChannelPlan> plans,
                           bool byTransmit) {
    std::vector<Match> found;
    for (const ChannelPlan& plan : plans) {
        Match match{&plan, {}};
        for (const PlanChannel& channel : plan.channels) {
            // Only a channel with a transmit frequency comes here with byTransmit, so an empty
            // frequency is never compared with the empty tx of a receive-only plan channel.
            const bool on = byTransmit ? c.txFrequency == channel.rx || c.txFrequency == channel.tx
                                       : c.rxFrequency == channel.rx;
            if (on) {
                match.channels.push_back(&channel);
            }
        }
        // A match thus holds at least one channel: chief takes front() without asking, and all_of
        // in breaches would be true for an empty list.
        if (!match.channels.empty()) {
            found.push_back(std::move(match));
        }
    }
    return found;
}

// The plan's channel that the channel's transmit frequency goes with, else its first.
const PlanChannel* chief(const ChannelRecord& c, const Match& match) {
    // Plan channels can share a receive frequency. With two on 462.55, sending on 462.55 and
    // 467.55, a channel that sends on 467.55 is reported against the second.
    for (const PlanChannel* channel : match.channels) {
        if (!channel->receiveOnly() && channel->tx == c.txFrequency) {
            return channel;
        }
    }
    return match.channels.front();
}

// A repeater's output may also be used on its own frequency (talk-around).
bool transmitAllowed(const ChannelRecord& c, const Match& match) {
    return std::any_of(match.channels.begin(), match.channels.end(), [&](const PlanChannel* p) {
        return !p->receiveOnly() && (c.txFrequency == p->tx || c.txFrequency == p->rx);
    });
}

// What the channel does that the plan does not allow, the tones aside (tonesBreached).
std::vector<FindingKind> breaches(const ChannelRecord& c, const Match& match, bool byTransmit) {
    std::vector<FindingKind> found;
    const bool transmits = !c.txFrequency.isEmpty();
    const bool receiveOnly = std::all_of(match.channels.begin(), match.channels.end(),
                                         [](const PlanChannel* p) { return p->receiveOnly(); });
    if (transmits && receiveOnly) {
        found.push_back(FindingKind::ReceiveOnly);
    } else if (transmits && (byTransmit || !transmitAllowed(c, match))) {
        // A match by the transmit frequency alone lands here even when a plan channel sends on it,
        // since the receive frequency is on no plan.
        found.push_back(FindingKind::TransmitFrequency);
    }
    const PlanLimits& limits = match.plan->description().limits;
    const bool narrow =
        std::all_of(match.channels.begin(), match.channels.end(),
                    [](const PlanChannel* p) { return p->bandwidth == Bandwidth::Narrow; });
    if (limits.bandwidthHeld && narrow && c.bandwidth == Bandwidth::Wide) {
        found.push_back(FindingKind::Wide);
    }
    return found;
}

// A tone sent but none received, where the plan's radios set one both ways: a matter of use, so
// it never makes a channel the licensed plan's.
bool tonesBreached(const ChannelRecord& c, const Match& match) {
    return match.plan->description().limits.tonesBothWays && !c.txFrequency.isEmpty() &&
           isTone(c.txTone) && !isTone(c.rxTone);
}

void checkAgainstPlans(int number, const ChannelRecord& c, std::span<const ChannelPlan> plans,
                       std::vector<Finding>& findings) {
    bool byTransmit = false;
    std::vector<Match> found = matches(c, plans, false);
    // The transmit side is tried only when no plan at all has the receive frequency, so byTransmit
    // holds for all matches or for none.
    if (found.empty() && !c.txFrequency.isEmpty()) {
        found = matches(c, plans, true);
        byTransmit = true;
    }
    const Match* allowedFree = nullptr;
    const Match* allowedLicensed = nullptr;
    const Match* firstFree = nullptr;
    for (const Match& match : found) {
        const bool licence = match.plan->description().limits.licence;
        // Keeps the first licence-free match, allowed or not; the allowed pointers below end up on
        // the last match that fits.
        firstFree = firstFree != nullptr || licence ? firstFree : &match;
        if (breaches(c, match, byTransmit).empty()) {
            (licence ? allowedLicensed : allowedFree) = &match;
        }
    }
    const auto add = [&](FindingKind kind, const Match& match) {
        Finding finding{number, kind, match.plan, chief(c, match)};
        finding.transmitSide = byTransmit;
        findings.push_back(finding);
    };
    // One licence-free plan that allows the channel settles it: breaches of the other plans go
    // unreported, and a one-way tone is all that can remain.
    if (allowedFree != nullptr) {
        if (tonesBreached(c, *allowedFree)) {
            add(FindingKind::ToneOneWay, *allowedFree);
        }
        return;
    }
    // Example: a wide channel on a frequency that FRS has narrow and GMRS has wide breaks FRS and
    // fits GMRS, so it gets the Licence finding, with FRS as freePlan. Tones are not looked at
    // here.
    if (allowedLicensed != nullptr) {
        Finding finding{number, FindingKind::Licence, allowedLicensed->plan,
                        chief(c, *allowedLicensed)};
        if (firstFree != nullptr) {
            finding.freePlan = firstFree->plan;
            finding.freeChannel = firstFree->channels.front();
        }
        findings.push_back(finding);
        return;
    }
    for (const Match& match : found) {
        // Where licence-free plans lie, they say what is allowed without a licence.
        if (firstFree != nullptr && match.plan->description().limits.licence) {
            continue;
        }
        for (const FindingKind kind : breaches(c, match, byTransmit)) {
            add(kind, match);
        }
        if (tonesBreached(c, match)) {
            add(FindingKind::ToneOneWay, match);
        }
    }
}

// Power, bandwidth, lockout and scanning are left out, so channels differing in those alone still
// count as duplicates.
bool sameUse(const ChannelRecord& a, const ChannelRecord& b) {
    return a.rxFrequency == b.rxFrequency && a.txFrequency == b.txFrequency &&
           a.rxTone == b.rxTone && a.txTone == b.txTone;
}

}  // namespace

std::vector<Finding> checkChannels(const RadioProfile& profile,
                                   std::span<const ChannelPlan> plans) {
    std::vector<Finding> findings;
    for (int n = 1; n <= kChannelCount; ++n) {
        const ChannelRecord& c = profile.channels[static_cast<std::size_t>(n - 1)];
        const std::optional<long long> rx = c.rxFrequency.units();
        if (c.isEmpty() || !rx) {
            continue;  // empty, or hex letters that no plan and no band holds
        }
        const std::optional<long long> tx = c.txFrequency.units();
        if (!insideBand(profile.band, *rx) || (tx && !insideBand(profile.band, *tx))) {
            Finding finding{n, FindingKind::OutsideBand};
            // With both sides outside there is one finding, and it names the receive side.
            finding.transmitSide = insideBand(profile.band, *rx);
            findings.push_back(finding);
        }
        // Stops at the first equal channel: if 2, 5 and 9 are the same, both 5 and 9 name 2.
        for (int earlier = 1; earlier < n; ++earlier) {
            if (sameUse(profile.channels[static_cast<std::size_t>(earlier - 1)], c)) {
                Finding finding{n, FindingKind::Duplicate};
                finding.otherChannel = earlier;
                findings.push_back(finding);
                break;
            }
        }
        checkAgainstPlans(n, c, plans, findings);
    }
    return findings;
}

}  // namespace qm310::model
