// export, import and card with CSV channel lists and channel cards, run as a user runs them: the
// report on standard error, the exit codes, and the files they write or leave alone.
#include <gtest/gtest.h>

#include <regex>
#include <sstream>

#include "cli/program_run.h"
#include "model/memory_image.h"
#include "storage/profile_file.h"

namespace qm310::cli {
namespace {

namespace fs = std::filesystem;
using storage::test::TempFolder;
using test::CliRun;
using test::readDat;
using test::readText;
using test::runProgram;
using test::writeDat;
using test::writeText;

// Runs the program on real files in a TempFolder and checks its report, its exit code and the
// files left behind. Profiles go in through writeDat and come back through readDat, so the result
// is judged by the stored channels as well as by the messages. Most tests start from base(), whose
// two channels differ in busy lockout and in having a transmit frequency. The heading below serves
// both ways, as the first row of a list to import and as the exact first row expected from an
// export, so its column order and line ending matter.
const std::string kHeader =
    "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,"
    "RxDtcsCode,CrossMode,Mode,TStep,Skip,Power,Comment,URCALL,RPT1CALL,RPT2CALL,DVCODE\r\n";

model::ChannelRecord channel(const char* rx, const char* tx, model::BusyLockout lockout) {
    // The frequency texts are parsed and the results dereferenced unchecked, so callers must pass
    // texts that fromText accepts, the empty one for tx included. With an empty tx the transmit
    // tone is left unset; otherwise it is ctcss(885), which the card prints as 88.5.
    return {*model::Frequency::fromText(rx),
            model::ToneCode::off(),
            *model::Frequency::fromText(tx),
            *tx == '\0' ? model::ToneCode() : model::ToneCode::ctcss(885),
            model::Power::Low,
            lockout,
            model::Bandwidth::Narrow,
            model::ScanAdd::No};
}

// Band 400-480MHz, a setting away from its start-up value, channel 2 with busy lockout.
model::RadioProfile base() {
    model::RadioProfile profile;
    // Differs from the start-up value, so a test can tell whether the settings came from the base
    // or from a fresh profile.
    profile.functionSettings.squelchLevel = 8;
    profile.channels[1] = channel("441.00000", "446.00000", model::BusyLockout::Carrier);
    profile.channels[4] = channel("442.00000", "", model::BusyLockout::Off);
    return profile;
}

TEST(CliExchange, ImportTakesTheListOntoTheBaseAndReportsEachChangedOrSkippedRow) {
    TempFolder folder;
    const std::string basePath = writeDat(folder, "base.DAT", base());
    // Rows are counted with the heading as row 1, so the line for channel 2 is row 2. The three
    // lines cover the three outcomes: taken with a change, skipped for a tone mode the radio
    // lacks, and skipped for a frequency outside the band.
    const std::string csv =
        writeText(folder, "plan.csv",
                  kHeader +
                      "2,,438.123450,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,,,High,,,,,\r\n"
                      "3,,438.5,,0,TSQL-R,88.5,88.5,023,NN,023,,FM,,,High,,,,,\r\n"
                      "4,,500.0,,0,,88.5,88.5,023,NN,023,,FM,,,High,,,,,\r\n");
    const std::string out = (folder / "out.DAT").string();
    const CliRun r = runProgram(folder, {"import", csv, out, "--base", basePath});
    // One channel taken is enough for exit 0, even with two rows skipped. The summary goes to
    // standard output and the remarks on single rows to standard error.
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.out, "1 channel taken from 3 rows into channel 2; 2 skipped\n");
    EXPECT_EQ(r.err,
              "qm310-cli: " + csv +
                  ": row 2 (channel 2): Frequency: 438.123450 MHz moved onto the channel raster: "
                  "438.12000 MHz\n"
                  "qm310-cli: " +
                  csv +
                  ": row 3 (channel 3): skipped, Tone: TSQL-R (reversed tone squelch) is not "
                  "possible on this radio\n"
                  "qm310-cli: " +
                  csv +
                  ": row 4 (channel 4): skipped, Frequency: 500.000000 MHz is outside the band "
                  "400-480MHz\n");
    const model::RadioProfile result = readDat(out);
    EXPECT_EQ(result.functionSettings.squelchLevel, 8);
    // The frequency in the list, 438.123450, ends up 3.45 kHz lower, as the report says. The
    // stored value must agree with the one reported.
    EXPECT_EQ(result.channels[1].rxFrequency.text(), "438.12000");
    EXPECT_EQ(result.channels[1].busyLockout, model::BusyLockout::Carrier);  // kept from the base
    EXPECT_EQ(result.channels[4], base().channels[4]);                       // not in the file
    EXPECT_TRUE(result.channels[2].isEmpty());

