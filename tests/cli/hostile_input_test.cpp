// What the tool makes of text that someone else chose: control characters in a CSV cell, a
// port's or a device's name, cells that a spreadsheet would run as formulas, and files built to
// take memory without end. Every line it prints stays one line with its control characters
// escaped, every record's cell stays text, and every file is read within a bound of memory.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "cli/channel_exchange.h"
#include "cli/cli.h"
#include "cli/command.h"
#include "cli/fleet_log.h"
#include "cli/port_report.h"
#include "cli/profile_json.h"
#include "interchange/channel_csv.h"
#include "model/memory_image.h"
#include "ports/com_slot_map.h"
#include "storage/profile_file.h"
#include "storage/temp_folder.h"
#include "support/fake_device_tree.h"
#include "support/resource_limits.h"

namespace qm310::cli {
namespace {

// --- what is printed and recorded -------------------------------------------------------------

struct TextCase {
    const char* name;
    std::function<std::string()> produce;
    std::string expected;
};

void PrintTo(const TextCase& c, std::ostream* os) {
    *os << c.name;
}

class OutsideText : public testing::TestWithParam<TextCase> {};

TEST_P(OutsideText, IsShownAsTextOnItsOwnLine) {
    EXPECT_EQ(GetParam().produce(), GetParam().expected);
}

std::string reportOf(const std::string& file, const std::string& csv) {
    std::ostringstream err;
    printReport(err, file, interchange::importChannelsCsv(csv, model::RadioProfile{}).report);
    return err.str();
}

std::string portsLine(const std::string& device) {
    ports::PortStatus status;
    status.problem = ports::PortProblem::Missing;
    status.device = device;
    std::ostringstream out;
    printSlotReports(out, ports::test::FakeDeviceTree{}, {{9, device, status}});
    return out.str();
}

std::string logLine(const std::string& port, const std::string& file, const std::string& result) {
    const std::string line =
        csvLine({std::chrono::system_clock::now(), port, file, result, "not verified"});
    return line.substr(line.find(',') + 1);  // without the time
}

// The device of COM1 when the port map names device for it and the system lists a USB adapter.
std::string mappedDevice(const std::string& device) {
    return ports::buildComSlotMap({{1, device, {}}}, {{"/dev/ttyUSB0", true}}).device(1);
}

// The embedded information's first line of the JSON that export prints on standard output for a
// profile whose line holds text.
std::string exportedLine(const std::string& text) {
    model::RadioProfile profile;
    profile.embeddedInfo.line1 = text;
    const storage::test::TempFolder folder;
    std::string file = (folder / "p.DAT").string();
    storage::writeProfileFile(file, model::EncodeImage(profile));
    std::string program = "qm310-cli";
    std::string command = "export";
    char* argv[] = {program.data(), command.data(), file.data()};
    std::ostringstream out;
    std::ostringstream err;
    runCli(3, argv, out, err);
    const std::string json = out.str();
    const std::size_t start = json.find("\"line1\"");
    return start == std::string::npos ? err.str()
                                      : json.substr(start, json.find('\n', start) - start);
}

const std::string kForged = "/dev/ttyS9\nCOM9=/dev/ttyS0 does not exist";

const TextCase kTextCases[] = {
    {"ModeCellWithALoneC1ByteAndDel",
     [] {
         return reportOf("in.csv",
                         "Location,Frequency,Mode,Power\n1,438.125,A\x9B"
                         "1m\x7F,High\n");
     },
     "qm310-cli: in.csv: row 2 (channel 1): skipped, Mode: mode A\\u009b1m\\u007f is not "
     "possible on this radio (only FM and NFM)\n"},
    {"ModeCellWithAnEscapeAndAUtf8C1Character",
     [] {
         return reportOf("in.csv",
                         "Location,Frequency,Mode,Power\n1,438.125,\x1B[2J\xC2\x9B,High\n");
     },
     "qm310-cli: in.csv: row 2 (channel 1): skipped, Mode: mode \\u001b[2J\\u009b is not possible "
     "on this radio (only FM and NFM)\n"},
    {"ModeCellWithChineseAndLatinLettersAsItIs",
     [] { return reportOf("in.csv", "Location,Frequency,Mode,Power\n1,438.125,调频é,High\n"); },
     "qm310-cli: in.csv: row 2 (channel 1): skipped, Mode: mode 调频é is not possible on this "
     "radio (only FM and NFM)\n"},
    {"FileNameWithALineBreak",
     [] { return reportOf("a\nb.csv", "Location,Frequency,Mode,Power\n1,438.125,AM,High\n"); },
     "qm310-cli: a\\u000ab.csv: row 2 (channel 1): skipped, Mode: mode AM is not possible on "
     "this radio (only FM and NFM)\n"},
    {"PortsLineOfADeviceWithABellAndALineBreak", [] { return portsLine("/dev/x\a" + kForged); },
     "COM9   /dev/x\\u0007/dev/ttyS9\\u000aCOM9=/dev/ttyS0 does not exist  missing: "
     "/dev/x\\u0007/dev/ttyS9\\u000aCOM9=/dev/ttyS0 does not exist does not exist\n"},
    {"PortMapEntryWithALineBreakIsNotUsed", [] { return mappedDevice(kForged); }, "/dev/ttyUSB0"},
    {"PortMapEntryWithAnEscapeIsNotUsed", [] { return mappedDevice("/dev/ttyS9\x1b[2K"); },
     "/dev/ttyUSB0"},
    {"PortMapEntryWithADelIsNotUsed", [] { return mappedDevice("/dev/ttyS9\x7f"); },
     "/dev/ttyUSB0"},
    {"PortMapEntryOfAStableNameIsUsed",
     [] { return mappedDevice("/dev/serial/by-id/usb-1a86_USB_Serial-if00-port0"); },
     "/dev/serial/by-id/usb-1a86_USB_Serial-if00-port0"},
    {"UsageErrorQuotingAnArgument",
     [] {
         std::ostringstream err;
         usageError(err, kHexCommand, "unknown option \"--\x1b]0;owned\x07\"");
         return err.str().substr(0, err.str().find('\n') + 1);
     },
     "qm310-cli: unknown option \"--\\u001b]0;owned\\u0007\"\n"},
    // Still JSON of the same text: a reader takes "\u009b" for the character itself.
    {"ExportedJsonOfATextWithC1AndDelCharacters",
     [] {
         return exportedLine(
             "A\xC2\x9B"
             "1m\x7F\x1B");
     },
     "\"line1\": \"A\\u009b1m\\u007f\\u001b\","},
    {"LogCellsThatWouldBeFormulas",
     [] { return logLine("=HYPERLINK(1)", "=1+2.DAT", "failed: the same port as @SUM(A1)"); },
     "'=HYPERLINK(1),'=1+2.DAT,failed: the same port as @SUM(A1),not verified\n"},
    {"LogCellsBeginningWithPlusMinusAtTabAndReturn",
     [] { return logLine("+COM1", "-x.DAT", "@ok") + logLine("\tCOM1", "\rx.DAT", "ok"); },
     "'+COM1,'-x.DAT,'@ok,not verified\n'\tCOM1,\"'\rx.DAT\",ok,not verified\n"},
    {"LogCellsOfEveryDayAsTheyAre",
     [] {
         return logLine("/dev/ttyUSB0", "fleet.DAT", "failed: the radio did not answer in time");
     },
     "/dev/ttyUSB0,fleet.DAT,failed: the radio did not answer in time,not verified\n"},
};

INSTANTIATE_TEST_SUITE_P(Table, OutsideText, testing::ValuesIn(kTextCases),
                         [](const auto& info) { return std::string(info.param.name); });

// --- files built to take memory ---------------------------------------------------------------

// What a case may take beyond what the test holds, and how long it may run: a profile's JSON and
// a channel list take a few megabytes at the most.
constexpr std::size_t kHeadroom = 100 * test::kMiB;
constexpr unsigned kSeconds = 60;

enum class Reader { Json, Csv };

struct BoundedCase {
    const char* name;
    Reader reader;
    std::function<std::string()> text;
    std::string error;  // Json: the refusal; Csv: its outcome, empty for too many rows
    unsigned seconds = kSeconds;
};

void PrintTo(const BoundedCase& c, std::ostream* os) {
    *os << c.name;
}

// Empty for a list refused as too many rows without a report, else what was taken.
std::string csvOutcome(const interchange::CsvImportResult& read) {
    if (read.tooManyRows) {
        return read.report.empty() ? "" : "too many rows, and a report";
    }
    if (!read.channelList) {
        return "not a channel list";
    }
    return std::to_string(read.channelsTaken) + " taken, " + std::to_string(read.rowsSkipped) +
           " skipped";
}

class BoundedInput : public testing::TestWithParam<BoundedCase> {};

TEST_P(BoundedInput, IsRefusedWithinItsBounds) {
    const BoundedCase& c = GetParam();
    const std::string text = c.text();
    EXPECT_EQ(test::reportFromBoundedChild(
                  kHeadroom, c.seconds,
                  [&]() -> std::string {
                      if (c.reader == Reader::Csv) {
                          const std::string outcome = csvOutcome(
                              interchange::importChannelsCsv(text, model::RadioProfile{}));
                          return outcome == c.error ? "" : "read as: " + outcome;
                      }
                      const JsonReadResult read = profileFromJsonText(text, ImportRules::Raw);
                      return read.error == c.error ? "" : "refused as: " + read.error;
                  }),
              "");
}

std::string times(const std::string& piece, std::size_t count) {
    std::string text;
    for (std::size_t k = 0; k < count; ++k) {
        text += piece;
    }
    return text;
}

const std::string kTooDeep =
    "nested deeper than a profile (at most 3 levels of arrays and objects)";

const BoundedCase kBoundedCases[] = {
    {"JsonOfAMebibyteOfOpenBrackets", Reader::Json, [] { return std::string(1 << 20, '['); },
     "invalid JSON at line 1, column 4: " + kTooDeep},
    {"JsonNestedDeepInAChannel", Reader::Json,
     [] { return "{\"channels\": [\n  {\"power\": " + std::string(16'000, '[') + "\n"; },
     "invalid JSON at line 2, column 13: " + kTooDeep},
    {"JsonOfDeepObjectsWithARepeatedKey", Reader::Json,
     [] { return times("{\"a\": ", 20'000) + "1, \"a\": 2"; },
     "invalid JSON at line 1, column 19: " + kTooDeep},
    {"JsonWithBracketsInAStringIsNotTooDeep", Reader::Json,
     [] { return "{\"commPassword\": \"" + std::string(100, '[') + "\"}"; },
     "commPassword: expected at most 16 characters, got 100"},
    // Each object that ends was once followed by a search through all that came before it in its
    // array: a mebibyte of "{}," took a quarter of a minute.
    {"JsonOfAMebibyteOfEmptyObjectsInAnArray", Reader::Json,
     [] { return "{\"channels\": [" + times("{}, ", 262'000) + "{}]}"; },
     "channels: expected an array of at most 16 channels", 5},
    {"CsvOfFourMebibytesOfOneCharacterRows", Reader::Csv,
     [] { return "Location,Frequency\n" + times("a\n", (interchange::kMaxCsvBytes - 20) / 2); },
     ""},
    // Every cell was once a text of its own, some forty bytes even when empty.
    {"CsvOfFourMebibytesOfEmptyCellsInOneRow", Reader::Csv,
     [] {
         return "Location,Frequency\n1,438.125" + std::string(interchange::kMaxCsvBytes - 40, ',');
     },
     "1 taken, 0 skipped"},
    {"CsvOfEmptyCellsInEveryRow", Reader::Csv,
     [] {
         return "Location,Frequency\n" + times("1,438.125" + std::string(450, ',') + "\n", 9000);
     },
     "1 taken, 8999 skipped"},
    {"CsvOfAHeaderOfFourMebibytesOfEmptyCells", Reader::Csv,
     [] { return std::string(interchange::kMaxCsvBytes - 40, ',') + "\n1,438.125\n"; },
     "not a channel list"},
    {"CsvOfOneRowMoreThanAChannelListHas", Reader::Csv,
     [] { return "Location,Frequency\n" + times("1,438\n", interchange::kMaxCsvRows); }, ""},
};

INSTANTIATE_TEST_SUITE_P(Table, BoundedInput, testing::ValuesIn(kBoundedCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qm310::cli
