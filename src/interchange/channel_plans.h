// The built-in channel plans: each plan's CSV file (resources/plans) read once into the channels
// the checks hold a profile against, the file's text for the import and the picker, and the
// words that name and describe each plan.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "i18n/message_catalog.h"
#include "model/channel_plan.h"

namespace qm310::interchange {

// Every plan, in the order of model::PlanId, its channels read from its file.
std::span<const model::ChannelPlan> builtInPlans();
// The plan of a key ("pmr446", case-blind); nothing for any other text.
std::optional<model::PlanId> planOfKey(std::string_view key);
// The plan's CSV file as it is, a channel list in the columns export writes.
std::string_view planCsv(model::PlanId id);
// The band that holds the most of the plan's channels; nothing when no band of the radio holds
// any (the plan is no plan for this radio).
std::optional<int> planBand(model::PlanId id);

// "PMR446", "UHF CB (Australia, New Zealand)".
std::string_view planName(model::PlanId id, i18n::Language language);
// "PMR446: 16 channels, 446.00625–446.19375 MHz, band 400-480MHz; licence-free in Europe: ..."
std::string planSummary(model::PlanId id, i18n::Language language);
// "pmr446, frs, gmrs, lpd433, uhf-cb, noaa".
std::string planKeys();

}  // namespace qm310::interchange