    const std::string replaced = (folder / "replaced.DAT").string();
    // Also tries the options in front of the file names and the --base=VALUE form. With --replace,
    // channel 5 is emptied because the list does not mention it, whereas without it the base's
    // channel stayed. Channel 2 comes out the same both ways, so it still takes its busy lockout
    // from the base.
    ASSERT_EQ(runProgram(folder, {"import", "--replace", "--base=" + basePath, csv, replaced}).code,
              0);
    EXPECT_TRUE(readDat(replaced).channels[4].isEmpty());
    EXPECT_EQ(readDat(replaced).channels[1], result.channels[1]);
}

// The report quotes the file's cells, which may hold anything: their control characters reach
// the terminal as escapes, never as an escape sequence or a line of their own.
TEST(CliExchange, TheReportEscapesControlCharactersOfTheCells) {
    TempFolder folder;
    // The first literal is split after \x9B because the following 0 would otherwise be read as
    // part of the hexadecimal escape. The quoted Mode cell contains a line break of its own, which
    // belongs to the cell and starts no new row.
    const std::string csv = writeText(folder, "hostile.csv",
                                      "Location,Frequency,Mode,Power\r\n"
                                      "1,\"44\xC2\x9B"
                                      "0\",FM,High\r\n"
                                      "2,440,\"\x1B]0;title\x07\r\nAM\",High\r\n"
                                      "3,441,FM,High\r\n");
    const CliRun r = runProgram(folder, {"import", csv, (folder / "out.DAT").string()});
    // The plain last row is there to be taken; with nothing taken the exit code would be 2. It
    // gets no remark, so the report below holds only the two skipped rows.
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.err, "qm310-cli: " + csv +
                         ": row 2 (channel 1): skipped, Frequency: \"44\\u009b0\" is not a "
                         "number\n"
                         "qm310-cli: " +
                         csv +
                         ": row 3 (channel 2): skipped, Mode: mode \\u001b]0;title\\u0007\\u000d"
                         "\\u000aAM is not possible on this radio (only FM and NFM)\n");
}

TEST(CliExchange, NothingTakenIsExitTwoAndWritesNothing) {
    TempFolder folder;
    const std::string out = (folder / "out.DAT").string();
    // Only the two required columns are present, so the report first says what is assumed for Mode
    // and Power. It then gives the reason for the row, and a hint found by trying the list against
    // another band, which would take 1 of 1 row.
    const std::string vhf = writeText(folder, "vhf.csv", "Location,Frequency\r\n1,146.52\r\n");
    const CliRun r = runProgram(folder, {"import", vhf, out});
    EXPECT_EQ(r.code, 2);
    EXPECT_EQ(r.err, "qm310-cli: " + vhf +
                         ": row 1: Mode: no Mode column, every channel taken as FM (wide); Power: "
                         "no Power column, existing channels keep their power, new ones get high\n"
                         "qm310-cli: " +
                         vhf +
                         ": row 2 (channel 1): skipped, Frequency: 146.520000 MHz is outside the "
                         "band 400-480MHz\n"
                         "qm310-cli: " +
                         vhf +
                         ": no row can be taken in the band 400-480MHz; the band 136-174MHz takes "
                         "1 of 1 row: use --band 136-174\n"
                         "qm310-cli: " +
                         vhf + ": no channel could be taken; " + out + " is not written\n");
    EXPECT_EQ(r.out, "");
    EXPECT_FALSE(fs::exists(out));

    // Without Location and Frequency columns the file is refused as a whole with a single message,
    // with no remarks on its rows and no hint about bands.
    const std::string notList = writeText(folder, "names.csv", "Name,Comment\r\nA,B\r\n");
    const CliRun refused = runProgram(folder, {"import", notList, out});
    EXPECT_EQ(refused.code, 2);
    EXPECT_EQ(refused.err, "qm310-cli: " + notList +
                               ": not a channel list: its first row names no Location and "
                               "Frequency columns\n");
    EXPECT_FALSE(fs::exists(out));
}

