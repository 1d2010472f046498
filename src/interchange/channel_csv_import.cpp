// Reading a CSV channel list row by row (channel_list.h): the columns by name, each row's cells
// into the channel it gives without the band first, so one reading tells which bands take it.
#include "interchange/channel_list.h"

#include <array>

#include "interchange/csv_text.h"
#include "interchange/csv_tones.h"
#include "interchange/csv_values.h"
#include "model/channel_entry.h"
#include "model/decimal_number.h"
#include "model/value_tables.h"

namespace qm310::interchange {
namespace {

using i18n::MessageId;
using model::ChannelRecord;

constexpr int kHzDecimals = 6;  // frequencies are read to the hertz, then cut to 10 Hz

// Where each column stands in the file; -1 for a column the header does not name.
using ColumnPlaces = std::array<int, kCsvColumnCount>;

ColumnPlaces placeColumns(const CsvRecord& header) {
    ColumnPlaces places;
    places.fill(-1);
    for (std::size_t k = 0; k < header.fieldCount(); ++k) {
        const std::string_view name = trimmedCell(header.field(k));
        for (int c = 0; c < kCsvColumnCount; ++c) {
            // The first of two equal names wins.
            if (places[static_cast<std::size_t>(c)] < 0 &&
                sameWord(name, csvColumnName(static_cast<CsvColumn>(c)))) {
                places[static_cast<std::size_t>(c)] = static_cast<int>(k);
            }
        }
    }
    return places;
}

struct FileContext {
    ColumnPlaces places;
    bool commaDecimals = false;

    bool has(CsvColumn column) const { return places[static_cast<std::size_t>(column)] >= 0; }
};

bool insideBandHz(int band, long long hz) {
    return hz >= 0 && model::insideBand(band, hz / 10);
}

// One row on its way to a channel: its cells, the changes made so far, and why it was refused.
class RowReader final : public ToneCells {
  public:
    RowReader(const FileContext& file, const CsvRecord& record) : file_(file), record_(record) {}

    std::optional<std::string_view> cell(CsvColumn column) const override {
        const int place = file_.places[static_cast<std::size_t>(column)];
        if (place < 0) {
            return std::nullopt;
        }
        // A short record has empty cells at its end.
        const auto at = static_cast<std::size_t>(place);
        return at < record_.fieldCount() ? trimmedCell(record_.field(at)) : std::string_view();
    }
    std::string_view text(CsvColumn column) const { return cell(column).value_or(""); }
    bool commaDecimals() const override { return file_.commaDecimals; }

    bool skip(CsvColumn column, MessageId what, std::vector<std::string> values) override {
        if (!refused_) {
            refused_ = entry(column, ReportOutcome::Skipped, what, std::move(values));
        }
        return false;
    }
    void change(CsvColumn column, MessageId what, std::vector<std::string> values) override {
        changes_.push_back(entry(column, ReportOutcome::Changed, what, std::move(values)));
    }

    // Reads every cell it can; the row's refusal in a band comes from refusalIn.
    ChannelRecord read();
    std::optional<ReportEntry> refusalIn(int band) const;
    std::uint8_t bands() const;
    Report takeChanges() { return std::move(changes_); }
    bool powerGiven() const { return powerGiven_; }

  private:
    ReportEntry entry(CsvColumn column, ReportOutcome outcome, MessageId what,
                      std::vector<std::string> values) const {
        // The first value is the cell's text where one is quoted; the others are the program's.
        if (!values.empty()) {
            values.front() = quotedCell(values.front());
        }
        return {record_.row,
                0,
                column == CsvColumn::Count ? std::string() : std::string(csvColumnName(column)),
                outcome,
                what,
                std::move(values)};
    }

    void takeFrequency(CsvColumn column, long long hz, bool exact, model::Frequency& out);
    bool readFrequencies(ChannelRecord& channel);
    bool readMode(ChannelRecord& channel);
    bool readScan(ChannelRecord& channel);
    bool readPower(ChannelRecord& channel);

