// The profile as JSON for the command-line tool: every member is always written, and reading
// takes missing members from the start-up values and refuses anything the image cannot hold.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "model/radio_profile.h"

namespace qm310::cli {

nlohmann::json profileToJson(const model::RadioProfile& profile);

struct JsonReadResult {
    bool ok = false;
    model::RadioProfile profile;  // start-up values overlaid with the members read
    std::string error;            // "<json path>: <what it accepts>", e.g. channels[3].power: ...
};
JsonReadResult profileFromJson(const nlohmann::json& json);

}  // namespace qm310::cli