TEST(CliExchange, TheFormatFollowsTheExtensionUnlessFormatSaysOtherwise) {
    TempFolder folder;
    const std::string dat = writeDat(folder, "radio.DAT", base());
    // The value is given in capitals and must still be accepted, as must the .CSV extension
    // further down. With no output file, the list goes to standard output and the remark about the
    // lockout to standard error, so the two do not mix.
    const CliRun csvOut = runProgram(folder, {"export", dat, "--format", "CSV"});
    ASSERT_EQ(csvOut.code, 0) << csvOut.err;
    EXPECT_EQ(csvOut.out.substr(0, kHeader.size()), kHeader);
    EXPECT_EQ(csvOut.err, "qm310-cli: channel 2: busy-channel lockout is not kept in CSV files\n");

    const std::string file = (folder / "radio.CSV").string();
    ASSERT_EQ(runProgram(folder, {"export", dat, file}).code, 0);
    // The file must hold the same bytes as standard output gave. The .txt file after it shows that
    // --format wins over an extension that says nothing about CSV.
    EXPECT_EQ(readText(file), csvOut.out);
    const std::string asText = (folder / "radio.txt").string();
    ASSERT_EQ(runProgram(folder, {"export", "--format=csv", dat, asText}).code, 0);
    EXPECT_EQ(readText(asText), csvOut.out);
    // Without an extension or a --format, JSON as always.
    EXPECT_EQ(runProgram(folder, {"export", dat}).out.rfind("{\n", 0), 0U);

    const std::string back = (folder / "back.DAT").string();
    ASSERT_EQ(runProgram(folder, {"import", asText, back, "--format", "csv"}).code, 0);
    // Channel 5 is compared because its lockout is off. Channel 2 would come back different, since
    // its lockout is not kept in CSV.
    EXPECT_EQ(readDat(back).channels[4], base().channels[4]);
    // The file holds CSV, so asking for JSON must fail in the JSON parser. This shows that an
    // explicit format is obeyed and not replaced by a guess from the content.
    const CliRun json = runProgram(folder, {"import", asText, back, "--format", "json"});
    EXPECT_EQ(json.code, 2);
    EXPECT_NE(json.err.find("invalid JSON"), std::string::npos) << json.err;
}

TEST(CliExchange, ExportThenImportGivesEveryChannelBackButBusyLockout) {
    TempFolder folder;
    const std::string dat = writeDat(folder, "radio.DAT", base());
    const std::string csv = (folder / "radio.csv").string();
    ASSERT_EQ(runProgram(folder, {"export", dat, csv}).code, 0);
    const std::string back = (folder / "back.DAT").string();
    const CliRun r = runProgram(folder, {"import", csv, back});
    ASSERT_EQ(r.code, 0) << r.err;
    // The loss of the lockout is reported by the export; the import of the exported list has
    // nothing to remark on, not even a frequency moved onto the raster.
    EXPECT_EQ(r.err, "");
    model::RadioProfile want = base();
    // The one expected loss: without a base there is no earlier channel to take the lockout from,
    // so channel 2 comes back with Off. The comparison at the end covers the whole channel array,
    // empty channels included.
    want.channels[1].busyLockout = model::BusyLockout::Off;
    want.functionSettings = {};  // no --base: the start-up values
    const model::RadioProfile got = readDat(back);
    EXPECT_EQ(got.channels, want.channels);
}