    const FileContext& file_;
    const CsvRecord& record_;
    Report changes_;
    std::optional<ReportEntry> refused_;  // the first rule the row broke, bands aside
    std::optional<long long> rxHz_;
    std::optional<long long> txHz_;
    bool powerGiven_ = true;
};

// A frequency in hertz moved onto the raster; the band is checked once the whole row is read.
// The transmit frequency is named as such: its cells (Duplex and Offset) are not a frequency.
void RowReader::takeFrequency(CsvColumn column, long long hz, bool exact, model::Frequency& out) {
    const bool receive = column == CsvColumn::Frequency;
    (receive ? rxHz_ : txHz_) = hz;
    // A frequency that eight digits cannot hold lies in no band; the band check names it.
    const std::optional<model::Frequency> snapped =
        hz < 0 ? std::nullopt : model::Frequency::fromUnits(model::SnapToChannelStep(hz / 10));
    if (!snapped) {
        out = {};
        return;
    }
    if (*snapped->units() * 10 != hz || !exact) {
        change(receive ? column : CsvColumn::Count,
               receive ? MessageId::CsvFrequencySnapped : MessageId::CsvTxFrequencySnapped,
               {model::decimalText(hz, kHzDecimals), snapped->text()});
    }
    out = *snapped;
}

bool RowReader::readFrequencies(ChannelRecord& channel) {
    const std::string_view rxText = text(CsvColumn::Frequency);
    if (rxText.empty()) {
        return skip(CsvColumn::Frequency, MessageId::CsvFrequencyMissing, {});
    }
    const auto rx = model::readDecimal(rxText, kHzDecimals, commaDecimals());
    if (!rx) {
        return skip(CsvColumn::Frequency, MessageId::CsvNotANumber, {std::string(rxText)});
    }
    takeFrequency(CsvColumn::Frequency, rx->units, rx->exact, channel.rxFrequency);
    const std::string_view duplex = text(CsvColumn::Duplex);
    if (duplex.empty()) {
        channel.txFrequency = channel.rxFrequency;
        txHz_ = rxHz_;
        return true;
    }
    if (sameWord(duplex, "off")) {
        channel.txFrequency = {};
        return true;
    }
    const bool plus = duplex == "+";
    const bool minus = duplex == "-";
    const bool split = sameWord(duplex, "split");
    if (!plus && !minus && !split) {
        return skip(CsvColumn::Duplex, MessageId::CsvUnknownValue,
                    {std::string(duplex), "\"\", +, -, split, off"});
    }
    const std::string_view offsetText = text(CsvColumn::Offset);
    const auto offset = model::readDecimal(offsetText, kHzDecimals, commaDecimals());
    if (!offset) {
        return skip(CsvColumn::Offset, MessageId::CsvNotANumber, {std::string(offsetText)});
    }
    const long long tx = split  ? offset->units
                         : plus ? rx->units + offset->units
                                : rx->units - offset->units;
    takeFrequency(CsvColumn::Offset, tx, rx->exact && offset->exact, channel.txFrequency);
    return true;
}

bool RowReader::readMode(ChannelRecord& channel) {
    const std::string_view mode = text(CsvColumn::Mode);
    if (sameWord(mode, "FM") || mode.empty()) {
        // A blank cell is reported for its row. When the whole column is absent,
        // noteMissingColumns() says so once, and repeating it for each row would flood the report.
        if (mode.empty() && file_.has(CsvColumn::Mode)) {
            change(CsvColumn::Mode, MessageId::CsvModeMissing, {});
        }
        channel.bandwidth = model::Bandwidth::Wide;
        return true;
    }
    if (sameWord(mode, "NFM")) {
        channel.bandwidth = model::Bandwidth::Narrow;
        return true;
    }
    // Modes other than FM and NFM refuse the row instead of being turned into the nearest
    // bandwidth.
    return skip(CsvColumn::Mode, MessageId::CsvModeUnsupported, {std::string(mode)});
}

bool RowReader::readScan(ChannelRecord& channel) {
    const std::string_view skipText = text(CsvColumn::Skip);
    // An empty cell, or a file without the column, puts the channel in the scan. "P" does the
    // same, but its priority is lost and that is reported.
    if (skipText.empty() || sameWord(skipText, "P")) {
        if (!skipText.empty()) {
            change(CsvColumn::Skip, MessageId::CsvPriorityScanTaken, {});
        }
        channel.scanAdd = model::ScanAdd::Yes;
        return true;
    }
    if (sameWord(skipText, "S")) {
        channel.scanAdd = model::ScanAdd::No;
        return true;
    }
    return skip(CsvColumn::Skip, MessageId::CsvUnknownValue, {std::string(skipText), "\"\", S, P"});
}

// "5.0W", "0.5 W": two watts and more is high power.
std::optional<model::Power> powerFromWatts(std::string_view text, bool commaDecimals) {
    // The unit is required, so a bare "5" is not taken as watts and ends as an unknown value in
    // readPower().
    if (text.empty() || (text.back() != 'W' && text.back() != 'w')) {
        return std::nullopt;
    }
    text.remove_suffix(1);
    const auto tenths = model::readDecimal(trimmedCell(text), 1, commaDecimals);
    if (!tenths) {
        return std::nullopt;
    }
    // The number was read with one decimal and so counts tenths of a watt: "5.0W" is 50 and high,
    // "0.5 W" is 5 and low, and the limit of two watts is 20.
    return tenths->units >= 20 ? model::Power::High : model::Power::Low;
}

bool RowReader::readPower(ChannelRecord& channel) {
    const std::string_view power = text(CsvColumn::Power);
    if (power.empty()) {
        // A new channel gets the typed channel's high; a channel it replaces keeps its own.
        channel.power = model::Power::High;
        powerGiven_ = false;
        return true;
    }
    if (sameWord(power, "High") || sameWord(power, "H")) {
        channel.power = model::Power::High;
    } else if (sameWord(power, "Low") || sameWord(power, "L")) {
        channel.power = model::Power::Low;
    } else if (const auto watts = powerFromWatts(power, commaDecimals())) {
        channel.power = *watts;
    } else {
        return skip(CsvColumn::Power, MessageId::CsvUnknownValue,
                    {std::string(power), "High, Low, H, L, 5.0W"});
    }
    return true;
}

ChannelRecord RowReader::read() {
    ChannelRecord channel;
    if (!readFrequencies(channel) || !readMode(channel)) {
        return channel;
    }
    const auto tones = readTones(*this, !channel.txFrequency.isEmpty());
    if (!tones) {
        return channel;
    }
    channel.rxTone = tones->rx;
    channel.txTone = tones->tx;
    if (readScan(channel)) {
        readPower(channel);
    }
    return channel;
}

// The frequencies come first, as the row is read: a frequency outside the band is the reason even
// when a later cell breaks a rule too, and a rule broken before the transmit frequency was known
// is the reason whatever the band.
std::optional<ReportEntry> RowReader::refusalIn(int band) const {
    const std::string bandName(model::bandText(band));
    if (rxHz_ && !insideBandHz(band, *rxHz_)) {
        return entry(CsvColumn::Frequency, ReportOutcome::Skipped, MessageId::CsvOutOfBand,
                     {model::decimalText(*rxHz_, kHzDecimals), bandName});
    }
    if (txHz_ && !insideBandHz(band, *txHz_)) {
        return entry(CsvColumn::Count, ReportOutcome::Skipped, MessageId::CsvTxOutOfBand,
                     {model::decimalText(*txHz_, kHzDecimals), bandName});
    }
    return refused_;
}

std::uint8_t RowReader::bands() const {
    std::uint8_t mask = 0;
    for (int band = 0; band < model::kBandCount && !refused_; ++band) {
        if (!refusalIn(band)) {
            mask = static_cast<std::uint8_t>(mask | (1U << band));
        }
    }
    return mask;
}

// The Location cell as a whole number; nothing for any other text.
std::optional<int> readLocation(std::string_view text) {
    const std::optional<long long> value = model::readWholeNumber(text);
    if (!value || *value > 1'000'000) {
        return std::nullopt;
    }
    return static_cast<int>(*value);
}

bool allCellsEmpty(const CsvRecord& record) {
    for (std::size_t k = 0; k < record.fieldCount(); ++k) {
        if (!trimmedCell(record.field(k)).empty()) {
            return false;
        }
    }
    return !record.unclosedQuote;
}

// The notes stand on the header's row, which is not the first after a "sep=" line or blank lines.
void noteMissingColumns(const FileContext& file, int headerRow, Report& report) {
    const auto note = [&](CsvColumn column, MessageId what) {
        // Channel 0 marks these as remarks about the column, not about one channel.
        report.push_back(
            {headerRow, 0, std::string(csvColumnName(column)), ReportOutcome::Note, what, {}});
    };
    if (!file.has(CsvColumn::Mode)) {
        note(CsvColumn::Mode, MessageId::CsvModeColumnMissing);
    }
    if (!file.has(CsvColumn::Power)) {
        note(CsvColumn::Power, MessageId::CsvPowerColumnMissing);
    }
}

ListRow listRow(const FileContext& file, const CsvRecord& record, int band) {
    RowReader reader(file, record);
    ListRow row;
    row.row = record.row;
    row.locationText = std::string(reader.text(CsvColumn::Location));
    row.location = readLocation(row.locationText);
    row.name = std::string(reader.text(CsvColumn::Name));
    row.comment = std::string(reader.text(CsvColumn::Comment));
    row.channel = reader.read();
    if (record.unclosedQuote) {
        row.refusal =
            ReportEntry{record.row, 0, {}, ReportOutcome::Skipped, MessageId::CsvUnclosedQuote, {}};
    } else {
        row.refusal = reader.refusalIn(band);
        row.bands = reader.bands();
    }
    row.changes = reader.takeChanges();
    row.powerGiven = reader.powerGiven();
    return row;
}

}  // namespace

ChannelList readChannelList(std::string_view text, int band) {
    ChannelList list;
    list.band = band;
    const CsvText csv = readCsv(text, kMaxCsvRows);
    if (csv.cutShort) {
        list.tooManyRows = true;
        list.channelList = false;
        return list;
    }
    FileContext file;
    if (!csv.records.empty()) {
        file.places = placeColumns(csv.records.front());
    }
    if (csv.records.empty() || !file.has(CsvColumn::Location) || !file.has(CsvColumn::Frequency)) {
        list.channelList = false;
        return list;
    }
    file.commaDecimals = csv.delimiter != ',';
    list.hasPowerColumn = file.has(CsvColumn::Power);
    noteMissingColumns(file, csv.records.front().row, list.notes);
    bool zero = false;
    bool sixteen = false;
    for (std::size_t k = 1; k < csv.records.size(); ++k) {
        if (allCellsEmpty(csv.records[k])) {
            continue;
        }
        list.rows.push_back(listRow(file, csv.records[k], band));
        zero = zero || list.rows.back().location == 0;
        sixteen = sixteen || list.rows.back().location == 16;
    }
    list.fromZero = zero && !sixteen;
    return list;
}

int rowsTakenBy(const ChannelList& list, int band) {
    int count = 0;
    for (const ListRow& row : list.rows) {
        count += row.usableIn(band) ? 1 : 0;
    }
    return count;
}

std::optional<int> bandTakingMostRows(const ChannelList& list) {
    std::optional<int> best;
    int most = 0;
    for (int band = 0; band < model::kBandCount; ++band) {
        const int taken = rowsTakenBy(list, band);
        if (taken > most || (taken == most && taken > 0 && band == list.band)) {
            best = band;
            most = taken;
        }
    }
    return best;
}

}  // namespace qm310::interchange
