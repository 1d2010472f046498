// The profile as JSON for the command-line tool: every member is always written, and reading
// takes missing members from the start-up values and refuses anything the image cannot hold.
#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "model/profile_diff.h"
#include "model/radio_profile.h"

namespace qm310::cli {

// Members come out in the profile's own order (band, commPassword, channels, ...), which is the
// order a person reading the file expects; readers do not depend on it.
nlohmann::ordered_json profileToJson(const model::RadioProfile& profile);
// One field's value as the JSON form writes it ("off" for a tone, "high" for a power, ...).
nlohmann::ordered_json fieldJson(const model::FieldRef& field, const model::FieldValue& value);

// Which values import takes. Window: what the window's editors store (a channel's frequencies
// as decimal digits inside the profile's band on the channel raster, the tones the tone editor
// stores, test frequencies as decimal digits). Raw: everything a radio image can hold, so that a
// profile read from a radio goes back unchanged. Both refuse what the image cannot hold, and
// both give a channel with a receive frequency a new channel's values for the members left out.
enum class ImportRules { Window, Raw };

struct JsonReadResult {
    bool ok = false;
    model::RadioProfile profile;  // start-up values overlaid with the members read
    std::string error;            // "<json path>: <what it accepts>", e.g. channels[3].power: ...
};
// Array indexes in error paths count from 0, as in the JSON text.
JsonReadResult profileFromJson(const nlohmann::json& json, ImportRules rules);
JsonReadResult profileFromJson(const nlohmann::ordered_json& json, ImportRules rules);
// Parses the text first; a syntax error names its line and column, a member given twice in one
// object its path.
JsonReadResult profileFromJsonText(std::string_view text, ImportRules rules);

// The JSON text that export writes: two-space indent and a final line break.
std::string profileJsonText(const model::RadioProfile& profile);

// A JSON value on one line for a terminal: control characters, DEL and the C1 ones
// (U+0080..U+009F) included, written as \u escapes, so that no text can send a terminal an
// escape sequence.
std::string terminalJson(const nlohmann::ordered_json& value);

}  // namespace qm310::cli