TEST(CliExchange, TheBaseMayBeTheOutputButNoInputIsWrittenOver) {
    TempFolder folder;
    const std::string dat = writeDat(folder, "radio.DAT", base());
    const std::string csv =
        writeText(folder, "plan.csv", "Location,Frequency,Mode,Power\n1,439.0,FM,Low\n");
    // The base is also the output, so it has to be read before it is written over. The result
    // holds the new channel 1 and the base's channel 2. The list uses plain line feeds here, where
    // others in these tests use carriage return and line feed.
    const CliRun inPlace = runProgram(folder, {"import", csv, dat, "--base", dat});
    ASSERT_EQ(inPlace.code, 0) << inPlace.err;
    EXPECT_EQ(readDat(dat).channels[0].rxFrequency.text(), "439.00000");
    EXPECT_EQ(readDat(dat).channels[1], base().channels[1]);

    const std::string before = readText(csv);
    EXPECT_EQ(runProgram(folder, {"import", csv, csv}).code, 3);
    // The explicit formats get these commands past the choice of format: card refuses an unknown
    // extension with exit 2, which would hide the refusal tested here. Exit 3 is the one for an
    // output that is also the input.
    EXPECT_EQ(runProgram(folder, {"export", dat, dat, "--format", "csv"}).code, 3);
    EXPECT_EQ(runProgram(folder, {"card", dat, dat, "--format", "html"}).code, 3);
    EXPECT_EQ(readText(csv), before);
    // Reading the profile again shows that it is still a profile, not a CSV list or an HTML page,
    // and still holds the channel imported above.
    EXPECT_EQ(readDat(dat).channels[0].rxFrequency.text(), "439.00000");
}

TEST(CliExchange, UsageErrors) {
    TempFolder folder;
    const std::string dat = writeDat(folder, "radio.DAT", base());
    const std::string json = (folder / "radio.json").string();
    ASSERT_EQ(runProgram(folder, {"export", dat, json}).code, 0);
    struct Case {
        std::vector<std::string> args;
        std::string firstLine;
    };
    // Each case must stop at its own message, with exit 2 and the usage of the command it called.
    // The repeated --format is refused although both values are valid alone, so neither the first
    // nor the last one wins silently.
    const std::vector<Case> cases{
        {{"import", json, "out.DAT", "--base", dat},
         "qm310-cli: --base is for CSV channel lists; JSON holds the whole profile"},
        {{"import", json, "out.DAT", "--replace"},
         "qm310-cli: --replace is for CSV channel lists; JSON holds the whole profile"},
        {{"import", json, "out.DAT", "--fit"},
         "qm310-cli: --fit is for CSV channel lists; JSON holds the whole profile"},
        {{"export", dat, "--format", "xml"},
         "qm310-cli: --format must be json or csv, not \"xml\""},
        {{"import", json, "out.DAT", "--base"}, "qm310-cli: --base needs a value"},
        // An empty value is no value, for every option.
        {{"import", json, "out.DAT", "--base="}, "qm310-cli: --base needs a value"},
        {{"card", dat, "card.pdf", "--language="}, "qm310-cli: --language needs a value"},
        {{"card", dat, "card.pdf", "--paper", ""}, "qm310-cli: --paper needs a value"},
        {{"import", json, "out.DAT", "--replace=yes"}, "qm310-cli: --replace takes no value"},
        {{"export", dat, "--format", "csv", "--format", "json"},
         "qm310-cli: --format is given twice"},
        {{"export", dat, "--colour"}, "qm310-cli: unknown option \"--colour\""},
        {{"card", dat, "card.txt"},
         "qm310-cli: OUT must end in .pdf or .html, or give --format pdf|html"},
        {{"card", dat, "card.pdf", "--paper", "a5"},
         "qm310-cli: --paper must be a4 or letter, not \"a5\""},
        {{"card", dat, "card.pdf", "--language", "de"},
         "qm310-cli: --language must be en or zh, not \"de\""},
        {{"card", dat},
         "qm310-cli: card expects FILE.DAT OUT.pdf|OUT.html [--language en|zh] [--paper "
         "a4|letter] [--format pdf|html], got 1 argument"},
    };
    for (const Case& c : cases) {
        const CliRun r = runProgram(folder, c.args);
        EXPECT_EQ(r.code, 2) << c.firstLine;
        // Only the first line is compared exactly; the usage text that follows must begin with the
        // command given as the first argument.
        EXPECT_EQ(r.err.substr(0, r.err.find('\n')), c.firstLine);
        EXPECT_NE(r.err.find("Usage:\n  qm310-cli " + c.args[0]), std::string::npos) << r.err;
    }
    EXPECT_FALSE(fs::exists(folder / "out.DAT"));
    EXPECT_FALSE(fs::exists(folder / "card.pdf"));
}

