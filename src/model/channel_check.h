// The check of a profile's channels against the channel plans and the profile's band: what each
// channel does that a plan it lies on does not allow, channels given twice, channels the band
// cannot hold. It changes nothing and makes no claim of legality; the front ends word the
// findings (interchange/plan_check_text.h).
#pragma once

#include <span>
#include <vector>

#include "model/channel_plan.h"

namespace qm310::model {

enum class FindingKind {
    OutsideBand,        // the channel's receive or transmit frequency lies outside the band
    Duplicate,          // the same frequencies and tones as an earlier channel
    ReceiveOnly,        // a transmit frequency on a plan's channel that is for receiving only
    TransmitFrequency,  // a transmit frequency that the plan does not give the channel
    Wide,               // set wide on a plan's channel that is narrow
    ToneOneWay,         // a transmit tone without a receive tone where the plan sets both
    Licence,            // allowed only with a licence of its own (GMRS)
};

struct Finding {
    int channel = 0;  // 1..16
    FindingKind kind = FindingKind::OutsideBand;
    // The plan and its channel the finding is about; nothing for OutsideBand and Duplicate.
    const ChannelPlan* plan = nullptr;
    const PlanChannel* planChannel = nullptr;
    // Licence: the licence-free plan's channel on the same frequency, if there is one.
    const ChannelPlan* freePlan = nullptr;
    const PlanChannel* freeChannel = nullptr;
    int otherChannel = 0;  // Duplicate: the earlier channel
    // OutsideBand: the transmit frequency is the one outside; a plan's finding: the plan's
    // channel was matched by the channel's transmit frequency alone.
    bool transmitSide = false;
    bool operator==(const Finding&) const = default;
};

// Every finding, by channel, in the order of FindingKind. A channel whose settings one of the
// licence-free plans it lies on allows has no plan finding; one that only a licensed plan allows
// has the licence finding; any other has the findings of the plans it lies on (the licence-free
// ones where there are any). A channel on no plan's frequency has none. A plan's channel is
// matched by its receive frequency, else by the transmit frequency of the channel.
std::vector<Finding> checkChannels(const RadioProfile& profile, std::span<const ChannelPlan> plans);

}  // namespace qm310::model
