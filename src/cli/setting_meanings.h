// What a stored setting's value means on the radio, in the words show prints beside the value
// ("off", "600 s", "channel 3"). A setting without words of its own shows its value alone.
#pragma once

#include <string>

#include "model/radio_profile.h"
#include "model/setting_table.h"

namespace qm310::cli {

std::string settingMeaning(const model::Setting& setting, const model::RadioProfile& profile);

}  // namespace qm310::cli
