// import IN.csv OUT.DAT: a CSV channel list onto a base profile or a new one of a band, each row
// into the channel its Location names, or the rows chosen with --rows, --locations or --fit into
// consecutive channels from --first on; the summary on standard output, the reasons on error.
#include "cli/band_option.h"
#include "cli/channel_exchange.h"
#include "cli/cli_files.h"
#include "cli/profile_json.h"
#include "interchange/channel_plans.h"
#include "interchange/import_report.h"
#include "interchange/report_text.h"
#include "interchange/row_placement.h"
#include "model/memory_image.h"
#include "model/value_tables.h"

namespace qm310::cli {

namespace {

using i18n::MessageId;
using interchange::ChannelList;
using interchange::RowChoice;

constexpr i18n::Language kEnglish = i18n::Language::English;  // the tool speaks English

// Returns a string of its own, ready to be streamed or handed to fillText as a pattern.
std::string catalogue(MessageId id) {
    return std::string(i18n::messageText(id, kEnglish));
}

// The rows the command line chooses: each row by its location without an option.
std::optional<RowChoice> rowChoice(const CommandLine& line, const ChannelList& list,
                                   std::string_view source, std::ostream& err) {
    const std::optional<std::string> first = line.value("first");
    // One channel, checked by checkRowOptions.
    const int firstChannel = first ? interchange::readNumberList(*first)->front().first : 1;
    // checkRowOptions has already refused --fit together with --rows or --locations, so testing it
    // first hides no other option.
    if (line.hasFlag("fit")) {
        return interchange::everyRowFrom(list, firstChannel);
    }
    const std::optional<std::string> rows = line.value("rows");
    const std::optional<std::string> locations = line.value("locations");
    // Here each row's own Location decides its channel and firstChannel plays no part, which is
    // why checkRowOptions refuses --first without one of the three options.
    if (!rows && !locations) {
        return interchange::everyRowByLocation(list);
    }
    // At most one of the two options is set, and checkRowOptions has parsed it once, so ranges
    // holds a value. The same numbers mean different rows: --rows 2 is the first row after the
    // header, --locations 2 a row whose Location is 2.
    const auto ranges = interchange::readNumberList(rows ? *rows : *locations);
    const interchange::ChosenRows chosen = interchange::chooseRows(
        list, *ranges,
        rows ? interchange::RowNumbering::FileRow : interchange::RowNumbering::Location);
    // A single number without a row refuses the whole choice, even if the others were found, so a
    // mistyped list does not lead to a partial import.
    if (!chosen.unknown.empty()) {
        std::string unknown;
        // Puts the ranges back into the form they are typed in: 3 to 3 and 7 to 9 become "3,7-9".
        for (const interchange::NumberRange& range : chosen.unknown) {
            unknown += (unknown.empty() ? "" : ",") + std::to_string(range.first) +
                       (range.last == range.first ? "" : "-" + std::to_string(range.last));
        }
        errorLine(err) << shown(source) << ": " << (rows ? "--rows " : "--locations ") << unknown
                       << (rows ? ": no row of the list has that number"
                                : ": no row of the list has that location")
                       << '\n';
        // The message is already out; the caller only turns the empty result into an exit code.
        return std::nullopt;
    }
    // Both kinds of list end the same way: the chosen rows fill channels from firstChannel on,
    // whatever their Location says.
    return RowChoice{interchange::Placing::FromChannel, firstChannel, chosen.chosen};
}

// The reasons a person reads, grouped; every row with --verbose.
void printImportReport(const CommandIo& io, std::string_view source,
                       const interchange::CsvImportResult& result, const ChannelList& list) {
    // These reasons all come from the Location column, and choosing rows with --rows or --fit
    // places them without it, so the hint offers that. Only the grouped report is given the hints.
    constexpr interchange::ReasonHint kHints[] = {
        {MessageId::CsvLocationOutside, MessageId::CsvHintRowsOrFit},
        {MessageId::CsvLocationRepeated, MessageId::CsvHintRowsOrFit},
        {MessageId::CsvLocationNotANumber, MessageId::CsvHintRowsOrFit},
    };
    const std::vector<std::string> lines =
        io.line.hasFlag("verbose")
            ? interchange::everyRowLines(result, list, kEnglish)
            : interchange::groupedReportLines(result.report, kEnglish, kHints);
    for (const std::string& line : lines) {
        // A line quotes the file's cells, which may hold anything: a line break, an escape.
        errorLine(io.err) << shown(source) << ": " << shown(line) << '\n';
    }
    // Said once for the whole list, in the verbose report as well as in the grouped one.
    if (result.namesDropped) {
        errorLine(io.err) << shown(source) << ": " << catalogue(MessageId::CsvNamesNotKept) << '\n';
    }
}

// The band that would take more of the rows, and how to get it.
void printBetterBand(const CommandIo& io, std::string_view source, const ChannelList& list,
                     const std::optional<std::string>& basePath) {
    // No text means there is no better band to suggest, and then nothing is printed.
    const std::optional<std::string> better = interchange::betterBandText(list, kEnglish);
    if (!better) {
        return;
    }
    // Dereferenced without a test because betterBandText has just given a text for the same list.
    const int band = *interchange::bandTakingMostRows(list);
    // With a base the band is the base's and --band would be refused, so the hint names that file
    // and its band. For a new profile it gives the value to pass to --band.
    const std::string hint =
        basePath
            ? i18n::fillText(catalogue(MessageId::CsvHintBaseBand),
                             {shown(*basePath), model::bandText(list.band), bandOptionValue(band)})
            : i18n::fillText(catalogue(MessageId::CsvHintUseBand), {bandOptionValue(band)});
    errorLine(io.err) << shown(source) << ": " << *better << ": " << hint << '\n';
}

}  // namespace

// Checks the row options against each other and returns the first mistake as text, or nothing.
// rowChoice and importCsvText rely on it: they dereference what readNumberList and bandOfOption
// return for the same values, so every path to them has to pass through here first.
std::optional<std::string> checkRowOptions(const CommandLine& line) {
    // Counts how many of the three are given: "--rows 2 --fit" makes 2 and is refused, while 0
    // means placing by Location.
    const int ways = (line.value("rows") ? 1 : 0) + (line.value("locations") ? 1 : 0) +
                     (line.hasFlag("fit") ? 1 : 0);
    if (ways > 1) {
        return "--rows, --locations and --fit each choose the rows: give one of them";
    }
    if (const auto first = line.value("first")) {
        if (ways == 0) {
            return "--first goes with --rows, --locations or --fit, which fill channels from it";
        }
        const auto ranges = interchange::readNumberList(*first);
        // Accepts exactly one range of exactly one channel: "3" passes, "3-4" has two different
        // ends, "1,3" is more than one range, and "17" is above the channel count. rowChoice then
        // takes the front range's first number as it is.
        if (!ranges || ranges->size() != 1 || ranges->front().first != ranges->front().last ||
            ranges->front().first < 1 || ranges->front().first > model::kChannelCount) {
            return "--first must be a channel from 1 to 16, not \"" + *first + "\"";
        }
    }
    // Only the form of the list is checked here. Whether its numbers match rows is known once the
    // file is read, and rowChoice reports that.
    for (const char* name : {"rows", "locations"}) {
        const auto list = line.value(name);
        if (list && !interchange::readNumberList(*list)) {
            return "--" + std::string(name) +
                   " must be numbers and ranges such as 1,3,5-9, not \"" + *list + "\"";
        }
    }
    if (const auto band = line.value("band")) {
        // Refused even when both name the same band, because importCsvText would take the base's
        // band and never look at --band.
        if (line.value("base")) {
            return "--band is for a new profile; BASE.DAT keeps its own band";
        }
        // Once this passes, importCsvText can look the band up again and use the result directly.
        if (!bandOfOption(*band)) {
            return bandOptionError(*band);
        }
    }
    return std::nullopt;
}

// The common way for a file and a built-in plan; source serves only to name the input in messages.
// The band is settled first, then the list is read for that band, its rows are chosen and placed,
// and the report is printed. The report comes before the decision to write, so an import that
// takes nothing still says why.
int importCsvText(std::string_view source, std::string_view text, const std::string& outPath,
                  std::optional<int> newBand, const CommandIo& io) {
    const CommandLine& line = io.line;
    const std::optional<std::string> basePath = line.value("base");
    // A profile nobody has filled holds the radio's start-up values; without a base, only its band
    // may be changed below.
    model::RadioProfile base;
    // The order sets which band wins: the base's own, then --band, then newBand from a plan, and
    // last the start-up band. A plan imported with --band therefore gets the band typed, not the
    // one that suits the plan.
    if (basePath) {
        std::optional<model::RadioProfile> read = readProfile(*basePath, io.err);
        if (!read) {
            return kExitFile;
        }
        base = std::move(*read);
    } else if (const auto band = line.value("band")) {
        base.band = *bandOfOption(*band);
    } else if (newBand) {
        base.band = *newBand;
    }
    // The list is read against base.band, so nothing may change the band after this point.
    const ChannelList list = interchange::readChannelList(text, base.band);
    if (list.tooManyRows) {
        errorLine(io.err) << shown(source) << ": too many rows for a channel list (more than "
                          << interchange::kMaxCsvRows << ")\n";
        return kExitUsage;
    }
    if (!list.channelList) {
        errorLine(io.err) << shown(source)
                          << ": not a channel list: its first row names no Location and "
                             "Frequency columns\n";
        return kExitUsage;
    }
    const std::optional<RowChoice> choice = rowChoice(line, list, source, io.err);
    if (!choice) {
        return kExitUsage;
    }
    // The rows go onto the base's values and the outcome is result.profile, which is what gets
    // encoded; --replace matters only in this step.
    const interchange::CsvImportResult result =
        interchange::placeRows(list, *choice, base, {.replace = line.hasFlag("replace")});
    printImportReport(io, source, result, list);
    printBetterBand(io, source, list, basePath);
    // Without this stop, a list with no usable row would still replace OUT.DAT with a profile that
    // holds nothing from it.
    if (result.channelsTaken == 0) {
        errorLine(io.err) << shown(source) << ": no channel could be taken; " << shown(outPath)
                          << " is not written\n";
        return kExitUsage;
    }
    if (!writeProfile(outPath, model::EncodeImage(result.profile), io.err)) {
        return kExitFile;
    }
    // Printed only after the write succeeded, so a summary on standard output means OUT.DAT is
    // there.
    io.out << interchange::importSummary(result, kEnglish) << '\n';
    return kExitSuccess;
}

// A file suggests no band, hence std::nullopt: without --base and --band the new profile keeps the
// start-up band.
int importCsv(const std::string& csvPath, const std::string& outPath, const CommandIo& io) {
    const TextFileResult text =
        readTextFile(csvPath, interchange::kMaxCsvBytes, "a channel list", io.err);
    if (!text.text) {
        return text.exitCode;
    }
    return importCsvText(csvPath, *text.text, outPath, std::nullopt, io);
}

// Feeds the plan's built-in CSV text through the same steps as a file, so the row options work
// alike for both.
int importPlan(const std::string& name, const std::string& outPath, const CommandIo& io) {
    const std::optional<model::PlanId> plan = interchange::planOfKey(name);
    if (!plan) {
        return usageError(io.err, kImportCommand,
                          i18n::fillText(catalogue(MessageId::PlanUnknown),
                                         {shown(name), interchange::planKeys()}));
    }
    // Uses the key from the plan's own description rather than the name as typed; messages then
    // begin with, for example, "plan noaa".
    const std::string source = "plan " + std::string(model::planDescription(*plan).key);
    const std::optional<int> band = interchange::planBand(*plan);
    // A plan without a band of its own is refused only if the user chose no band either. With
    // --band or --base the import goes on, and the report tells what became of the rows.
    if (!band && !io.line.value("band") && !io.line.value("base")) {
        // Every channel lies outside the radio's bands: say so instead of a profile of holes.
        errorLine(io.err) << source << ": " << catalogue(MessageId::CsvNoBandTakesRows) << "; "
                          << shown(outPath) << " is not written\n";
        return kExitUsage;
    }
    // The plan's band is passed even if --band or --base is given, since importCsvText prefers
    // those.
    return importCsvText(source, interchange::planCsv(*plan), outPath, band, io);
}

}  // namespace qm310::cli
