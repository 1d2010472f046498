// What a write that broke off tells the user: how many of its blocks the radio acknowledged,
// that the radio may now hold a mix of old and new settings, and what to do about it.
#pragma once

#include <optional>
#include <string>

#include "i18n/language_mode.h"
#include "link/programming_session.h"

namespace qm310::link {

// The report in the language. backup is the file of the radio's last backup, where there is
// one; the report then names it as the way back.
std::string writeBreakOffReport(const WriteBreakOff& breakOff, i18n::Language language,
                                const std::optional<std::string>& backup = std::nullopt);

}  // namespace qm310::link
