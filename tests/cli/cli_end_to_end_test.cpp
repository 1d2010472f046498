// The built qm310-cli program run as a user runs it, on files in a fresh folder: a JSON written
// by hand becomes the exact bytes the radio expects, and failures give their exit codes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/program_run.h"
#include "model/codecs.h"
#include "model/memory_image.h"
#include "storage/profile_file.h"
#include "storage/temp_folder.h"

namespace qm310::cli {
namespace {

namespace fs = std::filesystem;
using storage::test::Bytes;
using storage::test::TempFolder;
using test::CliRun;
using test::runProgram;
using test::writeText;

// File offset of a radio address: the five signature bytes, then the image from 0x0010.
std::size_t fileOffset(std::uint16_t address) {
    // For example 0x0010 is at offset 5, and 0x017E at 5 + 0x016E = 371. An address below
    // ImageAddress has no place in the file and must not be passed.
    return 5 + address - model::ImageAddress;
}

// Copies count bytes without checking the end of the file, so callers have to know that the range
// is there; the test below asserts the file's size before its first call.
Bytes bytesAt(const Bytes& file, std::uint16_t address, std::size_t count) {
    const auto from = file.begin() + static_cast<std::ptrdiff_t>(fileOffset(address));
    return Bytes(from, from + static_cast<std::ptrdiff_t>(count));
}

// Channel 1 as the radio's own example, channel 2 receive-only, and a few settings.
const std::string kHandWritten = R"({
  "band": 5,
  "commPassword": "PASS 1",
  "channels": [
    { "rxFrequency": "462.56250", "rxTone": "67.0", "txFrequency": "462.56250", "txTone": "D023N",
      "power": "high", "busyLockout": "off", "bandwidth": "wide", "scanAdd": "yes" },
    { "rxFrequency": "438.12500", "rxTone": "off", "txFrequency": "", "txTone": "D754I",
      "power": "low", "busyLockout": "carrier", "bandwidth": "narrow", "scanAdd": "no" },
    {}, {}, {}, {}, {}, {}, {},
    { "rxFrequency": "136.00000", "scanAdd": "yes" },
    {}, {}, {}, {}, {}, {} ],
  "functionSettings": { "txTimeout": 39, "squelchLevel": 9 },
  "optionalFunctions": { "revertTimeA": 0, "scanRxResumeDelay": "300", "scanTxResumeDelay": "12.5",
                         "dtmfSettings": { "firstDigitDelayMs": 500, "groupCallCode": 6 },
                         "dtmfMemories": ["1024", "", "3", "4", "5", "6", "7", "0123456789ABCD*#"] },
  "keyAssignments": { "pf1Function": 11 },
  "embeddedInfo": { "line1": "caf\u00e9" },
  "testFrequencies": [ { "rxFrequency": "400.00000", "txFrequency": "" },
                       {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {} ]
}
)";

TEST(CliEndToEnd, HandWrittenJsonBecomesTheExpectedBytes) {
    TempFolder folder;
    const std::string json = writeText(folder, "in.json", kHandWritten);
    const std::string dat = (folder / "out.DAT").string();
    // Out of the band and receive-only: what a radio may hold, which only --raw takes.
    const CliRun r = runProgram(folder, {"import", "--raw", json, dat});
    // The rest of the test reads the output file, so it stops here when there is none.
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "");

