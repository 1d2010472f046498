// The channel plans the program knows (PMR446, FRS, GMRS, LPD433, UHF CB, NOAA weather) and what
// each allows beyond its frequencies. The channels themselves come from the plans' CSV files,
// which interchange/ reads (channel_plans.h); the limits are here, where the checks read them.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "model/radio_profile.h"

namespace qm310::model {

enum class PlanId { Pmr446, Frs, Gmrs, Lpd433, UhfCb, NoaaWeather };
inline constexpr int kPlanCount = 6;

// What a plan allows that its channels do not say.
struct PlanLimits {
    bool bandwidthHeld = false;  // a channel the plan has narrow may not be set wide
    bool tonesBothWays = false;  // the plan's radios set a privacy tone on both sides
    bool licence = false;        // using it needs a licence of its own
};

struct PlanDescription {
    PlanId id;
    std::string_view key;  // its name for qm310-cli and its file's: "pmr446"
    PlanLimits limits;
};

// In the order of PlanId. The limits are those of each plan's notes (resources/plans/*.md).
inline constexpr std::array<PlanDescription, kPlanCount> kPlanDescriptions{{
    {PlanId::Pmr446, "pmr446", {.bandwidthHeld = true, .tonesBothWays = true}},
    {PlanId::Frs, "frs", {.bandwidthHeld = true, .tonesBothWays = true}},
    {PlanId::Gmrs, "gmrs", {.bandwidthHeld = true, .licence = true}},
    {PlanId::Lpd433, "lpd433", {}},
    {PlanId::UhfCb, "uhf-cb", {.bandwidthHeld = true}},
    {PlanId::NoaaWeather, "noaa", {}},
}};

const PlanDescription& planDescription(PlanId id);

// One channel of a plan, as its file gives it.
struct PlanChannel {
    std::string label;  // the plan's own name of the channel: "PMR 1", "GMRS 15R", "WX1"
    Frequency rx;
    Frequency tx;                             // none: the plan's channel is for receiving only
    Bandwidth bandwidth = Bandwidth::Narrow;  // the widest the plan allows on it

    bool receiveOnly() const { return tx.isEmpty(); }
};

struct ChannelPlan {
    PlanId id = PlanId::Pmr446;
    std::vector<PlanChannel> channels;  // in the plan's order of channels

    const PlanDescription& description() const { return planDescription(id); }
};

}  // namespace qm310::model
