// Writing a profile's channels as a CSV channel list, and the names of its columns.
#include <array>

#include "interchange/channel_csv.h"
#include "interchange/csv_text.h"
#include "interchange/csv_tones.h"
#include "interchange/csv_values.h"
#include "model/channel_entry.h"
#include "model/decimal_number.h"
#include "model/value_tables.h"

namespace qm310::interchange {
namespace {

using i18n::MessageId;

// Indexed by CsvColumn, so the order must follow the enum. Export writes these names as the header
// row, and import matches a file's header against them through csvColumnName, so changing a
// spelling affects both directions.
constexpr std::array<std::string_view, kCsvColumnCount> kColumnNames{
    "Location",  "Name",     "Frequency",    "Duplex",     "Offset",    "Tone",     "rToneFreq",
    "cToneFreq", "DtcsCode", "DtcsPolarity", "RxDtcsCode", "CrossMode", "Mode",     "TStep",
    "Skip",      "Power",    "Comment",      "URCALL",     "RPT1CALL",  "RPT2CALL", "DVCODE",
};

constexpr int kMHzDecimals = 6;  // as the peers write frequencies and offsets

// The coarsest of the usual steps that both frequencies lie on, in kHz.
std::string channelStep(long long rx, std::optional<long long> tx) {
    // Frequencies are counted in units of 10 Hz, so 1250 is 12.5 kHz and 625 is 6.25 kHz. The
    // coarser step must be tried first, since every multiple of 1250 is also one of 625. For
    // example, 40000625 (400.00625 MHz) leaves 625 when divided by 1250 but nothing when divided
    // by 625, giving "6.25".
    for (const auto& [units, text] : {std::pair(1250LL, "12.50"), std::pair(625LL, "6.25")}) {
        if (rx % units == 0 && (!tx || *tx % units == 0)) {
            return text;
        }
    }
    // A fallback for everything else; it is not checked against the frequencies.
    return "5.00";
}

// Appends one channel as a CSV record. rx and tx are in units of 10 Hz, and a missing tx means the
// channel does not transmit.
void appendChannel(std::string& out, int location, const model::ChannelRecord& c, long long rx,
                   std::optional<long long> tx) {
    // Cells that are not assigned below, such as Name, Comment and the call sign columns, stay
    // empty but are still written, so each record keeps the header's column count.
    std::array<std::string, kCsvColumnCount> cells;
    const auto at = [&cells](CsvColumn column) -> std::string& {
        return cells[static_cast<std::size_t>(column)];
    };
    at(CsvColumn::Location) = std::to_string(location);
    at(CsvColumn::Frequency) = c.rxFrequency.csvText();
    // The missing case must come first because the later branches dereference tx. Equal
    // frequencies leave Duplex empty, which import reads as transmitting on the receive frequency.
    if (!tx) {
        at(CsvColumn::Duplex) = "off";
    } else if (*tx > rx) {
        at(CsvColumn::Duplex) = "+";
    } else if (*tx < rx) {
        at(CsvColumn::Duplex) = "-";
    }
    // The offset is written without a sign, as Duplex carries the direction; the factor 10 turns
    // units into hertz. With rx 43950000 and tx 43190000, the difference 760000 becomes 7600000
    // Hz, or 7.6 MHz, beside a Duplex of "-".
    at(CsvColumn::Offset) =
        model::decimalText(tx ? (*tx > rx ? *tx - rx : rx - *tx) * 10 : 0, kMHzDecimals);
    // Without a transmit frequency a default tone code stands in for the transmit tone, so the
    // channel's stored one does not reach the file.
    const ToneColumns tones = toneColumns(c.rxTone, tx ? c.txTone : model::ToneCode());
    at(CsvColumn::Tone) = tones.tone;
    at(CsvColumn::RToneFreq) = tones.rToneFreq;
    at(CsvColumn::CToneFreq) = tones.cToneFreq;
    at(CsvColumn::DtcsCode) = tones.dtcsCode;
    at(CsvColumn::DtcsPolarity) = tones.dtcsPolarity;
    at(CsvColumn::RxDtcsCode) = tones.rxDtcsCode;
    at(CsvColumn::CrossMode) = tones.crossMode;
    // The encoder's reading of the list cells: only "narrow", "low" and "no" are the first entry.
    at(CsvColumn::Mode) = c.bandwidth == model::Bandwidth::Narrow ? "NFM" : "FM";
    at(CsvColumn::TStep) = channelStep(rx, tx);
    at(CsvColumn::Skip) = c.scanAdd == model::ScanAdd::Yes ? "" : "S";
    at(CsvColumn::Power) = c.power == model::Power::Low ? "Low" : "High";
    appendCsvRecord(out, cells);
}

// A tone that an import would refuse, because it is not in the radio's tone table.
bool outsideTable(const model::ToneCode& tone) {
    return !tone.isEmpty() && !tone.isOff() && !model::tonePosition(tone);
}

}  // namespace

std::string_view csvColumnName(CsvColumn column) {
    const auto index = static_cast<std::size_t>(column);
    // The bounds check also covers CsvColumn::Count, which gets an empty name instead of a read
    // past the array.
    return index < kColumnNames.size() ? kColumnNames[index] : std::string_view();
}

CsvExportResult exportChannelsCsv(const model::RadioProfile& profile) {
    CsvExportResult result;
    // The header goes out before any channel is looked at, so a profile without channels still
    // yields a file with its column names.
    appendCsvRecord(result.text,
                    std::vector<std::string>(kColumnNames.begin(), kColumnNames.end()));
    for (int n = 1; n <= model::kChannelCount; ++n) {
        const model::ChannelRecord& c = profile.channels[static_cast<std::size_t>(n - 1)];
        if (c.isEmpty()) {
            continue;
        }
        // Reports about the current channel, with row 0 because the entry belongs to no row of a
        // file being read. An empty value gives an empty list rather than one blank placeholder
        // value.
        const auto note = [&](ReportOutcome outcome, MessageId what, std::string value) {
            result.report.push_back({0,
                                     n,
                                     {},
                                     outcome,
                                     what,
                                     value.empty() ? std::vector<std::string>{}
                                                   : std::vector<std::string>{std::move(value)}});
        };
        const auto rx = c.rxFrequency.units();
        const auto tx = c.txFrequency.units();
        // A blank transmit frequency is allowed and becomes Duplex "off"; one with text that gives
        // no units is not, as writing it the same way would silently turn transmitting off.
        if (!rx || (!c.txFrequency.isEmpty() && !tx)) {
            // Quotes the cell at fault: if rx could be read, it must be the transmit frequency; if
            // neither could, the receive frequency is named.
            note(ReportOutcome::LeftOut, MessageId::CsvFrequencyNotDecimal,
                 (rx ? c.txFrequency : c.rxFrequency).text());
            continue;
        }
        appendChannel(result.text, n, c, *rx, tx);
        // These notes do not hold the channel back, as its row is already written. The transmit
        // tone is passed over when there is no transmit frequency, because it was not exported.
        for (const model::ToneCode* tone : {&c.rxTone, tx ? &c.txTone : nullptr}) {
            if (tone != nullptr && outsideTable(*tone)) {
                note(ReportOutcome::Note, MessageId::CsvToneOutsideTable, tone->text());
            }
        }
        // The column layout has no place for busy lockout, so any setting other than off is
        // reported as lost.
        if (c.busyLockout != model::BusyLockout::Off) {
            note(ReportOutcome::Note, MessageId::CsvBusyLockoutLost, {});
        }
    }
    return result;
}

}  // namespace qm310::interchange
