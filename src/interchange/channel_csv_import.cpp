// Reading a CSV channel list onto a base profile: the columns by name, one row at a time.
#include <array>
#include <optional>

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
using model::ChannelRecord;

constexpr int kHzDecimals = 6;  // frequencies are read to the hertz, then cut to 10 Hz

// Where each column stands in the file; -1 for a column the header does not name.
using ColumnPlaces = std::array<int, kCsvColumnCount>;

ColumnPlaces placeColumns(const CsvRecord& header) {
    ColumnPlaces places;
    places.fill(-1);
    for (std::size_t k = 0; k < header.fields.size(); ++k) {
        const std::string_view name = trimmedCell(header.fields[k]);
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
    int band = 0;

    bool has(CsvColumn column) const { return places[static_cast<std::size_t>(column)] >= 0; }
};

// One row on its way to a channel: its cells, the changes made so far, and why it was skipped.
class RowReader final : public ToneCells {
  public:
    RowReader(const FileContext& file, const CsvRecord& record, int channel,
              const ChannelRecord& baseChannel)
        : file_(file), record_(record), channel_(channel), base_(baseChannel) {}

    std::optional<std::string_view> cell(CsvColumn column) const override {
        const int place = file_.places[static_cast<std::size_t>(column)];
        if (place < 0) {
            return std::nullopt;
        }
        // A short record has empty cells at its end.
        const auto at = static_cast<std::size_t>(place);
        return at < record_.fields.size() ? trimmedCell(record_.fields[at]) : std::string_view();
    }
    std::string_view text(CsvColumn column) const { return cell(column).value_or(""); }
    bool commaDecimals() const override { return file_.commaDecimals; }

    bool skip(CsvColumn column, MessageId what, std::vector<std::string> values) override {
        if (!skipped_) {
            skipped_ = entry(column, ReportOutcome::Skipped, what, std::move(values));
        }
        return false;
    }
    void change(CsvColumn column, MessageId what, std::vector<std::string> values) override {
        changes_.push_back(entry(column, ReportOutcome::Changed, what, std::move(values)));
    }

    // The channel, or nothing when a rule refused the row (skipped() then says which).
    std::optional<ChannelRecord> read();
    const std::optional<ReportEntry>& skipped() const { return skipped_; }
    const Report& changes() const { return changes_; }

  private:
    ReportEntry entry(CsvColumn column, ReportOutcome outcome, MessageId what,
                      std::vector<std::string> values) const {
        // The first value is the cell's text where one is quoted; the others are the program's.
        if (!values.empty()) {
            values.front() = quotedCell(values.front());
        }
        return {record_.row,
                channel_,
                column == CsvColumn::Count ? std::string() : std::string(csvColumnName(column)),
                outcome,
                what,
                std::move(values)};
    }

    bool takeFrequency(CsvColumn column, long long hz, bool exact, model::Frequency& out);
    bool readFrequencies(ChannelRecord& channel);
    bool readMode(ChannelRecord& channel);
    bool readScan(ChannelRecord& channel);
    bool readPower(ChannelRecord& channel);

    const FileContext& file_;
    const CsvRecord& record_;
    int channel_;
    const ChannelRecord& base_;
    Report changes_;
    std::optional<ReportEntry> skipped_;
};

// A frequency in hertz, checked against the band and moved onto the raster.
bool RowReader::takeFrequency(CsvColumn column, long long hz, bool exact, model::Frequency& out) {
    const long long units = hz / 10;
    // Every band lies below 1000 MHz, which the frequency's eight digits hold.
    const std::optional<model::Frequency> snapped =
        model::Frequency::fromUnits(model::SnapToChannelStep(units));
    if (hz < 0 || !model::insideBand(file_.band, units) || !snapped) {
        return skip(
            column, MessageId::CsvOutOfBand,
            {model::decimalText(hz, kHzDecimals), std::string(model::bandText(file_.band))});
    }
    if (*snapped->units() * 10 != hz || !exact) {
        change(column, MessageId::CsvFrequencySnapped,
               {model::decimalText(hz, kHzDecimals), snapped->text()});
    }
    out = *snapped;
    return true;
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
    if (!takeFrequency(CsvColumn::Frequency, rx->units, rx->exact, channel.rxFrequency)) {
        return false;
    }
    const std::string_view duplex = text(CsvColumn::Duplex);
    if (duplex.empty()) {
        channel.txFrequency = channel.rxFrequency;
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
    return takeFrequency(CsvColumn::Offset, tx, rx->exact && offset->exact, channel.txFrequency);
}

bool RowReader::readMode(ChannelRecord& channel) {
    const std::string_view mode = text(CsvColumn::Mode);
    if (sameWord(mode, "FM") || mode.empty()) {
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
    return skip(CsvColumn::Mode, MessageId::CsvModeUnsupported, {std::string(mode)});
}

bool RowReader::readScan(ChannelRecord& channel) {
    const std::string_view skipText = text(CsvColumn::Skip);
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
    if (text.empty() || (text.back() != 'W' && text.back() != 'w')) {
        return std::nullopt;
    }
    text.remove_suffix(1);
    const auto tenths = model::readDecimal(trimmedCell(text), 1, commaDecimals);
    if (!tenths) {
        return std::nullopt;
    }
    return tenths->units >= 20 ? model::Power::High : model::Power::Low;
}

bool RowReader::readPower(ChannelRecord& channel) {
    const std::string_view power = text(CsvColumn::Power);
    if (power.empty()) {
        // A channel that the base has keeps its power; a new one gets the typed channel's high.
        const bool kept = !base_.isEmpty() && base_.power.has_value();
        channel.power = kept ? base_.power : model::Power::High;
        if (file_.has(CsvColumn::Power)) {
            change(CsvColumn::Power,
                   kept ? MessageId::CsvPowerMissingKept : MessageId::CsvPowerMissingHigh, {});
        }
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

std::optional<ChannelRecord> RowReader::read() {
    ChannelRecord channel;
    if (!readFrequencies(channel) || !readMode(channel)) {
        return std::nullopt;
    }
    const auto tones = readTones(*this, !channel.txFrequency.isEmpty());
    if (!tones) {
        return std::nullopt;
    }
    channel.rxTone = tones->rx;
    channel.txTone = tones->tx;
    if (!readScan(channel) || !readPower(channel)) {
        return std::nullopt;
    }
    // No column carries it: the base's channel keeps its own, a new channel has it off.
    channel.busyLockout = base_.isEmpty() ? model::BusyLockout::Off : base_.busyLockout;
    return channel;
}

// The list positions a decoded channel would have, so the editors open on its values.
model::ListPositions positionsOf(const ChannelRecord& c) {
    const auto position = [](const model::ToneCode& tone) {
        return static_cast<std::int16_t>(model::tonePosition(tone).value_or(0));
    };
    return {position(c.rxTone),
            position(c.txTone),
            static_cast<std::int16_t>(c.power == model::Power::High ? 1 : 0),
            static_cast<std::int16_t>(c.busyLockout == model::BusyLockout::Carrier ? 1 : 0),
            static_cast<std::int16_t>(c.bandwidth == model::Bandwidth::Wide ? 1 : 0),
            static_cast<std::int16_t>(c.scanAdd == model::ScanAdd::Yes ? 1 : 0)};
}

// The Location cell as a whole number; nothing for any other text.
std::optional<int> readLocation(std::string_view text) {
    const auto value = model::readDecimal(text, 0, false);
    if (!value || !value->exact || text.find_first_of(".,") != std::string_view::npos ||
        value->units > 1'000'000) {
        return std::nullopt;
    }
    return static_cast<int>(value->units);
}

// A file counts from 0 when it has a location 0 and no location 16.
bool countsFromZero(const std::vector<CsvRecord>& rows, const FileContext& file) {
    const auto place = static_cast<std::size_t>(file.places[0]);
    bool zero = false;
    for (std::size_t k = 1; k < rows.size(); ++k) {
        const CsvRecord& r = rows[k];
        const auto location =
            place < r.fields.size() ? readLocation(trimmedCell(r.fields[place])) : std::nullopt;
        if (location == 16) {
            return false;
        }
        zero = zero || location == 0;
    }
    return zero;
}

// The notes stand on the header's row, which is not the first after a "sep=" line or blank lines.
void noteMissingColumns(const FileContext& file, int headerRow, Report& report) {
    const auto note = [&](CsvColumn column, MessageId what) {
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

}  // namespace

CsvImportResult importChannelsCsv(std::string_view text, const model::RadioProfile& base,
                                  const CsvImportOptions& options) {
    CsvImportResult result;
    result.profile = base;
    const CsvText csv = readCsv(text, kMaxCsvRows);
    if (csv.cutShort) {
        result.tooManyRows = true;
        return result;
    }
    FileContext file;
    if (!csv.records.empty()) {
        file.places = placeColumns(csv.records.front());
    }
    if (csv.records.empty() || !file.has(CsvColumn::Location) || !file.has(CsvColumn::Frequency)) {
        result.channelList = false;
        return result;
    }
    file.commaDecimals = csv.delimiter != ',';
    file.band = base.band;
    const bool fromZero = countsFromZero(csv.records, file);
    if (fromZero) {
        result.report.push_back(
            {0, 0, {}, ReportOutcome::Note, MessageId::CsvLocationsFromZero, {}});
    }
    noteMissingColumns(file, csv.records.front().row, result.report);

    std::array<int, model::kChannelCount> takenFrom{};  // the row each channel came from
    // Channels that a row names, taken or not: --replace keeps a skipped row's channel as the
    // base has it, so a bad row never loses a channel.
    std::array<bool, model::kChannelCount> named{};
    for (std::size_t k = 1; k < csv.records.size(); ++k) {
        const CsvRecord& record = csv.records[k];
        const ChannelRecord noChannel;  // the row's channel is not known before its location
        RowReader row(file, record, 0, noChannel);
        const std::string_view locationText = row.text(CsvColumn::Location);
        const std::optional<int> location = readLocation(locationText);
        const int channel = location ? *location + (fromZero ? 1 : 0) : 0;
        const bool inRange = channel >= 1 && channel <= model::kChannelCount;
        if (inRange) {
            named[static_cast<std::size_t>(channel - 1)] = true;
        }
        std::optional<ReportEntry> refusal;
        const auto refuse = [&](MessageId what, std::vector<std::string> values) {
            if (!values.empty()) {
                values.front() = quotedCell(values.front());
            }
            refusal = ReportEntry{record.row,
                                  0,
                                  std::string(csvColumnName(CsvColumn::Location)),
                                  ReportOutcome::Skipped,
                                  what,
                                  std::move(values)};
        };
        if (record.unclosedQuote) {
            refusal = ReportEntry{
                record.row, 0, {}, ReportOutcome::Skipped, MessageId::CsvUnclosedQuote, {}};
        } else if (!location) {
            refuse(MessageId::CsvLocationNotANumber, {std::string(locationText)});
        } else if (!inRange) {
            refuse(MessageId::CsvLocationOutside, {std::to_string(*location)});
        } else if (takenFrom[static_cast<std::size_t>(channel - 1)] != 0) {
            refuse(MessageId::CsvLocationRepeated,
                   {std::to_string(channel),
                    std::to_string(takenFrom[static_cast<std::size_t>(channel - 1)])});
        }
        if (refusal) {
            result.report.push_back(std::move(*refusal));
            ++result.rowsSkipped;
            continue;
        }
        const auto index = static_cast<std::size_t>(channel - 1);
        RowReader reader(file, record, channel, base.channels[index]);
        const std::optional<ChannelRecord> taken = reader.read();
        if (!taken) {
            result.report.push_back(*reader.skipped());
            ++result.rowsSkipped;
            continue;
        }
        takenFrom[index] = record.row;
        result.profile.channels[index] = *taken;
        result.profile.listPositions[index] = positionsOf(*taken);
        result.report.insert(result.report.end(), reader.changes().begin(), reader.changes().end());
        ++result.channelsTaken;
    }
    if (options.replace) {
        for (std::size_t index = 0; index < model::kChannelCount; ++index) {
            if (!named[index]) {
                result.profile.channels[index] = ChannelRecord{};
                result.profile.listPositions[index] = model::ListPositions{};
            }
        }
    }
    return result;
}

}  // namespace qm310::interchange
