// --band, as import and new take it for a new profile: the band's position in the band table,
// as show and the JSON give it ("5"), or its limits in MHz ("136-174", "136-174MHz").
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "cli/command_line.h"

namespace qm310::cli {

inline constexpr Option kBandOption{
    .name = "band",
    .kind = OptionKind::Value,
    .value = "N|LOW-HIGH",
    .description = "the new profile's band: 0 to 6 as show numbers it, or e.g. 136-174",
    .needs = "a band: 0 to 6 or its limits in MHz, e.g. 136-174",
};

// The band's position; nothing for a text that names no band of the radio.
std::optional<int> bandOfOption(std::string_view text);
// Why a text is no band: "--band must be one of 0 to 6 or ..." with the bands listed.
std::string bandOptionError(std::string_view text);
// The value that names a band: "136-174".
std::string bandOptionValue(int band);

}  // namespace qm310::cli
