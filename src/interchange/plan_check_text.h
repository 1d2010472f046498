// The findings of the channel check (model/channel_check.h) in words, in either language: one
// line a finding with what the plan allows, the summary, and the sentence that the check makes
// no claim of legality. qm310-cli check prints them; the window's check shows the same.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "i18n/message_catalog.h"
#include "model/channel_check.h"

namespace qm310::interchange {

// "channel 3: 446.00625 MHz is PMR 1: set wide; PMR446 allows narrow (12.5 kHz), transmitting
// on 446.00625 MHz, a tone on both sides where one is set".
std::string findingText(const model::Finding& finding, const model::RadioProfile& profile,
                        i18n::Language language);

// "3 findings in 12 channels; nothing was changed", or "No findings in 12 channels; ...", the
// channels being those that hold a frequency.
std::string checkSummary(const std::vector<model::Finding>& findings,
                         const model::RadioProfile& profile, i18n::Language language);

// The check says what the plans allow; it makes no claim of legality.
std::string_view noLegalClaim(i18n::Language language);

}  // namespace qm310::interchange
