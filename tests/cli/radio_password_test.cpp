// password between the real qm310-cli and qm310-sim: the radio's password block changes only
// after the radio confirmed the old password, the entry is checked as the password dialog checks
// it, and on a terminal nothing typed is echoed.
#include <gtest/gtest.h>

#include "cli/profile_generator.h"
#include "cli/radio_cli_support.h"

namespace qm310::cli::test {
namespace {

constexpr std::uint16_t kPasswordBlock = 0x01C0;
constexpr const char* kChanged = "Communications password is changed successfully!\n";

// Works on its own copy of the memory, so the caller can keep the original to compare with. Only
// the 16 bytes of the password block differ in the result.
model::MemoryImage withPassword(model::MemoryImage memory, const std::string& password) {
    const Bytes block = passwordBlock(password);
    std::copy(block.begin(), block.end(), memory.begin() + (kPasswordBlock - model::ImageAddress));
    return memory;
}

// A radio memory whose password is password.
model::MemoryImage memoryWithPassword(const std::string& password) {
    return withPassword(ProfileGenerator(23).image(), password);
}

// The second input has Windows line ends and none after its last line, so the end of the input
// must close a line too. Each input gets a new simulator, because a successful run changes the
// password.
TEST(RadioPassword, TheRightOldPasswordChangesTheRadiosPasswordBlockOnly) {
    const model::MemoryImage memory = memoryWithPassword("Old.42");
    // Lines as a Windows editor writes them work too.
    for (const char* input : {"Old.42\nNew9\nNew9\n", "Old.42\r\nNew9\r\nNew9"}) {
        SimulatedRadioProgram radio(memory);
        const CliRun run = runCli({"password", "--port", radio.device()}, {input, {}});
        EXPECT_EQ(run.code, 0) << run.err;
        EXPECT_EQ(run.out, kChanged);
        EXPECT_EQ(run.err, "");
        // The whole memory is compared, so a write outside the password block would show as well.
        EXPECT_EQ(radio.stopAndSave(), withPassword(memory, "New9"));
        const std::string log = radio.log();
        EXPECT_NE(log.find("qm310-sim: read 0x01C0 16\n"), std::string::npos) << log;
        EXPECT_NE(log.find("qm310-sim: write 0x01C0 16\n"), std::string::npos) << log;
    }
}

struct RefusalCase {
    const char* name;
    const char* radioPassword;
    const char* input;
};

class RefusedOldPassword : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(RefusedOldPassword, LeavesTheRadioAsItWas) {
    const model::MemoryImage memory = memoryWithPassword(GetParam().radioPassword);
    SimulatedRadioProgram radio(memory);

    const CliRun run = runCli({"password", "--port", radio.device()}, {GetParam().input, {}});
    EXPECT_EQ(run.code, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "qm310-cli: Password is not correct\n");
    // Waiting for the closed line makes sure that the end command is in the log before it is
    // searched below.
    EXPECT_EQ(radio.stopOnceTheLineClosed(), memory);
    const std::string log = radio.log();
    EXPECT_EQ(log.find("write 0x"), std::string::npos) << log;
    EXPECT_NE(log.find("qm310-sim: end"), std::string::npos) << log;
}

// In each case the new password and its confirmation are valid and equal, so only the old password
// can be the reason for the refusal. The radio without a password has a block of sixteen 0xFF.
INSTANTIATE_TEST_SUITE_P(Cases, RefusedOldPassword,
                         ::testing::Values(RefusalCase{"Wrong", "1234", "1235\nabcd\nabcd\n"},
                                           // Differs from the radio's in case only.
                                           RefusalCase{"WrongCase", "Abc", "abc\nabcd\nabcd\n"},
                                           // A radio without a password takes no new one.
                                           RefusalCase{"RadioHasNone", "", "1234\nabcd\nabcd\n"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct EntryCase {
    const char* name;
    const char* input;
    const char* message;
};

class PasswordEntryCheck : public ::testing::TestWithParam<EntryCase> {};

// Exit code 2 stands for an entry refused by the program itself; a password the radio's memory
// does not confirm gives 1, as in the test above.
TEST_P(PasswordEntryCheck, IsRefusedWithExitCode2BeforeTheRadioIsAsked) {
    SimulatedRadioProgram radio(memoryWithPassword("1234"));

    const CliRun run = runCli({"password", "--port", radio.device()}, {GetParam().input, {}});
    EXPECT_EQ(run.code, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, std::string("qm310-cli: ") + GetParam().message + "\n");
    // Called only to end the simulator, so that its log is complete; the saved memory is not
    // looked at. Without a handshake in the log, no exchange with the radio has begun.
    radio.stopAndSave();
    EXPECT_EQ(radio.log().find("handshake"), std::string::npos);
}

constexpr const char* kEmpty = "Password can not be empty, please re-enter!";
constexpr const char* kMismatch = "Confirm password is incorrect, please rewrite!";
constexpr const char* kBadCharacters =
    "a password has at most 16 characters, each a digit 0-9, a letter A-Z or a-z, or a period";

// Seventeen characters are one more than allowed, and both entries are equal, so only the length
// is at fault. The space stands in the new password and the number sign in the old one, so both
// entries are seen to be checked. Input that ends before the confirmation counts as a mismatch,
// and no input at all as an empty password.
INSTANTIATE_TEST_SUITE_P(
    Entries, PasswordEntryCheck,
    ::testing::Values(EntryCase{"OldEmpty", "\nabcd\nabcd\n", kEmpty},
                      EntryCase{"NewEmpty", "1234\n\n\n", kEmpty}, EntryCase{"NoInput", "", kEmpty},
                      EntryCase{"ConfirmationDiffersInOneCharacter", "1234\nabcd\nabcD\n",
                                kMismatch},
                      EntryCase{"ConfirmationMissing", "1234\nabcd\n", kMismatch},
                      EntryCase{"SeventeenCharacters",
                                "1234\n12345678901234567\n12345678901234567\n", kBadCharacters},
                      EntryCase{"Space", "1234\nab cd\nab cd\n", kBadCharacters},
                      EntryCase{"NumberSign", "12#4\nabcd\nabcd\n", kBadCharacters}),
    [](const auto& info) { return std::string(info.param.name); });

// Each answer is typed only after its prompt has appeared. Typed earlier, it could reach the
// terminal while echo is still on and show up on the screen.
TEST(RadioPassword, OnATerminalThePasswordsAreAskedForWithoutEcho) {
    const model::MemoryImage memory = memoryWithPassword("Secret1");
    SimulatedRadioProgram radio(memory);

    TerminalCli cli({"password", "--port", radio.device()});
    ASSERT_TRUE(cli.waitFor("Old Password: "));
    cli.type("Secret1\n");
    ASSERT_TRUE(cli.waitFor("New Password: "));
    cli.type("Fresh.2\n");
    ASSERT_TRUE(cli.waitFor("Confirm Password: "));
    cli.type("Fresh.2\n");
    const CliRun run = cli.finish();

    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.out, kChanged);
    // On a terminal run.err is the whole screen, echoed characters included, so a password that
    // was echoed in one piece would be found here.
    EXPECT_EQ(run.err.find("Secret1"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("Fresh.2"), std::string::npos) << run.err;
    EXPECT_EQ(radio.stopAndSave(), withPassword(memory, "Fresh.2"));
}

}  // namespace
}  // namespace qm310::cli::test
