// import [--raw] IN.json|IN.csv OUT.DAT: a profile file from JSON, refusing what the window would
// not store (with --raw: only what the radio cannot hold), or a profile's channels from a CSV
// channel list onto a base profile.
#include "cli/band_option.h"
#include "cli/channel_exchange.h"
#include "cli/cli_files.h"
#include "cli/command.h"
#include "cli/profile_json.h"

namespace qm310::cli {

namespace {

// A profile's JSON is a few kilobytes; the cap keeps a wrong argument (a device, a huge file)
// from being read without end.
constexpr std::size_t kMaxJsonBytes = std::size_t{1024} * 1024;

// Every failure returns before writeProfile is reached, so a JSON text that is refused leaves an
// existing OUT.DAT as it was. The rules go straight through to profileFromJsonText and are the one
// thing --raw changes on this path.
int importJson(const std::string& jsonPath, const std::string& outPath, ImportRules rules,
               const CommandIo& io) {
    const TextFileResult text = readTextFile(jsonPath, kMaxJsonBytes, "a profile", io.err);
    // An empty text means the reader gave up. It also chose the exit code, which is passed on
    // unchanged.
    if (!text.text) {
        return text.exitCode;
    }
    // The whole profile is built in memory first; the image is encoded only once read.ok holds.
    const JsonReadResult read = profileFromJsonText(*text.text, rules);
    if (!read.ok) {
        errorLine(io.err) << shown(jsonPath) << ": " << read.error << '\n';
        return kExitUsage;
    }
    return writeProfile(outPath, model::EncodeImage(read.profile), io.err) ? kExitSuccess
                                                                           : kExitFile;
}

// One table serves JSON, CSV and --plan, so the parser accepts each of these options with any
// input and runImport has to refuse the combinations that make no sense. The kind of a row matters
// to its readers: hasFlag throws for an option that takes a value, and value throws for a flag, so
// a change of kind here needs the same change where the option is read.
constexpr Option kImportOptions[] = {
    {.name = "raw", .description = "JSON: takes every value a radio's memory can hold"},
    {.name = "base",
     .kind = OptionKind::Value,
     .value = "BASE.DAT",
     .description = "CSV: the profile the list's channels go onto"},
    kBandOption,
    {.name = "rows",
     .kind = OptionKind::Value,
     .value = "LIST",
     .description = "CSV: takes these rows of the file (header row 1), e.g. 2,4,6-9"},
    {.name = "locations",
     .kind = OptionKind::Value,
     .value = "LIST",
     .description = "CSV: takes the rows whose Location is in the list, e.g. 0-7"},
    {.name = "fit", .description = "CSV: takes every row that can be taken, in file order"},
    {.name = "first",
     .kind = OptionKind::Value,
     .value = "N",
     .description = "the channel the rows chosen go into from, 1 to 16 (default 1)"},
    {.name = "replace", .description = "CSV: empties the channels the list does not fill"},
    {.name = "verbose", .description = "CSV: a line for every row, also those taken as written"},
    {.name = "format",
     .kind = OptionKind::Value,
     .value = "json|csv",
     .description = "the input's format, whatever its extension says"},
    {.name = "plan",
     .kind = OptionKind::Value,
     .value = "NAME",
     .description = "takes a built-in channel plan (see plans) instead of IN.csv"},
};

// The options that only a CSV channel list takes.
constexpr std::string_view kCsvOptions[] = {"base", "band",  "rows",    "locations",
                                            "fit",  "first", "replace", "verbose"};

// Looks up the option's kind before asking, because hasFlag and value each throw std::logic_error
// for an option of the other kind. That lets a caller loop over a mixed list such as "fit" (a
// flag) and "rows" (a value). A name that the table lacks counts as not given, so names in the
// callers' lists must be spelled as in the table.
bool givenOption(const CommandLine& line, std::string_view name) {
    for (const Option& option : line.table) {
        if (option.name == name) {
            return option.kind == OptionKind::Flag ? line.hasFlag(name)
                                                   : line.value(name).has_value();
        }
    }
    return false;
}

// Settles which of three ways applies (plan, CSV, JSON) and refuses options that do not belong to
// it before handing over to importPlan, importCsv or importJson. The checks come first so that a
// usage mistake is reported before the input is read or an output written.
int runImport(const CommandIo& io) {
    const CommandLine& options = io.line;
    // This has to come before the file count and format checks, because --plan changes what
    // files[0] means: the output here, the input further down.
    if (const std::optional<std::string> plan = options.value("plan")) {
        // The parser lets one or two files through for this command, so this catches the second
        // one: with --plan noaa, "a.csv b.dat" ends in "got 2 files".
        if (options.files.size() != 1) {
            return usageError(io.err, kImportCommand,
                              "import --plan NAME takes OUT.DAT alone, got " +
                                  std::to_string(options.files.size()) + " files");
        }
        // One of these is a flag and the other takes a value, hence givenOption instead of
        // hasFlag. The row options are not listed, as a plan is placed like any CSV list.
        for (const char* name : {"raw", "format"}) {
            if (givenOption(options, name)) {
                return usageError(io.err, kImportCommand,
                                  "--" + std::string(name) + " is for files; a plan is a CSV list");
            }
        }
        // importPlan leads to importCsvText, which dereferences the parsed --first, --rows,
        // --locations and --band without testing them again. This check is what makes that valid.
        if (const std::optional<std::string> error = checkRowOptions(options)) {
            return usageError(io.err, kImportCommand, *error);
        }
        return importPlan(*plan, options.files[0], io);
    }
    // The command's minimum of one file exists for --plan, so a lone file without --plan passes
    // the parser and is refused here: "import a.json" is answered with "got 1 argument".
    if (options.files.size() != 2) {
        return usageError(io.err, kImportCommand,
                          fileCountError(kImportCommand, options.files.size()));
    }
    const std::optional<ExchangeFormat> format =
        exchangeFormat(options.value("format"), options.files[0], io.err, kImportCommand);
    // Without a known format neither reader can be chosen, so this ends as a usage error and the
    // input is not opened.
    if (!format) {
        return kExitUsage;
    }
    // The base may be the output: the list's channels then go into that file in place.
    if (!outputIsNotInput(options.files[0], options.files[1], io.err)) {
        return kExitFile;
    }
    // The CSV way refuses --raw first: its rows are checked by one set of rules, and there is no
    // raw variant to pass on to importCsv.
    if (*format == ExchangeFormat::Csv) {
        if (options.hasFlag("raw")) {
            return usageError(io.err, kImportCommand,
                              "--raw is for JSON; a CSV channel list is checked as the window "
                              "checks typing");
        }
        // The same precondition as on the plan's way: importCsv must not be called with row
        // options that have not been checked.
        if (const std::optional<std::string> error = checkRowOptions(options)) {
            return usageError(io.err, kImportCommand, *error);
        }
        return importCsv(options.files[0], options.files[1], io);
    }
    // importJson takes no row options, so without this loop they would be ignored in silence. The
    // one reported is the first in the order of kCsvOptions, not of the command line: "--fit
    // --base b.dat" names --base.
    for (const std::string_view name : kCsvOptions) {
        if (givenOption(options, name)) {
            return usageError(io.err, kImportCommand,
                              "--" + std::string(name) +
                                  " is for CSV channel lists; JSON holds the whole profile");
        }
    }
    // Only --raw selects the looser rules; without it the values must be those the window stores.
    return importJson(options.files[0], options.files[1],
                      options.hasFlag("raw") ? ImportRules::Raw : ImportRules::Window, io);
}

}  // namespace

// The limits of 1 and 2 files cover both forms together, one file with --plan and two without. The
// parser cannot tell the forms apart, so runImport counts again for each. fileCountError quotes
// the argument text given here, so a change to it also changes that error message.
const Command kImportCommand{
    "import",
    "[--raw] IN.json OUT.DAT",
    "Writes a profile file from JSON in the form that export writes, or from a CSV channel list.",
    "The format follows the input file's extension (.csv is CSV, anything else JSON); --format\n"
    "overrides it.\n"
    "JSON: the values must be those the window stores: channel frequencies ddd.ddddd of decimal\n"
    "digits inside the profile's band and on the 5 kHz or 6.25 kHz channel raster, tones \"off\", "
    "a\n"
    "CTCSS tone of 67.0..254.1 Hz with one decimal or a DCS code such as \"D023N\", test\n"
    "frequencies of decimal digits. --raw takes everything a radio's memory can hold instead (hex\n"
    "letters in a frequency, tones outside the lists), so that a profile read from a radio goes\n"
    "back unchanged. Members that are missing keep the radio's start-up values, and so do the\n"
    "elements after the end of a shorter array (two channels given: channels 3 to 16 stay empty);\n"
    "a channel with a receive frequency gets a new channel's values for the members it leaves out\n"
    "(transmit on the receive frequency, tones off, high power, lockout off, wide, scanned) and\n"
    "may not give \"\" for them without --raw. Unknown members, members given twice, wrong types\n"
    "and values that are not accepted are refused with their JSON path and what is accepted, e.g.\n"
    "  channels[3].power: expected \"low\" or \"high\"\n"
    "(array indexes count from 0: channels[3] is channel 4). Nothing is changed to make a value\n"
    "fit: texts take characters U+0000..U+00FE only, up to their field's length. OUT.DAT is\n"
    "written only when the whole JSON is accepted.\n"
    "CSV: the channels of the list go onto BASE.DAT (without --base, onto the radio's start-up\n"
    "values of the band --band names, 400-480MHz without it: every channel empty); the band and\n"
    "every setting stay the base's. Columns are found by name in any order. Without --rows,\n"
    "--locations and --fit, locations 1 to 16 are channels 1 to 16 (a file whose locations start\n"
    "at 0 and that has no location 16 counts from 0). --rows LIST takes the rows of the file with\n"
    "those numbers (the report's numbering: the header is row 1), --locations LIST the rows whose\n"
    "Location is in the list, --fit every row: in file order, into consecutive channels from\n"
    "--first N (default 1), as many as there are channels; a row that cannot be taken takes no\n"
    "channel. Each row is checked as the window checks typing: a frequency outside the base's\n"
    "band, a mode other than FM and NFM, a tone outside the radio's tone table or a reversed tone\n"
    "mode skips the row; a frequency off the channel raster moves down onto it. One line on\n"
    "standard output sums up what was taken; standard error names each row that was changed or\n"
    "skipped (three rows or more skipped for one reason share a line; --verbose names every\n"
    "row). Rows whose cells are all empty are ignored; names and comments are not kept, as the\n"
    "radio has no place for them. Channels the list does not fill stay as in the base\n"
    "(--replace empties them; a skipped row's channel is kept); busy-channel lockout, which CSV\n"
    "has no column for, stays the base channel's, or off for a new channel. When no channel can\n"
    "be taken, OUT.DAT is not written, the band that would take the rows is named, and the exit\n"
    "code is 2.\n"
    "--plan NAME takes a built-in channel plan (plans lists them) as such a list: its Location is\n"
    "the plan's channel number, so --locations 1-8 takes its channels 1 to 8. A new profile gets\n"
    "the band that holds the plan (136-174MHz for noaa, 400-480MHz for the others) unless --band\n"
    "names another.",
    1,
    2,
    kImportOptions,
    &runImport,
    "IN.csv OUT.DAT [--base BASE.DAT] [--band N|LOW-HIGH] [--rows LIST] [--locations LIST] "
    "[--fit] [--first N] [--replace] [--verbose] [--format json|csv]\n"
    "OUT.DAT --plan NAME [--base BASE.DAT] [--band N|LOW-HIGH] [--rows LIST] [--locations LIST] "
    "[--fit] [--first N] [--replace] [--verbose]",
};

}  // namespace qm310::cli
