// The simulator's command line: the faults by name and the options around them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sim/radio_fault.h"
#include "sim/sim_options.h"

namespace qm310::sim {
namespace {

// The round trip holds only for the spelling that faultName() prints, such as garbage with its
// count or an address as 0x and four upper-case digits. Other accepted spellings are therefore
// checked after the loop.
TEST(FaultNames, EveryNameParsesAndPrintsBack) {
    // The fields are kind, count and address in that order, so an address needs the 0 before it to
    // land in the third place. 0x040F is accepted here and 0x0410 refused in the next test, which
    // marks the border.
    const std::vector<std::pair<std::string, Fault>> cases = {
        {"no-answer", {FaultKind::NoAnswer}},
        {"bad-id", {FaultKind::BadId}},
        {"long-id", {FaultKind::LongId}},
        {"wrong-block", {FaultKind::WrongBlock}},
        {"split", {FaultKind::Split}},
        {"garbage:0", {FaultKind::Garbage, 0}},
        {"garbage:5", {FaultKind::Garbage, 5}},
        {"silent-after:0", {FaultKind::SilentAfter, 0}},
        {"silent-after:16", {FaultKind::SilentAfter, 16}},
        {"corrupt-write:0x012F", {FaultKind::CorruptWrite, 0, 0x012F}},
        {"corrupt-write:0x0000", {FaultKind::CorruptWrite, 0, 0}},
        {"corrupt-write:0x040F", {FaultKind::CorruptWrite, 0, 0x040F}},
        {"ack-loop", {FaultKind::AckLoop}},
        {"double-ack:5", {FaultKind::DoubleAck, 5}},
    };
    for (const auto& [text, fault] : cases) {
        SCOPED_TRACE(text);
        const FaultParseResult parsed = parseFault(text);
        // ASSERT leaves the test here, because the lines below read the optional, which must not
        // be empty.
        ASSERT_TRUE(parsed.fault) << parsed.error;
        EXPECT_EQ(*parsed.fault, fault);
        EXPECT_EQ(faultName(fault), text);
        // The help is searched for the bare name: "silent-after:16" is cut to "silent-after",
        // while "split" has no colon, so find() gives npos and substr() keeps it whole.
        EXPECT_NE(faultHelp().find(text.substr(0, text.find(':'))), std::string::npos);
    }
    // Garbage may leave its count out and then gets 0, unlike silent-after and double-ack.
    EXPECT_EQ(parseFault("garbage").fault, (Fault{FaultKind::Garbage, 0}));
    // Addresses may be decimal too: 303 is 256 + 32 + 15, which is 0x012F.
    EXPECT_EQ(parseFault("corrupt-write:303").fault, (Fault{FaultKind::CorruptWrite, 0, 0x012F}));
    EXPECT_EQ(parseFault("corrupt-write:0X12f").fault, (Fault{FaultKind::CorruptWrite, 0, 0x012F}));
}

// Each reason is only searched for within the message, so the wording around it may change without
// breaking a row.
TEST(FaultNames, BadTextsAreRefusedWithAReason) {
    // Names are case-sensitive. A missing count and an empty one after the colon get different
    // reasons, while corrupt-write gives the same reason for each bad address.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", "unknown fault"},
        {"noanswer", "unknown fault"},
        {"Split", "unknown fault"},
        {"silent-after", "needs a block count"},
        {"silent-after:", "whole number"},
        {"silent-after:-1", "whole number"},
        {"silent-after:3x", "whole number"},
        {"silent-after:3.", "whole number"},
        {"silent-after:99999999999", "whole number"},
        {"garbage:two", "whole number"},
        {"split:2", "takes no block count"},
        {"no-answer:0", "takes no block count"},
        {"corrupt-write", "needs a radio address"},
        {"corrupt-write:", "needs a radio address"},
        {"corrupt-write:0x0410", "needs a radio address"},
        {"corrupt-write:0x", "needs a radio address"},
        {"corrupt-write:12g", "needs a radio address"},
        {"corrupt-write:-1", "needs a radio address"},
        {"corrupt-write:30.3", "needs a radio address"},
        {"corrupt-write:0x-1", "needs a radio address"},
        {"ack-loop:3", "takes no block count"},
        {"double-ack", "needs a block count"},
    };
    for (const auto& [text, reason] : cases) {
        SCOPED_TRACE(text);
        const FaultParseResult parsed = parseFault(text);
        EXPECT_FALSE(parsed.fault);
        EXPECT_NE(parsed.error.find(reason), std::string::npos) << parsed.error;
    }
}

TEST(SimCommandLine, DefaultsAreAHealthyRadioAt9600Baud) {
    const SimOptionsResult parsed = parseSimOptions({});
    ASSERT_TRUE(parsed.options);
    EXPECT_EQ(parsed.options->baud, 9600);
    // A value-initialized Fault stands for a radio that misbehaves in no way.
    EXPECT_EQ(parsed.options->fault, Fault{});
    EXPECT_FALSE(parsed.options->imageFile);
    EXPECT_FALSE(parsed.options->saveFile);
    EXPECT_FALSE(parsed.options->once);
}

TEST(SimCommandLine, TakesEveryOptionInBothSpellings) {
    // Values come both as the next argument and after "=", mixed in one list, so an option that
    // takes too many or too few arguments upsets those behind it.
    const SimOptionsResult parsed = parseSimOptions(
        {"--image", "in.DAT", "--save=out.DAT", "--baud", "0", "--fault=silent-after:3", "--once",
         "--watch-stdin", "--verbose", "--transcript", "line.txt"});
    ASSERT_TRUE(parsed.options) << parsed.error;
    EXPECT_EQ(parsed.options->imageFile, "in.DAT");
    EXPECT_EQ(parsed.options->saveFile, "out.DAT");
    EXPECT_EQ(parsed.options->transcriptFile, "line.txt");
    EXPECT_EQ(parsed.options->baud, 0);
    EXPECT_EQ(parsed.options->fault, (Fault{FaultKind::SilentAfter, 3}));
    EXPECT_TRUE(parsed.options->once);
    EXPECT_TRUE(parsed.options->watchStdin);
    EXPECT_TRUE(parsed.options->verbose);
    // Help is a flag in a successful result, not an error.
    EXPECT_TRUE(parseSimOptions({"--help"}).options->help);
}

TEST(SimCommandLine, RefusesWhatItCannotDo) {
    // 4000001 is a whole number and still refused, so the rate has an upper limit. A second
    // --fault is refused even though both names are good, and a bare file name does not stand in
    // for --image.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--baud"}, "needs a value"},
        {{"--baud", "fast"}, "whole number"},
        {{"--baud", "-9600"}, "whole number"},
        {{"--baud", "4000001"}, "whole number"},
        {{"--baud", "9600."}, "whole number"},
        {{"--fault", "split", "--fault", "bad-id"}, "one --fault"},
        {{"--fault", "sometimes"}, "unknown fault"},
        {{"--once=yes"}, "takes no value"},
        {{"--port", "x"}, "unknown option"},
        {{"image.DAT"}, "unknown option"},
    };
    for (const auto& [args, reason] : cases) {
        // The trace takes the first argument, so no row may have an empty list.
        SCOPED_TRACE(args.front());
        const SimOptionsResult parsed = parseSimOptions(args);
        EXPECT_FALSE(parsed.options);
        EXPECT_NE(parsed.error.find(reason), std::string::npos) << parsed.error;
    }
}

TEST(SimCommandLine, HelpListsEveryFaultAndOption) {
    const std::string usage = simUsage();
    // The brackets in "garbage[:N]" mark a count that may be left out; "silent-after:N" has none
    // because its count is required.
    for (const char* word :
         {"no-answer", "bad-id", "long-id", "wrong-block", "split", "garbage[:N]", "silent-after:N",
          "--image", "--save", "--baud", "--fault", "--transcript", "--once", "--watch-stdin",
          "--verbose", "SIGTERM"}) {
        EXPECT_NE(usage.find(word), std::string::npos) << word;
    }
}

}  // namespace
}  // namespace qm310::sim
