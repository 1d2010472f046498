// The profile as text for people: the channel table, then each group's fields with their values
// and what the values mean on the radio.
#pragma once

#include <string>

#include "model/radio_profile.h"

namespace qm310::cli {

std::string profileText(const model::RadioProfile& profile);

}  // namespace qm310::cli
