// What a write into several radios prints and records: the exit code of the whole from each
// radio's, the record's CSV lines, and the lines on the terminal.
#include <gtest/gtest.h>

#include <sstream>

#include "cli/command.h"
#include "cli/fleet_log.h"
#include "cli/progress_board.h"
#include "cli/write_job.h"

namespace qm310::cli {
namespace {

TEST(FleetExitCode, SuccessOnlyWhenEveryRadioSucceeded) {
    struct Case {
        std::vector<int> radios;
        int code;
    };
    const Case cases[] = {
        {{0}, 0},       {{0, 0, 0}, 0},
        {{0, 4, 0}, 4},                  // every write and check ran, one check found differences
        {{4, 4}, 4},    {{0, 1, 0}, 1},  // a radio that did not answer
        {{0, 3}, 1},                     // a port that did not open
        {{4, 1}, 1},                     // a failure outweighs a difference
        {{3, 3}, 1},    {{0, 5, 1}, 5},  // a radio left with a mix of settings outweighs everything
        {{4, 5}, 5},    {{5}, 5},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fleetExitCode(c.radios), c.code) << ::testing::PrintToString(c.radios);
    }
}

TEST(FleetLog, OneCsvLinePerRadioWithQuotedFieldsWhereNeeded) {
    const auto time = std::chrono::system_clock::now();
    const std::string iso = isoLocalTime(time);
    EXPECT_EQ(iso.size(), 25u) << iso;  // 2026-12-19T14:03:22+01:00
    EXPECT_EQ(iso[10], 'T');
    EXPECT_EQ(iso[22], ':');
    EXPECT_EQ(csvLine({time, "COM1", "fleet.DAT", "ok", "verified"}),
              iso + ",COM1,fleet.DAT,ok,verified\n");
    EXPECT_EQ(csvLine({time, "/dev/ttyUSB0", "my, \"best\".DAT", "failed: a, b", "not verified"}),
              iso + ",/dev/ttyUSB0,\"my, \"\"best\"\".DAT\",\"failed: a, b\",not verified\n");
}

TEST(ProgressBoard, PlainLinesWhenStandardErrorIsNoTerminal) {
    std::ostringstream err;
    {
        ProgressBoard board(err, false, {"COM1", "COM2"});
        board.setStage(0, "writing");
        board.row(1).showProgress(460, 230, std::nullopt);  // nothing to redraw
        board.row(1).showMessage(i18n::MessageId::CommunicationError);
        board.setStage(0, "writing");  // unchanged: no line
        board.setStage(0, "done");
    }
    EXPECT_EQ(err.str(),
              "qm310-cli: COM1: writing\n"
              "qm310-cli: COM2: " +
                  std::string(englishText(i18n::MessageId::CommunicationError)) +
                  "\n"
                  "qm310-cli: COM1: done\n");
}

TEST(ProgressBoard, OnATerminalTheRowsAreRedrawnInPlaceBelowTheMessages) {
    std::ostringstream err;
    ProgressBoard board(err, true, {"COM1", "/dev/pts/12"});
    board.setStage(0, "writing");
    const std::string first = err.str();
    EXPECT_EQ(first,
              "\x1b[2KCOM1         writing   \n"
              "\x1b[2K/dev/pts/12            \n");
    err.str("");
    board.row(1).showProgress(460, 230, std::nullopt);
    // Up two lines, then both rows again.
    EXPECT_EQ(err.str(),
              "\r\x1b[2A\x1b[2KCOM1         writing   \n"
              "\x1b[2K/dev/pts/12            [###############---------------] 50%\n");
    err.str("");
    board.print("qm310-cli: COM1: a message");
    // The rows are cleared, the message takes their place and the rows follow it.
    EXPECT_EQ(err.str().rfind("\r\x1b[2A\x1b[Jqm310-cli: COM1: a message\n\x1b[2KCOM1", 0), 0u)
        << err.str();
    err.str("");
    board.erase();
    EXPECT_EQ(err.str(), "\r\x1b[2A\x1b[J");
    err.str("");
    board.erase();
    EXPECT_EQ(err.str(), "");
}

}  // namespace
}  // namespace qm310::cli
