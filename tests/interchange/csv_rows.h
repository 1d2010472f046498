// Building CSV channel rows for the tests: a full header and rows whose cells default to a
// plain FM channel with the usual placeholders, so a case names only the cells it is about.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "interchange/channel_csv.h"
#include "model/radio_profile.h"

namespace qm310::interchange::test {

using Cells = std::vector<std::pair<std::string, std::string>>;

inline const std::vector<std::string>& fullHeader() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (int c = 0; c < kCsvColumnCount; ++c) {
            all.emplace_back(csvColumnName(static_cast<CsvColumn>(c)));
        }
        return all;
    }();
    return names;
}

// The cells a peer writes for a simplex FM channel at 438.125 MHz in location 1.
inline std::map<std::string, std::string> defaultCells() {
    return {{"Location", "1"},
            {"Frequency", "438.125000"},
            {"Duplex", ""},
            {"Offset", "0.000000"},
            {"Tone", ""},
            {"rToneFreq", "88.5"},
            {"cToneFreq", "88.5"},
            {"DtcsCode", "023"},
            {"DtcsPolarity", "NN"},
            {"RxDtcsCode", "023"},
            {"CrossMode", "Tone->Tone"},
            {"Mode", "FM"},
            {"TStep", "12.50"},
            {"Skip", ""},
            {"Power", "High"}};
}

inline std::string joined(const std::vector<std::string>& fields, char delimiter = ',') {
    std::string line;
    for (std::size_t k = 0; k < fields.size(); ++k) {
        line += (k == 0 ? "" : std::string(1, delimiter)) + fields[k];
    }
    return line;
}

// One row in the order of header, the defaults overridden by cells.
inline std::string csvRow(const std::vector<std::string>& header, const Cells& cells,
                          char delimiter = ',') {
    std::map<std::string, std::string> values = defaultCells();
    for (const auto& [name, value] : cells) {
        values[name] = value;
    }
    std::vector<std::string> fields;
    for (const std::string& name : header) {
        fields.push_back(values[name]);
    }
    return joined(fields, delimiter);
}

// A whole file: header line and rows, lines ended by LF.
inline std::string csvFile(const std::vector<std::string>& header, const std::vector<Cells>& rows) {
    std::string text = joined(header) + "\n";
    for (const Cells& row : rows) {
        text += csvRow(header, row) + "\n";
    }
    return text;
}

// A channel as the tests expect it; tones as their cell texts, "off" for the off entry.
struct Want {
    std::string rx = "438.12500";
    std::string tx = "438.12500";
    std::string rxTone = "off";
    std::string txTone = "off";
    model::Power power = model::Power::High;
    model::Bandwidth bandwidth = model::Bandwidth::Wide;
    model::ScanAdd scan = model::ScanAdd::Yes;
    model::BusyLockout lockout = model::BusyLockout::Off;
};

inline model::ToneCode toneOf(const std::string& text) {
    return text == "off" ? model::ToneCode::off() : model::ToneCode::fromText(text);
}

inline model::ChannelRecord channelOf(const Want& w) {
    return {*model::Frequency::fromText(w.rx),
            toneOf(w.rxTone),
            *model::Frequency::fromText(w.tx),
            w.tx.empty() ? model::ToneCode() : toneOf(w.txTone),
            w.power,
            w.lockout,
            w.bandwidth,
            w.scan};
}

}  // namespace qm310::interchange::test
