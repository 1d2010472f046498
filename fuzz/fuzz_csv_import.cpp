// Any text given to the CSV import must leave the base as it was or take channels that meet the
// window's rules, and what export writes of them must import again to the same channels. The
// same holds for its rows placed from a channel on, as --fit and the picker place them, and their
// report reads in both languages.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "interchange/channel_csv.h"
#include "interchange/import_report.h"
#include "interchange/report_text.h"
#include "interchange/row_placement.h"
#include "model/channel_entry.h"
#include "model/memory_image.h"
#include "model/value_tables.h"

namespace {

using namespace qm310;

bool meetsTheRules(const model::ChannelRecord& c, int band) {
    const auto inBand = [band](const model::Frequency& f) {
        const std::optional<long long> units = f.units();
        return units && model::insideBand(band, *units) &&
               model::SnapToChannelStep(*units) == *units;
    };
    return inBand(c.rxFrequency) && (c.txFrequency.isEmpty() || inBand(c.txFrequency)) &&
           model::tonePosition(c.rxTone) &&
           (c.txFrequency.isEmpty() ? c.txTone.isEmpty()
                                    : model::tonePosition(c.txTone).has_value());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    model::RadioProfile base;
    base.band = size % model::kBandCount;
    const interchange::CsvImportResult imported = interchange::importChannelsCsv(text, base);
    // Every report line can be written in both languages.
    for (const i18n::Language language : {i18n::Language::Chinese, i18n::Language::English}) {
        FUZZ_CHECK(interchange::reportLines(imported.report, language).size() <=
                   imported.report.size());
    }
    int taken = 0;
    for (const model::ChannelRecord& c : imported.profile.channels) {
        if (!c.isEmpty()) {
            FUZZ_CHECK(meetsTheRules(c, base.band));
            ++taken;
        }
    }
    FUZZ_CHECK(taken == imported.channelsTaken);
    FUZZ_CHECK(model::EncodeImage(imported.profile).size() == model::kImageSize);

    const interchange::CsvExportResult exported = interchange::exportChannelsCsv(imported.profile);
    FUZZ_CHECK(exported.report.empty());
    const interchange::CsvImportResult again =
        interchange::importChannelsCsv(exported.text, base, {.replace = true});
    FUZZ_CHECK(again.report.empty());
    FUZZ_CHECK(again.profile.channels == imported.profile.channels);

    const interchange::ChannelList list = interchange::readChannelList(text, base.band);
    const int first = 1 + static_cast<int>(size % model::kChannelCount);
    const interchange::CsvImportResult fit =
        interchange::placeRows(list, interchange::everyRowFrom(list, first), base);
    int placed = 0;
    for (std::size_t k = 0; k < fit.rows.size(); ++k) {
        const int channel = fit.rows[k].channel;
        if (channel != 0) {
            FUZZ_CHECK(channel == first + placed);
            FUZZ_CHECK(list.rows[k].usable());
            FUZZ_CHECK(meetsTheRules(fit.profile.channels[static_cast<std::size_t>(channel - 1)],
                                     base.band));
            ++placed;
        }
    }
    FUZZ_CHECK(placed == fit.channelsTaken && placed + fit.rowsSkipped == fit.rowsRead);
    for (const i18n::Language language : {i18n::Language::Chinese, i18n::Language::English}) {
        FUZZ_CHECK(!interchange::importSummary(fit, language).empty());
        FUZZ_CHECK(interchange::groupedReportLines(fit.report, language).size() <=
                   fit.report.size());
        FUZZ_CHECK(interchange::everyRowLines(fit, list, language).size() <=
                   fit.report.size() + list.rows.size());
    }
    return 0;
}