    const Bytes file = storage::test::readBytes(dat);
    // 5 signature bytes and an image of 848, which runs from 0x0010 up to but not including
    // 0x0360.
    ASSERT_EQ(file.size(), 853u);
    EXPECT_EQ(Bytes(file.begin(), file.begin() + 5), storage::test::bytesOf("BKZ72"));
    // A radio address and the bytes expected from there on. Only the stretches listed are
    // compared; bytes between them go unchecked.
    struct Golden {
        std::uint16_t address;
        Bytes bytes;
    };
    // Frequencies are stored as pairs of digits, last pair first: 462.56250 is 46 25 62 50 and
    // becomes 50 62 25 46. Tones are two bytes, low byte first: 67.0 is 670, or 0x029E, stored as
    // 9E 02. A digital code is read as octal: 023 is 0x13 in 0x2813, and 754 is 0x1EC in 0xA9EC,
    // whose top bit marks the inverted D754I. An empty frequency or tone is all 0xFF, as in
    // channel 3.
    const std::vector<Golden> golden{
        {0x0010,
         {0x50, 0x62, 0x25, 0x46, 0x50, 0x62, 0x25, 0x46, 0x9E, 0x02, 0x13, 0x28, 0xF0, 0xF0, 0xFC,
          0xFF}},
        {0x0020,
         {0x00, 0x25, 0x81, 0x43, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xEC, 0xA9, 0xF8, 0xC0, 0xFC,
          0xFF}},
        {0x0030,
         {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xF8, 0xF0, 0xFC,
          0xFF}},
        // Channel 10: the members left out take a new channel's values: transmit on the receive
        // frequency, tones off, lockout off, high power, wide.
        {0x00A0,
         {0x00, 0x00, 0x60, 0x13, 0x00, 0x00, 0x60, 0x13, 0xFF, 0xFF, 0xFF, 0xFF, 0xF0, 0xF0, 0xFC,
          0xFF}},
        {0x0110, {0x00, 0x01, 0x32, 0x01, 0x01, 0x01, 0x36, 0x00}},
        {0x011D, {0x0B, 0x00}},
        {0x0130, {0x28}},
        {0x0134, {0x09}},
        {0x0162, {0xFF, 0x01}},
        {0x0165, {0x2C, 0x01, 0x0C, 0x00}},
        {0x017E, {0x01, 0x02}},
        {0x01BD, {0x01}},
        {0x034C, {0x01}},
        {0x01C0,
         {'P', 'A', 'S', 'S', ' ', '1', 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
          0xFF}},
        {0x0200,
         {0x31, 0x3A, 0x32, 0x34, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
          0xFF}},
        {0x0210, Bytes(16, 0xFF)},
        {0x0270, {0x3A, '1', '2', '3', '4', '5', '6', '7', '8', '9', 'A', 'B', 'C', 'D', '*', '#'}},
        {0x0280, {0x00, 0x00, 0x00, 0x40, 0xFF, 0xFF, 0xFF, 0xFF}},
        {0x0300, {'c', 'a', 'f', 0xE9, 0xFF}},
    };
    // Texts are padded with 0xFF, and é becomes the single byte 0xE9. In the DTMF memories the
    // digit 0 is stored as 0x3A, so "1024" is 31 3A 32 34. The resume delays are two bytes, low
    // byte first: 300 is 2C 01, and "12.5" loses its fraction and becomes 0C 00. The scan bitmap
    // 01 02 has bits 0 and 9 set, for channels 1 and 10.
    for (const Golden& g : golden) {
        // Compared as hex text so that a failure prints both byte strings readably, next to the
        // address.
        EXPECT_EQ(model::bytesToHex(bytesAt(file, g.address, g.bytes.size())),
                  model::bytesToHex(g.bytes))
            << "at radio address " << std::hex << g.address;
    }
    // Bit 0 of the scan bitmap is channel 1.
    EXPECT_TRUE(file[fileOffset(0x017E)] & 0x01);
}

TEST(CliEndToEnd, ExportThenImportGivesBackTheSameFile) {
    TempFolder folder;
    const std::string dat = (folder / "a.DAT").string();
    ASSERT_EQ(
        runProgram(folder, {"import", "--raw", writeText(folder, "in.json", kHandWritten), dat})
            .code,
        0);

    // Without an output name the JSON goes to standard output. It has to be the same text, byte
    // for byte, that the next export writes into a file.
    const CliRun toStdout = runProgram(folder, {"export", dat});
    ASSERT_EQ(toStdout.code, 0) << toStdout.err;
    const std::string jsonFile = (folder / "a.json").string();
    const CliRun toFile = runProgram(folder, {"export", dat, jsonFile});
    ASSERT_EQ(toFile.code, 0) << toFile.err;
    EXPECT_EQ(toFile.out, "");
    const Bytes written = storage::test::readBytes(jsonFile);
    EXPECT_EQ(std::string(written.begin(), written.end()), toStdout.out);
    // Fixes the layout: one member a line, indented by two spaces.
    EXPECT_NE(toStdout.out.find("\n  \"band\": 5,\n"), std::string::npos) << toStdout.out;
    EXPECT_NE(toStdout.out.find("\"line1\": \"caf\xC3\xA9\""), std::string::npos);

    const std::string again = (folder / "b.DAT").string();
    // --raw is needed again, since the exported profile still holds the frequencies outside the
    // band.
    const CliRun back = runProgram(folder, {"import", "--raw", jsonFile, again});
    ASSERT_EQ(back.code, 0) << back.err;
    // The revert time 0 of the hand-written file is stored as 0xFF, which reads back as the
    // start-up value 1; everything else comes back byte for byte.
    Bytes expected = storage::test::readBytes(dat);
    // The one byte allowed to differ, at offset 5 + 0x0152 = 343. It is patched in the expected
    // bytes so that the comparison below still covers the whole file.
    expected[fileOffset(0x0162)] = 0x01;
    EXPECT_EQ(model::bytesToHex(storage::test::readBytes(again)), model::bytesToHex(expected));

    // The two files differ in that byte, 0xFF against 0x01, yet both read as 1. An empty diff
    // therefore shows that decoded values are compared and not raw bytes.
    const CliRun diff = runProgram(folder, {"diff", dat, again});
    EXPECT_EQ(diff.code, 0) << diff.out;
    EXPECT_EQ(diff.out, "");
}