// Pages of a PDF: its page objects, not the page tree ("/Type /Pages").
int pageCount(const std::string& pdf) {
    // The negative lookahead rejects a letter after "/Page", so "/Type /Page" counts and "/Type
    // /Pages" does not. \s* allows any white space between the two names, or none. The count works
    // only while the page objects stand uncompressed in the file.
    const std::regex page("/Type\\s*/Page(?![a-zA-Z])");
    return static_cast<int>(
        std::distance(std::sregex_iterator(pdf.begin(), pdf.end(), page), std::sregex_iterator()));
}

TEST(CliExchange, TheCardIsOnePdfPageOnA4AndOnLetter) {
    TempFolder folder;
    model::RadioProfile full = base();
    // Every channel is filled, with both frequencies, a transmit tone and a lockout, so the table
    // has no blank rows. The card has to stay on one page in this state on both papers and in both
    // languages.
    for (std::size_t n = 0; n < model::kChannelCount; ++n) {
        full.channels[n] = channel("479.99500", "479.99500", model::BusyLockout::Carrier);
    }
    const std::string dat = writeDat(folder, "full.DAT", full);
    for (const std::string paper : {"a4", "letter"}) {
        for (const std::string language : {"en", "zh"}) {
            SCOPED_TRACE(paper + " " + language);
            const std::string pdf = (folder / ("card-" + paper + language + ".pdf")).string();
            const CliRun r =
                runProgram(folder, {"card", dat, pdf, "--paper", paper, "--language", language});
            ASSERT_EQ(r.code, 0) << r.err;
            EXPECT_EQ(r.err, "");
            const std::string bytes = readText(pdf);
            EXPECT_EQ(bytes.rfind("%PDF-", 0), 0U);
            EXPECT_EQ(pageCount(bytes), 1);
            // The page box: A4 is 595 x 842 points, Letter 612 x 792.
            EXPECT_NE(bytes.find(paper == "a4" ? "/MediaBox [0 0 595" : "/MediaBox [0 0 612"),
                      std::string::npos);
        }
    }
}

TEST(CliExchange, TheHtmlCardHoldsTheTable) {
    TempFolder folder;
    const std::string dat = writeDat(folder, "club radio.DAT", base());
    const std::string html = (folder / "card.html").string();
    const CliRun r = runProgram(folder, {"card", dat, html});
    ASSERT_EQ(r.code, 0) << r.err;
    const std::string text = readText(html);
    // The file name is shown without its folder and with its space intact.
    EXPECT_NE(text.find("<td>club radio.DAT</td>"), std::string::npos);
    EXPECT_NE(text.find("<td>400-480MHz</td>"), std::string::npos);
    // Only the shape of the date is checked, four digits, two and two, because the actual day may
    // change from run to run.
    EXPECT_TRUE(std::regex_search(text, std::regex("<td>\\d{4}-\\d{2}-\\d{2}</td>")));
    // Channel index 1 is printed as 02. The cells after the two frequencies are the receive tone,
    // transmit tone, power, bandwidth, scan and lockout; the 88.5 comes from ctcss(885).
    EXPECT_NE(text.find("<tr><td>02</td><td>441.00000</td><td>446.00000</td><td>Off</td>"
                        "<td>88.5</td><td>Low</td><td>Narrow</td><td>No</td><td>Carrier</td></tr>"),
              std::string::npos);
    // Channel 5 has no transmit frequency, so that cell and its tone stay empty while the receive
    // tone still reads Off. The last channel, 16, is unused but keeps its numbered row.
    EXPECT_NE(text.find("<tr><td>05</td><td>442.00000</td><td></td><td>Off</td><td></td>"),
              std::string::npos);
    EXPECT_NE(text.find("<tr><td>16</td><td></td>"), std::string::npos);
    // Here .htm is accepted as well as .html, and the option stands before the file names. The
    // Chinese heading in the table shows that the language reaches the page content.
    const std::string zh = (folder / "card-zh.htm").string();
    ASSERT_EQ(runProgram(folder, {"card", "--language=zh", dat, zh}).code, 0);
    EXPECT_NE(readText(zh).find("<th>接收频率</th>"), std::string::npos);
}

}  // namespace
}  // namespace qm310::cli
