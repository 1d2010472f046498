// The profile as JSON for the command-line tool: every member is always written, and reading
// takes missing members from the start-up values and refuses anything the image cannot hold.
#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "model/radio_profile.h"

namespace qm310::cli {

// Members come out in the profile's own order (band, commPassword, channels, ...), which is the
// order a person reading the file expects; readers do not depend on it.
nlohmann::ordered_json profileToJson(const model::RadioProfile& profile);

struct JsonReadResult {
    bool ok = false;
    model::RadioProfile profile;  // start-up values overlaid with the members read
    std::string error;            // "<json path>: <what it accepts>", e.g. channels[3].power: ...
};
// Array indexes in error paths count from 0, as in the JSON text.
JsonReadResult profileFromJson(const nlohmann::json& json);
JsonReadResult profileFromJson(const nlohmann::ordered_json& json);
// Parses the text first; a syntax error names its line and column.
JsonReadResult profileFromJsonText(std::string_view text);

// The JSON text that export writes: two-space indent and a final line break.
std::string profileJsonText(const model::RadioProfile& profile);

}  // namespace qm310::cli
