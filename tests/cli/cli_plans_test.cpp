// plans, plan, import --plan and check, run as a user runs them: every built-in plan into a new
// profile of its band, the plans' files written out, and the check's findings and exit codes on
// a profile made by hand and on profiles made from the plans.
#include <gtest/gtest.h>

#include <sstream>

#include "cli/program_run.h"

namespace qm310::cli {
namespace {

namespace fs = std::filesystem;
using storage::test::TempFolder;
using test::CliRun;
using test::readDat;
using test::readText;
using test::runProgram;
using test::writeDat;

// A line end at the close of the text adds no empty last element, so size() is the number of
// printed lines and back() is the last of them. Empty text gives an empty vector.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// The last line check prints, whether or not it found something. The tests compare it as a whole,
// so a change of wording in the program has to be made here too.
constexpr const char* kNoLegalClaim =
    "This check makes no claim of legality: you stay responsible for the rules where you "
    "transmit.";

TEST(CliPlans, PlansListsThemAndPlanWritesOneOut) {
    TempFolder folder;
    const CliRun plans = runProgram(folder, {"plans"});
    EXPECT_EQ(plans.code, 0);
    const std::vector<std::string> lines = linesOf(plans.out);
    // One line for each plan. This has to be an ASSERT, because lines[0] and lines[5] are read
    // next and would be out of range in a shorter list.
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_TRUE(
        lines[0].starts_with("pmr446   PMR446: 16 channels, 446.00625–446.19375 MHz, "
                             "band 400-480MHz; licence-free"))
        << lines[0];
    EXPECT_TRUE(
        lines[5].starts_with("noaa     NOAA weather: 7 channels, 162.40000–162.55000 "
                             "MHz, band 136-174MHz"))
        << lines[5];

    // The name is given in capitals here and in small letters below, and both must give the same
    // text.
    const CliRun shown = runProgram(folder, {"plan", "GMRS"});
    EXPECT_EQ(shown.code, 0);
    // The 30 channels of the plan and the header line make 31.
    EXPECT_EQ(linesOf(shown.out).size(), 31u);
    const std::string out = (folder / "gmrs.csv").string();
    ASSERT_EQ(runProgram(folder, {"plan", "gmrs", out}).code, 0);
    EXPECT_EQ(readText(out), shown.out);

    // The file written out imports as the plan does.
    const std::string fromFile = (folder / "file.DAT").string();
    const std::string fromPlan = (folder / "plan.DAT").string();
    // Locations 15 to 30 are sixteen rows, just enough to fill the radio. By their own location
    // most of them would lie beyond channel 16, so the option is needed to place them.
    ASSERT_EQ(runProgram(folder, {"import", out, fromFile, "--locations", "15-30"}).code, 0);
    ASSERT_EQ(
        runProgram(folder, {"import", "--plan", "gmrs", fromPlan, "--locations", "15-30"}).code, 0);
    // The two files are compared whole, so any trace of where the rows came from would fail the
    // test, not just a differing channel.
    EXPECT_EQ(readText(fromFile), readText(fromPlan));

    const CliRun unknown = runProgram(folder, {"plan", "cb27"});
    EXPECT_EQ(unknown.code, 2);
    EXPECT_EQ(unknown.err.substr(0, unknown.err.find('\n')),
              "qm310-cli: no built-in plan \"cb27\"; the plans are pmr446, frs, gmrs, lpd433, "
              "uhf-cb, noaa");
}

// Each plan is imported in pieces of at most sixteen channels, and each piece is checked as a
// profile of its own. No --band is given, so the band read back is the one import took from the
// plan: 5 for noaa, 0 for the others.
TEST(CliPlans, EveryPlanGoesIntoANewProfileOfItsBandAndPassesTheCheck) {
    TempFolder folder;
    struct Case {
        const char* plan;
        int band;
        int channels;
    };
    for (const Case& c : {Case{"pmr446", 0, 16}, Case{"frs", 0, 22}, Case{"gmrs", 0, 30},
                          Case{"lpd433", 0, 69}, Case{"uhf-cb", 0, 80}, Case{"noaa", 5, 7}}) {
        SCOPED_TRACE(c.plan);
        // Every channel of the plan, sixteen at a time.
        for (int first = 1; first <= c.channels; first += 16) {
            const std::string out = (folder / "out.DAT").string();
            // The upper end is capped at the plan's last channel, since numbers that match no row
            // are refused. For frs with 22 channels the pieces are 1-16 and 17-22; for lpd433 the
            // last one is 65-69.
            const std::string locations =
                std::to_string(first) + "-" + std::to_string(std::min(first + 15, c.channels));
            const CliRun r =
                runProgram(folder, {"import", "--plan", c.plan, out, "--locations", locations});
            // Later pieces overwrite the same out.DAT. Stopping here keeps the checks below from
            // reading the file of the piece before.
            ASSERT_EQ(r.code, 0) << r.err;
            EXPECT_EQ(readDat(out).band, c.band);
            const CliRun check = runProgram(folder, {"check", out});
            const std::vector<std::string> lines = linesOf(check.out);
            // The summary and the closing line are printed even when nothing is found, so two
            // lines are the least there can be.
            ASSERT_GE(lines.size(), 2u);
            EXPECT_EQ(lines.back(), kNoLegalClaim);
            if (std::string(c.plan) != "gmrs") {
                EXPECT_EQ(check.code, 0) << check.out;
                // Exactly two lines means no finding at all, which goes with exit code 0.
                EXPECT_EQ(lines.size(), 2u) << check.out;
                continue;
            }
            // GMRS as the plan sets it is GMRS, and that needs a licence: every wide channel
            // and every repeater pair says so, and nothing else is found.
            EXPECT_EQ(check.code, 6);
            // The last two lines are the summary and the closing statement, so all the lines
            // before them are findings. Adding 2 to k, instead of taking 2 from the unsigned size,
            // rules out wrapping below zero.
            for (std::size_t k = 0; k + 2 < lines.size(); ++k) {
                EXPECT_NE(lines[k].find(": as set, it needs a GMRS licence; licence-free, FRS "
                                        "allows narrow (12.5 kHz), transmitting on "),
                          std::string::npos)
                    << lines[k];
            }
        }
    }
}

TEST(CliPlans, APlanOfAnotherBandAndUsageErrors) {
    TempFolder folder;
    const std::string out = (folder / "out.DAT").string();
    // An explicit --band wins over the band the plan would choose for itself. None of the seven
    // weather channels fits into band 0, so the import is refused with exit code 2.
    const CliRun uhf = runProgram(folder, {"import", "--plan", "noaa", out, "--band", "0"});
    EXPECT_EQ(uhf.code, 2);
    EXPECT_NE(uhf.err.find("qm310-cli: plan noaa: no row can be taken in the band 400-480MHz; the "
                           "band 136-174MHz takes 7 of 7 rows: use --band 136-174\n"),
              std::string::npos)
        << uhf.err;
    EXPECT_FALSE(fs::exists(out));

    const std::string base = (folder / "base.DAT").string();
    ASSERT_EQ(runProgram(folder, {"new", base}).code, 0);
    // The base is also the output here. Rows 2 to 5 are the first four channels of the plan,
    // because the header is row 1, and they go into channels 13 to 16; the other 16 - 4 = 12 rows
    // are not chosen.
    const CliRun pmr = runProgram(folder, {"import", "--plan", "pmr446", base, "--base", base,
                                           "--rows", "2-5", "--first", "13"});
    EXPECT_EQ(pmr.code, 0);
    EXPECT_EQ(pmr.out,
              "4 channels taken from 16 rows into channels 13–16; 0 skipped; 12 not "
              "chosen\n");
    // Index 12 is channel 13, the one --first names, and it holds the first channel of the plan.
    EXPECT_EQ(readDat(base).channels[12].rxFrequency.text(), "446.00625");

    struct Case {
        std::vector<std::string> args;
        std::string firstLine;
    };
    // These are whole command lines, since they cover several commands. The file a.csv is never
    // created in the folder: the wrong number of files is reported before its absence could
    // matter.
    const std::vector<Case> cases{
        {{"import", "--plan", "frs", "a.csv", out},
         "qm310-cli: import --plan NAME takes OUT.DAT alone, got 2 files"},
        {{"import", "--plan", "frs", out, "--raw"},
         "qm310-cli: --raw is for files; a plan is a CSV list"},
        {{"import", "--plan", "frs", out, "--format", "csv"},
         "qm310-cli: --format is for files; a plan is a CSV list"},
        {{"import", "--plan", "frs", out, "--fit", "--rows", "2"},
         "qm310-cli: --rows, --locations and --fit each choose the rows: give one of them"},
        {{"import", "--plan", "cb", out},
         "qm310-cli: no built-in plan \"cb\"; the plans are pmr446, frs, gmrs, lpd433, uhf-cb, "
         "noaa"},
        {{"import", "a.csv"}, "qm310-cli: import expects [--raw] IN.json OUT.DAT, got 1 argument"},
        {{"check"}, "qm310-cli: check expects FILE.DAT, got 0 arguments"},
        {{"plans", "x"}, "qm310-cli: plans expects no arguments, got 1 argument"},
    };
    for (const Case& c : cases) {
        const CliRun r = runProgram(folder, c.args);
        EXPECT_EQ(r.code, 2) << c.firstLine;
        EXPECT_EQ(r.err.substr(0, r.err.find('\n')), c.firstLine);
    }
    // The cases that name an output all use this path, so none of them, nor the refused import at
    // the top, left a file behind.
    EXPECT_FALSE(fs::exists(out));
}

// Builds a channel without tones, narrow unless told otherwise, so that each use below shows just
// what sets the channel apart.
model::ChannelRecord channel(model::Frequency rx, model::Frequency tx,
                             model::Bandwidth bandwidth = model::Bandwidth::Narrow) {
    // The values are matched by position, so their order has to follow that of ChannelRecord. Two
    // tones or two frequencies in swapped places would still compile.
    return {rx,
            model::ToneCode::off(),
            tx,
            model::ToneCode::off(),
            model::Power::Low,
            model::BusyLockout::Off,
            bandwidth,
            model::ScanAdd::Yes};
}

// All the findings come from one profile, so the test also fixes their order and shows that a
// finding on one channel doesn't hide those on others. Channels 8 and 10 are there to stay without
// findings.
TEST(CliPlans, CheckFlagsEachKindOfFindingAndSaysWhatThePlanAllows) {
    TempFolder folder;
    model::RadioProfile profile;
    // The frequencies are those of the plan; only the bandwidth departs from it.
    profile.channels[0] = channel("446.00625", "446.00625", model::Bandwidth::Wide);
    profile.channels[1] = channel("446.01875", "446.11875");
    // One channel with two findings: 162.55 MHz lies outside 400-480MHz and is also a weather
    // channel, which allows receiving only. The plan is matched here by the transmit frequency, as
    // 440 MHz belongs to no plan.
    profile.channels[2] = channel("440.00000", "162.55000");
    profile.channels[3] = channel("462.56250", "462.56250", model::Bandwidth::Wide);
    // The transmit frequency lies 5 MHz above the receive frequency, so this is reported as the
    // repeater pair GMRS 15R and not as the plain channel 15.
    profile.channels[4] = channel("462.55000", "467.55000", model::Bandwidth::Wide);
    profile.channels[5] = channel("446.03125", "446.03125");
    // The tone is given in tenths of a hertz, so 670 is printed as 67.0. The receive side stays
    // off, and that one-sided tone is the finding.
    profile.channels[5].txTone = model::ToneCode::ctcss(670);
    // This is the frequency on which the repeater pair of the next channel transmits. Used for
    // receiving and transmitting alike, it is a channel the plan allows for receiving only.
    profile.channels[6] = channel("477.17500", "477.17500");
    profile.channels[7] = channel("476.42500", "477.17500");  // a repeater as the plan has it
    // An exact copy of channel 8. The pair itself follows the plan, so the repetition is the only
    // finding, and it is reported on the later of the two channels.
    profile.channels[8] = channel("476.42500", "477.17500");
    profile.channels[9] = channel("439.00000", "431.40000", model::Bandwidth::Wide);  // no plan
    const std::string path = writeDat(folder, "radio.DAT", profile);
    const CliRun r = runProgram(folder, {"check", path});
    EXPECT_EQ(r.code, 6);
    EXPECT_EQ(r.err, "");
    // The nine findings are one each for channels 1, 2, 4, 5, 6, 7 and 9 and two for channel 3.
    // The summary counts the ten channels that are set, not the six empty ones. A finding added to
    // the check may change both this list and the count in it.
    EXPECT_EQ(linesOf(r.out),
              (std::vector<std::string>{
                  "channel 1: 446.00625 MHz is PMR 1: set wide; PMR446 allows narrow (12.5 kHz), "
                  "transmitting on 446.00625 MHz, a tone on both sides where one is set",
                  "channel 2: 446.01875 MHz is PMR 2: transmits on 446.11875 MHz; PMR446 allows "
                  "narrow (12.5 kHz), transmitting on 446.01875 MHz, a tone on both sides where "
                  "one is set",
                  "channel 3: the transmit frequency 162.55000 MHz lies outside the profile's band "
                  "400-480MHz",
                  "channel 3 transmits on 162.55000 MHz, which is WX1: receives on 440.00000 MHz; "
                  "NOAA weather allows receiving only",
                  "channel 4: 462.56250 MHz is GMRS 1: as set, it needs a GMRS licence; "
                  "licence-free, FRS allows narrow (12.5 kHz), transmitting on 462.56250 MHz, a "
                  "tone on both sides where one is set",
                  "channel 5: 462.55000 MHz is GMRS 15R: as set, it needs a GMRS licence; "
                  "licence-free, FRS allows narrow (12.5 kHz), transmitting on 462.55000 MHz, a "
                  "tone on both sides where one is set",
                  "channel 6: 446.03125 MHz is PMR 3: sends tone 67.0 but receives without one; "
                  "PMR446 allows narrow (12.5 kHz), transmitting on 446.03125 MHz, a tone on both "
                  "sides where one is set",
                  "channel 7: 477.17500 MHz is CB 31: transmits on 477.17500 MHz; UHF CB "
                  "(Australia, New Zealand) allows receiving only",
                  "channel 9 repeats channel 8: the same frequencies and tones",
                  "9 findings in 10 channels; nothing was changed", kNoLegalClaim}));

    // A file that can't be read has its own exit code, 3, apart from 2 for wrong usage and 6 for
    // findings, so a script can tell them apart.
    const CliRun missing = runProgram(folder, {"check", (folder / "none.DAT").string()});
    EXPECT_EQ(missing.code, 3);
}

}  // namespace
}  // namespace qm310::cli
