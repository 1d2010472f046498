// import with lists longer than the radio: the rows chosen by number, by location or all of them
// into the channels from --first, the band of a new profile, the summary on standard output and
// the grouped reasons on standard error, and the usage errors of those options.
#include <gtest/gtest.h>

#include "cli/program_run.h"

namespace qm310::cli {
namespace {

namespace fs = std::filesystem;
using storage::test::TempFolder;
using test::CliRun;
using test::readDat;
using test::runProgram;
using test::writeText;

// 8 PMR446 channels with 16 sub-tones each, locations 0 to 127, as such lists come: the plain
// channel at locations 0, 16, 32 ...
std::string pmrWithSubTones() {
    // One tone for each value of location % 16, so the index below stays inside the array; the
    // count and the 16s in the loop must change together. Tests rely on the order too: 88.5 stands
    // at index 7.
    constexpr const char* kTones[] = {"67.0",  "71.9",  "74.4",  "77.0", "79.7", "82.5",
                                      "85.4",  "88.5",  "91.5",  "94.8", "97.4", "100.0",
                                      "103.5", "107.2", "110.9", "114.8"};
    // The header counts as row 1, so location n stands in row n + 2: location 0 is row 2 and
    // location 127 is row 129. The row numbers expected in the tests follow from this.
    std::string text =
        "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,Mode,Power\n";
    for (int location = 0; location < 128; ++location) {
        const int channel = location / 16;
        const int tone = location % 16;
        // Whole hertz keep the arithmetic exact, and each value has nine digits, so cutting after
        // the third gives MHz: 446018750 becomes "446.018750".
        const std::string hertz = std::to_string(446'006'250 + channel * 12'500);
        // The tone columns are filled even where the Tone cell is empty. The plain rows thus show
        // that an empty Tone cell leaves a channel without a tone, whatever the frequencies beside
        // it say.
        text += std::to_string(location) + ",PMR" + std::to_string(channel + 1) + "-" +
                std::to_string(tone) + "," + hertz.substr(0, 3) + "." + hertz.substr(3) + ",,0," +
                (tone == 0 ? "" : "TSQL") + "," + kTones[tone] + "," + kTones[tone] + ",NFM,Low\n";
    }
    return text;
}

// With no option the location itself is the channel number, so locations 1 to 16 fit. Location 0
// lies below the range and 17 to 127 above it, which makes 1 + 111 = 112 skipped rows, still with
// exit code 0.
TEST(CliLongLists, ByLocationTakesChannelsOneToSixteenAndGroupsTheRest) {
    TempFolder folder;
    const std::string csv = writeText(folder, "pmr.csv", pmrWithSubTones());
    const std::string out = (folder / "out.DAT").string();
    const CliRun r = runProgram(folder, {"import", csv, out});
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.out, "16 channels taken from 128 rows into channels 1–16; 112 skipped\n");
    // The whole of standard error is compared, so a further line or another order fails.
    // Neighbouring rows are joined into one range, while row 2 stands apart because rows 3 to 18
    // were taken.
    EXPECT_EQ(r.err, "qm310-cli: " + csv +
                         ": 112 rows: location outside 1 to 16 (rows 2, 19–129); use --rows or "
                         "--fit\n"
                         "qm310-cli: " +
                         csv + ": the radio keeps no names or comments: they are not taken\n");
    // Fifteen sub-tone copies of channel 1 and the plain channel 2.
    const model::RadioProfile profile = readDat(out);
    EXPECT_EQ(profile.channels[0].rxFrequency.text(), "446.00625");
    // Channel 16 comes from location 16, where 16 / 16 = 1 and 16 % 16 = 0: the second frequency
    // without a sub-tone.
    EXPECT_EQ(profile.channels[15].rxFrequency.text(), "446.01875");
}

// The imports all write to the same out.DAT, and only the second one builds on what is there. The
// order matters: the second needs the eight channels of the first, and the third shows that they
// are gone without --base.
TEST(CliLongLists, ChosenRowsGoIntoConsecutiveChannelsFromFirst) {
    TempFolder folder;
    const std::string csv = writeText(folder, "pmr.csv", pmrWithSubTones());
    const std::string out = (folder / "out.DAT").string();

    // Here locations only pick rows and don't say where they go, so location 0 is allowed and the
    // eight rows land in channels 1 to 8.
    const CliRun plain =
        runProgram(folder, {"import", csv, out, "--locations", "0,16,32,48,64,80,96,112"});
    EXPECT_EQ(plain.code, 0);
    EXPECT_EQ(plain.out,
              "8 channels taken from 128 rows into channels 1–8; 0 skipped; 120 not chosen\n");
    model::RadioProfile profile = readDat(out);
    for (int k = 0; k < 8; ++k) {
        EXPECT_EQ(profile.channels[static_cast<std::size_t>(k)].rxTone, model::ToneCode::off());
    }
    // Location 112 is the eighth one listed: 112 / 16 = 7, and 446.00625 + 7 * 0.0125 = 446.09375
    // MHz.
    EXPECT_EQ(profile.channels[7].rxFrequency.text(), "446.09375");
    EXPECT_TRUE(profile.channels[8].isEmpty());

    // Rows 18 to 25 (channel 2 and its first seven sub-tones) onto that profile from channel 9.
    const CliRun rows =
        runProgram(folder, {"import", csv, out, "--base", out, "--rows=18-25", "--first", "9"});
    EXPECT_EQ(rows.code, 0);
    EXPECT_EQ(rows.out,
              "8 channels taken from 128 rows into channels 9–16; 0 skipped; 120 not chosen\n");
    profile = readDat(out);
    // Channel 8 still holds its value from the first import, although out.DAT was both the base
    // and the output of this one.
    EXPECT_EQ(profile.channels[7].rxFrequency.text(), "446.09375");
    EXPECT_EQ(profile.channels[8].rxFrequency.text(), "446.01875");
    // Row 25 is location 23, and 23 % 16 = 7 picks the tone 88.5. It is the eighth row chosen, so
    // from channel 9 it lands in channel 16.
    EXPECT_EQ(profile.channels[15].rxTone.text(), "88.5");

    // Rows 2 to 5 fill channels 13 to 16, and the other 128 - 4 = 124 rows find no channel. They
    // count as skipped, not as "not chosen", because --fit asks for every row.
    const CliRun fit = runProgram(folder, {"import", csv, out, "--fit", "--first", "13"});
    EXPECT_EQ(fit.code, 0);
    EXPECT_EQ(fit.out, "4 channels taken from 128 rows into channels 13–16; 124 skipped\n");
    EXPECT_EQ(fit.err.substr(0, fit.err.find('\n')),
              "qm310-cli: " + csv + ": 124 rows: no channel left after channel 16 (rows 6–129)");
    // Channel 12 held row 21 after the import before. It is empty now because an import without
    // --base starts from a new profile.
    EXPECT_TRUE(readDat(out).channels[11].isEmpty());

    const CliRun verbose = runProgram(folder, {"import", csv, out, "--rows", "2-3", "--verbose"});
    const std::string prefix = "qm310-cli: " + csv + ": ";
    // The text is cut before the message for row 5, so the expected part ends with the first row
    // that was not chosen.
    EXPECT_EQ(verbose.err.substr(0, verbose.err.find(prefix + "row 5:")),
              prefix + "row 2 (channel 1): taken as written\n" + prefix +
                  "row 3 (channel 2): taken as written\n" + prefix + "row 4: not chosen\n");
    // The 128 rows of the list account for 128 lines, one each, which leaves exactly one line
    // more.
    EXPECT_EQ(std::count(verbose.err.begin(), verbose.err.end(), '\n'), 129);
}

TEST(CliLongLists, BandNamesTheBandOfANewProfileAndTheMessageNamesTheBandThatFits) {
    TempFolder folder;
    const std::string csv = writeText(folder, "vhf.csv",
                                      "Location,Frequency,Duplex,Offset,Mode,Power\r\n"
                                      "1,146.520,,,FM,High\r\n"
                                      "2,145.600,-,0.6,FM,High\r\n"
                                      "3,446.00625,,,NFM,Low\r\n");
    const std::string out = (folder / "out.DAT").string();
    // Without --band the new profile gets 400-480MHz, which takes just the third row. One row is
    // enough for exit code 0, so the better band is given as a hint and not as an error.
    const CliRun uhf = runProgram(folder, {"import", csv, out});
    EXPECT_EQ(uhf.code, 0);
    EXPECT_NE(uhf.err.find(csv + ": the band 136-174MHz would take 2 of 3 rows, the band "
                                 "400-480MHz takes 1: use --band 136-174\n"),
              std::string::npos)
        << uhf.err;
    // The limits, the number and the limits with their unit must all name the same band, 5.
    for (const char* band : {"136-174", "5", "136-174MHz"}) {
        const CliRun vhf = runProgram(folder, {"import", csv, out, "--band", band});
        EXPECT_EQ(vhf.code, 0) << band;
        EXPECT_EQ(vhf.out, "2 channels taken from 3 rows into channels 1–2; 1 skipped\n");
        const model::RadioProfile profile = readDat(out);
        EXPECT_EQ(profile.band, 5);
        // The second row has duplex "-" and offset 0.6, so it transmits on 145.600 - 0.6 = 145.000
        // MHz.
        EXPECT_EQ(profile.channels[1].txFrequency.text(), "145.00000");
    }

    const std::string vhfOnly =
        writeText(folder, "vhf-only.csv", "Location,Frequency,Mode,Power\r\n1,146.520,FM,High\r\n");
    const std::string base = (folder / "base.DAT").string();
    ASSERT_EQ(runProgram(folder, {"new", base}).code, 0);
    const CliRun onBase =
        runProgram(folder, {"import", vhfOnly, (folder / "x.DAT").string(), "--base", base});
    // With no row left to take, the import fails and writes no file, unlike the one above that
    // took one row of three. The advice differs as well: the base fixes the band, so --base has to
    // go before --band can help.
    EXPECT_EQ(onBase.code, 2);
    EXPECT_NE(onBase.err.find(": no row can be taken in the band 400-480MHz; the band 136-174MHz "
                              "takes 1 of 1 row: " +
                              base +
                              " is of the band 400-480MHz: leave --base out and use --band "
                              "136-174\n"),
              std::string::npos)
        << onBase.err;
    EXPECT_FALSE(fs::exists(folder / "x.DAT"));

    const std::string fresh = (folder / "fresh.DAT").string();
    ASSERT_EQ(runProgram(folder, {"new", fresh, "--band=600-720"}).code, 0);
    EXPECT_EQ(readDat(fresh).band, 6);
}

// Each case adds its arguments to an otherwise valid import, so the added options alone cause the
// refusal.
TEST(CliLongLists, UsageErrorsOfTheOptionsThatChooseRows) {
    TempFolder folder;
    const std::string csv = writeText(folder, "pmr.csv", pmrWithSubTones());
    const std::string base = (folder / "base.DAT").string();
    ASSERT_EQ(runProgram(folder, {"new", base}).code, 0);
    struct Case {
        std::vector<std::string> args;
        std::string firstLine;
    };
    const std::vector<Case> cases{
        {{"--rows", "2-x"},
         "qm310-cli: --rows must be numbers and ranges such as 1,3,5-9, not \"2-x\""},
        {{"--locations", "9-5"},
         "qm310-cli: --locations must be numbers and ranges such as 1,3,5-9, not \"9-5\""},
        {{"--rows", "2", "--fit"},
         "qm310-cli: --rows, --locations and --fit each choose the rows: give one of them"},
        {{"--first", "2"},
         "qm310-cli: --first goes with --rows, --locations or --fit, which fill channels from it"},
        {{"--fit", "--first", "17"},
         "qm310-cli: --first must be a channel from 1 to 16, not \"17\""},
        {{"--fit", "--first", "1-2"},
         "qm310-cli: --first must be a channel from 1 to 16, not \"1-2\""},
        {{"--band", "5", "--base", base},
         "qm310-cli: --band is for a new profile; BASE.DAT keeps its own band"},
        {{"--band", "7"},
         "qm310-cli: --band must be a band of the radio, by number or limits (0 400-480, 1 "
         "450-490, 2 400-430, 3 370-390, 4 350-370, 5 136-174, 6 600-720), not \"7\""},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args{"import", csv, (folder / "out.DAT").string()};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const CliRun r = runProgram(folder, args);
        EXPECT_EQ(r.code, 2) << c.firstLine;
        // Only the first line is compared in full; the usage text after it is just searched for
        // its beginning.
        EXPECT_EQ(r.err.substr(0, r.err.find('\n')), c.firstLine);
        EXPECT_NE(r.err.find("Usage:\n  qm310-cli import"), std::string::npos) << r.err;
    }
    const CliRun newBand = runProgram(folder, {"new", base, "--band", "100-200"});
    EXPECT_EQ(newBand.code, 2);
    // Cutting at " (" drops the list of bands, which the case with "7" above already compares in
    // full.
    EXPECT_EQ(newBand.err.substr(0, newBand.err.find(" (")),
              "qm310-cli: --band must be a band of the radio, by number or limits");

    // Numbers that match no row are refused before anything is written.
    const CliRun unknown =
        runProgram(folder, {"import", csv, (folder / "out.DAT").string(), "--rows", "1,5,200-300"});
    EXPECT_EQ(unknown.code, 2);
    // Row 1 is the header and the list ends at row 129, so 1 and 200-300 match nothing, while 5
    // exists and is left out of the message. One unmatched number is enough to refuse the whole
    // import. The comparison covers all of standard error, so no usage text may follow here.
    EXPECT_EQ(unknown.err,
              "qm310-cli: " + csv + ": --rows 1,200-300: no row of the list has that number\n");
    // Every import in this test names the same out.DAT, so this also shows that none of the
    // refused cases above wrote it.
    EXPECT_FALSE(fs::exists(folder / "out.DAT"));
}

}  // namespace
}  // namespace qm310::cli