TEST(CliEndToEnd, NewHexAndDiff) {
    TempFolder folder;
    const std::string fresh = (folder / "new.DAT").string();
    ASSERT_EQ(runProgram(folder, {"new", fresh}).code, 0);
    // new writes a default profile, signature included.
    EXPECT_EQ(storage::test::readBytes(fresh),
              storage::profileFileBytes(model::EncodeImage(model::RadioProfile{})));

    const CliRun hex = runProgram(folder, {"hex", fresh});
    ASSERT_EQ(hex.code, 0) << hex.err;
    // 848 bytes at two digits each are 1696 characters, and one line end makes 1697. The signature
    // is not part of the dump.
    ASSERT_EQ(hex.out.size(), 1697u);
    EXPECT_EQ(hex.out.back(), '\n');
    // The first character that is no upper-case hex digit must be the final line end, so the dump
    // has no spaces, line breaks or lower-case letters within it.
    EXPECT_EQ(hex.out.find_first_not_of("0123456789ABCDEF"), 1696u);
    EXPECT_EQ(hex.out.substr(0, 1696),
              model::bytesToHex(model::EncodeImage(model::RadioProfile{})));

    const std::string edited = (folder / "edited.DAT").string();
    // Only two members are given. The others must take their start-up values, or the diff against
    // the fresh profile would show more than two lines. Nothing here lies outside what the normal
    // check allows, so --raw is not needed.
    const std::string json = writeText(folder, "e.json", R"({"functionSettings": {"beep": 0},
        "powerCalibration": {"lowPowerLevel": 100}})");
    ASSERT_EQ(runProgram(folder, {"import", json, edited}).code, 0);
    const CliRun diff = runProgram(folder, {"diff", fresh, edited});
    EXPECT_EQ(diff.code, 1) << diff.err;
    EXPECT_EQ(diff.out,
              "functionSettings.beep: 1 -> 0\n"
              "powerCalibration.lowPowerLevel: 92 -> 100\n");
    // The edited file has no differences from itself, so the exit 1 above came from the two
    // changes.
    EXPECT_EQ(runProgram(folder, {"diff", edited, edited}).code, 0);
}

TEST(CliEndToEnd, ExitCodesAndMessages) {
    TempFolder folder;
    const std::string target = (folder / "out.DAT").string();
    // The faulty entry is the fourth of the 16 channels and is reported as channels[3]. Its
    // frequency is valid, so the message can only be about the power.
    const std::string badJson = writeText(
        folder, "bad.json",
        R"({"channels": [{}, {}, {}, {"rxFrequency": "438.12500", "power": "max"}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}]})");
    const CliRun bad = runProgram(folder, {"import", badJson, target});
    EXPECT_EQ(bad.code, 2);
    EXPECT_EQ(bad.err,
              "qm310-cli: " + badJson + ": channels[3].power: expected \"low\" or \"high\"\n");
    EXPECT_FALSE(fs::exists(target));

    const std::string syntax = writeText(folder, "syntax.json", "{\n  \"band\": 1,\n}\n");
    const CliRun parse = runProgram(folder, {"import", syntax, target});
    EXPECT_EQ(parse.code, 2);
    // Only the beginning is compared; what follows the position is the parser's own wording.
    EXPECT_EQ(parse.err.rfind("qm310-cli: " + syntax + ": invalid JSON at line 3, column 1: ", 0),
              0u)
        << parse.err;

    // Three bytes, fewer than the signature has. A file that short must get the same message as
    // one with a wrong signature.
    const std::string notProfile = writeText(folder, "x.DAT", "BKZ");
    const CliRun refused = runProgram(folder, {"show", notProfile});
    EXPECT_EQ(refused.code, 3);
    EXPECT_EQ(refused.err, "qm310-cli: \"" + notProfile +
                               "\" is not a profile file: it does not begin with \"BKZ72\"\n");

    const CliRun usage = runProgram(folder, {"hex"});
    EXPECT_EQ(usage.code, 2);
    EXPECT_EQ(usage.out, "");
    // The usage of the one command follows the error, not the list of them all.
    EXPECT_NE(usage.err.find("Usage:\n  qm310-cli hex FILE.DAT\n"), std::string::npos);

    const CliRun help = runProgram(folder, {"--help"});
    EXPECT_EQ(help.code, 0);
    EXPECT_EQ(help.err, "");
    EXPECT_NE(help.out.find("qm310-cli import [--raw] IN.json OUT.DAT"), std::string::npos);
}

}  // namespace
}  // namespace qm310::cli
