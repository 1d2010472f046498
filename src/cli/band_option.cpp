/*
 * Turns the text of a band option into a position in the model's band table and back. Parsing
 * compares against the same text that bandOptionValue builds for messages, so whatever the error
 * lists as limits is also accepted as input.
 */
#include "cli/band_option.h"

#include "interchange/csv_values.h"
#include "model/decimal_number.h"
#include "model/value_tables.h"

namespace qm310::cli {

std::optional<int> bandOfOption(std::string_view text) {
    // A band's number is one digit.
    if (text.size() == 1) {
        // One character has no room for a sign and a digit, so only the upper limit needs a check.
        const std::optional<long long> number = model::readWholeNumber(text);
        if (number && *number < model::kBandCount) {
            return static_cast<int>(*number);
        }
    }
    // The length test keeps substr in range and leaves a bare "MHz" alone. "136-174MHz" becomes
    // "136-174", while "136-174 MHz" keeps its space and matches no band.
    if (text.size() > 3 && interchange::sameWord(text.substr(text.size() - 3), "MHz")) {
        text.remove_suffix(3);
    }
    for (int band = 0; band < model::kBandCount; ++band) {
        if (text == bandOptionValue(band)) {
            return band;
        }
    }
    return std::nullopt;
}

std::string bandOptionValue(int band) {
    // The index is not checked here: band must be from 0 to kBandCount - 1.
    const model::BandEntry& entry = model::kBandTable[static_cast<std::size_t>(band)];
    return std::to_string(entry.lowerMHz) + '-' + std::to_string(entry.upperMHz);
}

std::string bandOptionError(std::string_view text) {
    std::string bands;
    for (int band = 0; band < model::kBandCount; ++band) {
        bands += (band == 0 ? "" : ", ") + std::to_string(band) + " " + bandOptionValue(band);
    }
    return "--band must be a band of the radio, by number or limits (" + bands + "), not \"" +
           std::string(text) + "\"";
}

}  // namespace qm310::cli
