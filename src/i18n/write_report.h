// What a write that broke off tells the user: how many of its blocks the radio acknowledged,
// that the radio may now hold a mix of old and new settings, and what to do about it.
#pragma once

#include <optional>
#include <string>

#include "i18n/language_mode.h"

namespace qm310::i18n {

// The report in the language, for acknowledged of total blocks. backup is the newest backup
// kept before the write began, where there is one; the report then names it as the way back.
// Backups are not kept per radio, so with several radios in use it may be another radio's: the
// text says which backup it is, no more.
std::string writeBreakOffReport(int acknowledged, int total, Language language,
                                const std::optional<std::string>& backup = std::nullopt);

}  // namespace qm310::i18n
