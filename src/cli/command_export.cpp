// export FILE.DAT [OUT.json|OUT.csv] [--format json|csv]: a profile file as JSON, or its channels
// as a CSV channel list.
#include <algorithm>

#include "cli/channel_exchange.h"
#include "cli/cli_files.h"
#include "cli/command.h"
#include "cli/profile_json.h"
#include "i18n/control_characters.h"
#include "interchange/channel_csv.h"

namespace qm310::cli {

namespace {

constexpr Option kExportOptions[] = {
    {.name = "format",
     .kind = OptionKind::Value,
     .value = "json|csv",
     .description = "the output's format, whatever its extension says"},
};

// The JSON as standard output takes it: the DEL and C1 characters of a text, which the dump keeps
// as they are and a terminal would act on, as \u escapes, which JSON reads as the same text. The
// dump has no other control characters than its line ends.
std::string printableJson(std::string_view json) {
    std::string printable;
    for (std::size_t start = 0; start < json.size();) {
        const std::size_t end = std::min(json.find('\n', start), json.size());
        printable += i18n::escapeControlCharacters(json.substr(start, end - start));
        printable += end < json.size() ? "\n" : "";
        start = end + 1;
    }
    return printable;
}

int runExport(const CommandIo& io) {
    const CommandLine& options = io.line;
    const std::string out = options.files.size() == 2 ? options.files[1] : std::string();
    if (!out.empty() && !outputIsNotInput(options.files[0], out, io.err)) {
        return kExitFile;
    }
    const std::optional<ExchangeFormat> format =
        exchangeFormat(options.value("format"), out, io.err, kExportCommand);
    if (!format) {
        return kExitUsage;
    }
    const std::optional<model::RadioProfile> profile = readProfile(options.files[0], io.err);
    if (!profile) {
        return kExitFile;
    }
    std::string text;
    if (*format == ExchangeFormat::Csv) {
        const interchange::CsvExportResult exported = interchange::exportChannelsCsv(*profile);
        printReport(io.err, {}, exported.report);
        text = exported.text;
    } else {
        text = profileJsonText(*profile);
    }
    if (out.empty()) {
        io.out << (*format == ExchangeFormat::Json ? printableJson(text) : text);
        return kExitSuccess;
    }
    // Only the JSON holds the password.
    const bool holdsPassword = *format == ExchangeFormat::Json && !profile->commPassword.empty();
    return writeText(out, text, holdsPassword, io.err) ? kExitSuccess : kExitFile;
}

}  // namespace

const Command kExportCommand{
    "export",
    "FILE.DAT [OUT.json]",
    "Writes the profile as JSON, or its channels as a CSV channel list, to the output file or to\n"
    "standard output.",
    "The format follows the output file's extension (.csv is CSV, anything else JSON); --format\n"
    "overrides it, and chooses for standard output (JSON unless --format csv).\n"
    "JSON: every member is written. The image is decoded onto the radio's start-up values, so a\n"
    "setting whose byte lies outside its range shows the start-up value. Tones are \"off\",\n"
    "\"\" (empty) or the tone text (\"67.0\", \"D023N\"); list cells are \"low\"/\"high\",\n"
    "\"off\"/\"carrier\", \"narrow\"/\"wide\", \"no\"/\"yes\" or \"\" for an empty channel.\n"
    "The JSON holds the communication password as it stands: a new OUT.json of a profile with a\n"
    "password is readable by its owner only. OUT.json may not be FILE.DAT itself.\n"
    "CSV: one row per channel that has a receive frequency, in the columns radio programmers\n"
    "exchange (Location, Frequency, Duplex, Offset, Tone ... Power), comma, point and CRLF.\n"
    "Busy-channel lockout has no column: a line on standard error names each channel whose\n"
    "lockout is lost, and each tone outside the radio's tone table.",
    1,
    2,
    kExportOptions,
    &runExport,
    "FILE.DAT [OUT.csv] [--format json|csv]",
};

}  // namespace qm310::cli
