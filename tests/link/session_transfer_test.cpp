// Whole sessions against a fake radio that answers every command: a full read, a full write with
// and without service mode, the password change, and how each of them ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "link/programming_session.h"
#include "link/session_test_support.h"
#include "model/memory_image.h"
#include "support/fake_radio.h"

namespace qm310::testing {
namespace {

using link::SessionDirection;
using link::SessionJob;
using link::SessionOutcome;
using link::SessionStatus;

// What the session reports of a job that ended this way, and nothing else.
std::vector<link::SessionResult> onlyResult(SessionJob job, SessionOutcome outcome) {
    // The vector holds a single element, so comparing it with the observer's results also fails
    // when a job reports twice. The third member is expected to be empty.
    return {link::SessionResult{job, outcome, std::nullopt}};
}

// Joins the three parts into a loop without a real port: what the session sends reaches the fake
// radio through the observer's callback, and the replies wait in the radio until pump() hands them
// over. The observer is declared before the session because the session is built on it, and the
// tests go on changing and reading that same observer while the session runs.
class Transfer : public ::testing::Test {
  protected:
    RecordingObserver observer;
    FakeRadio radio;
    link::ProgrammingSession session{observer};

    Transfer() {
        observer.radio = [this](std::span<const std::uint8_t> c) { radio.receive(c); };
    }

    // Hands the radio's replies to the session one notification at a time, as the event loop does.
    void pump() {
        // A reply handed over can make the session send its next command, which puts another reply
        // in the radio. The condition is therefore checked afresh on each round, and one call
        // carries a session on until the radio has nothing more to say.
        while (radio.hasReply()) {
            session.receive(radio.nextReply());
        }
    }

    // Time passes here only through these calls. Six ticks without an answer are enough to end a
    // job with TimedOut in the tests below.
    void ticks(int n) {
        for (int k = 0; k < n; ++k) {
            session.supervisionTick();
        }
    }

    // Takes radio addresses and leaves out the end address: 0x01C0 to 0x01D0 gives the 16 bytes of
    // the password block. The fake radio's memory is indexed by address directly, whereas a memory
    // image begins at address 0x0010.
    Bytes radioMemory(int from, int to) const {
        return Bytes(radio.memory.begin() + from, radio.memory.begin() + to);
    }

    // After a success nothing more goes out, however long the ticks go on.
    void expectNothingMoreSent() {
        EXPECT_FALSE(session.isRunning());
        EXPECT_FALSE(observer.supervisionTimer);
        const auto sentBefore = observer.sent.size();
        // Twenty ticks are well past the six that end an unanswered job, so a session that still
        // believed it was waiting would send something or time out here.
        ticks(20);
        EXPECT_EQ(observer.sent.size(), sentBefore);
    }
};

// --- read --------------------------------------------------------------------------------------

class FullRead : public Transfer, public ::testing::WithParamInterface<std::size_t> {};

// The parameter sets how the fake radio splits its replies. Whatever the split, the session must
// ask for the same blocks, count the same progress and decode once, after the last block.
TEST_P(FullRead, SixteenBlocksDecodedTogether) {
    radio.behaviour.splitSize = GetParam();
    ASSERT_TRUE(session.startRead());
    EXPECT_EQ(observer.statusTexts, std::vector{SessionStatus::Communicating});
    EXPECT_TRUE(observer.supervisionTimer);
    EXPECT_EQ(session.direction(), SessionDirection::Read);
    pump();

    // Sixteen requests 0x40 apart cover 16 * 64 = 1024 bytes, from 0x0010 up to but not including
    // 0x0410. That is the range the decoded image is compared with.
    EXPECT_EQ(radio.readAddresses,
              (std::vector<int>{0x0010, 0x0050, 0x0090, 0x00D0, 0x0110, 0x0150, 0x0190, 0x01D0,
                                0x0210, 0x0250, 0x0290, 0x02D0, 0x0310, 0x0350, 0x0390, 0x03D0}));
    // An assertion rather than an expectation, because the next line reads element 0 and must not
    // run on an empty vector.
    ASSERT_EQ(observer.decoded.size(), 1u);
    EXPECT_EQ(observer.decoded[0], radioMemory(0x0010, 0x0410));
    EXPECT_TRUE(radio.writeAddresses.empty());

    // The radio's go-ahead and each of the 16 blocks, each once.
    std::vector<int> steps;
    for (const link::SessionProgress& p : observer.progressCalls) {
        EXPECT_EQ(p.total, 17);
        steps.push_back(p.done);
    }
    std::vector<int> expected;
    // The list starts with the report of step 0, so 17 steps make 18 reports. A block counted
    // twice because its reply came in pieces would show up as an extra or repeated number.
    for (int step = 0; step <= 17; ++step) {
        expected.push_back(step);
    }
    EXPECT_EQ(steps, expected);

    EXPECT_EQ(observer.statusTexts.back(), SessionStatus::ReadSucceeded);
    EXPECT_EQ(observer.sent.back(), kEnd);
    EXPECT_EQ(radio.endCount, 1);
    EXPECT_FALSE(observer.supervisionTimer);
    EXPECT_EQ(observer.results, onlyResult(SessionJob::Read, SessionOutcome::Succeeded));
    expectNothingMoreSent();
}

// A read reply is 68 bytes long, 4 of head and 64 of data. The values 1 and 3 fall inside the
// head, 5 lies one byte into the data and 67 is one byte short of the whole reply.
INSTANTIATE_TEST_SUITE_P(Splits, FullRead, ::testing::Values(0, 1, 3, 5, 67));

TEST_F(Transfer, ReadInterruptedByAWrongBlockChangesNothing) {
    // Counted from 0, so it is the eighth request that gets the wrong address. The session neither
    // repeats that request nor goes on to the ninth, which is why eight addresses are recorded. It
    // then waits until the ticks end the job, and the seven good blocks are not decoded.
    radio.behaviour.wrongAddressAtRead = 7;
    ASSERT_TRUE(session.startRead());
    pump();
    EXPECT_EQ(radio.readAddresses.size(), 8u);
    ticks(6);
    EXPECT_TRUE(observer.decoded.empty());
    EXPECT_EQ(observer.sent.back(), kEnd);
    EXPECT_EQ(observer.outcomes, std::vector{SessionOutcome::TimedOut});
}

TEST_F(Transfer, PortUnpluggedDuringReadEndsWithTheErrorAndNoDecode) {
    // A full read needs sixteen read requests alone, so a radio that falls silent after twelve
    // commands leaves the job unfinished when pump() returns.
    radio.behaviour.silentAfterCommands = 12;
    ASSERT_TRUE(session.startRead());
    pump();
    const auto sentBefore = observer.sent.size();
    observer.linkOpen = false;
    session.linkLost();
    EXPECT_TRUE(observer.decoded.empty());
    // Unlike a timeout, a lost link sends no end command.
    EXPECT_EQ(observer.sent.size(), sentBefore);
    EXPECT_EQ(observer.outcomes, std::vector{SessionOutcome::LinkLost});
    // The job is already over, so neither a second loss nor further ticks may report another
    // outcome.
    session.linkLost();
    ticks(6);
    EXPECT_EQ(observer.outcomes.size(), 1u);
}

// --- write -------------------------------------------------------------------------------------

// Every block but the calibration block (0x0180), 0x0190..0x01AF and 0x01C0..0x02FF.
const std::vector<int> kWrittenBlocks{
    0x0010, 0x0020, 0x0030, 0x0040, 0x0050, 0x0060, 0x0070, 0x0080, 0x0090, 0x00A0,
    0x00B0, 0x00C0, 0x00D0, 0x00E0, 0x00F0, 0x0100, 0x0110, 0x0120, 0x0130, 0x0140,
    0x0150, 0x0160, 0x0170, 0x01B0, 0x0300, 0x0310, 0x0320, 0x0330, 0x0340};
// Differs from the list above by the calibration block 0x0180 alone, which makes 30 blocks instead
// of 29. The password block 0x01C0 is in neither list, so a write of either scope leaves the
// radio's password as it is.
const std::vector<int> kWrittenBlocksInServiceMode{
    0x0010, 0x0020, 0x0030, 0x0040, 0x0050, 0x0060, 0x0070, 0x0080, 0x0090, 0x00A0,
    0x00B0, 0x00C0, 0x00D0, 0x00E0, 0x00F0, 0x0100, 0x0110, 0x0120, 0x0130, 0x0140,
    0x0150, 0x0160, 0x0170, 0x0180, 0x01B0, 0x0300, 0x0310, 0x0320, 0x0330, 0x0340};

model::MemoryImage patternImage() {
    model::MemoryImage image(model::kImageSize);
    for (std::size_t k = 0; k < image.size(); ++k) {
        // The page number is mixed in so that equal offsets in different pages differ: k = 0x023
        // gives 0x23, k = 0x123 gives 0x23 ^ 0x55 = 0x76. A block taken from the wrong place in
        // the image therefore does not pass for the right one.
        image[k] = static_cast<std::uint8_t>((k & 0xFF) ^ ((k >> 8) * 0x55));
    }
    return image;
}

// An image as the encoder builds it, from a profile with a password set. The full write must still
// leave the radio's memory at 0x01C0 untouched.
model::MemoryImage profileImage() {
    model::RadioProfile profile;
    profile.commPassword = "PASS";
    return model::EncodeImage(profile);
}

struct WriteCase {
    const char* name;
    bool service;
    model::MemoryImage image;
    std::vector<int> blocks;
    int steps;  // the radio's go-ahead and each block
};

// GoogleTest finds this by the argument's type, so it has to stay in the namespace of WriteCase.
// It keeps failure messages down to the case's name instead of a dump of the struct.
void PrintTo(const WriteCase& c, std::ostream* os) {
    *os << c.name;
}

class FullWrite : public Transfer, public ::testing::WithParamInterface<WriteCase> {};

TEST_P(FullWrite, SendsExactlyTheListedBlocksFromTheImage) {
    const WriteCase& c = GetParam();
    radio.behaviour.splitSize = 1;
    const FakeRadio::Bytes before(radio.memory.begin(), radio.memory.end());
    ASSERT_TRUE(session.startWrite(
        c.image, c.service ? model::WriteScope::Service : model::WriteScope::Normal));
    pump();

    EXPECT_EQ(radio.writeAddresses, c.blocks);
    std::vector<Bytes> expected{kHandshake, kContinue, kAck};
    for (int address : c.blocks) {
        Bytes command{0x57, static_cast<std::uint8_t>(address >> 8),
                      static_cast<std::uint8_t>(address), 0x10};
        // The image starts at radio address 0x0010, so block 0x01B0 comes from offset 0x01A0 and
        // is sent as 57 01 B0 10 followed by the 16 bytes found there.
        const auto from = c.image.begin() + (address - 0x0010);
        command.insert(command.end(), from, from + 16);
        expected.push_back(command);
    }
    expected.push_back(kEnd);
    EXPECT_EQ(observer.sent, expected);

    // What the radio never gets stays as it was.
    for (auto [from, to] :
         {std::pair{0x0190, 0x01B0}, std::pair{0x01C0, 0x0300}, std::pair{0x0350, 0x0410}}) {
        // These ranges lie outside both block lists. 0x0180 is not among them, because service
        // mode does write it; for a normal write, the comparison of the written addresses covers
        // that block.
        EXPECT_TRUE(std::equal(radio.memory.begin() + from, radio.memory.begin() + to,
                               before.begin() + from))
            << std::hex << from;
    }
    EXPECT_EQ(observer.progress(), (link::SessionProgress{c.steps, c.steps}));
    EXPECT_EQ(observer.statusTexts.back(), SessionStatus::WriteSucceeded);
    EXPECT_EQ(session.writeBreakOff(), std::nullopt) << "a complete write has nothing to report";
    EXPECT_TRUE(observer.decoded.empty());
    EXPECT_EQ(observer.results, onlyResult(SessionJob::Write, SessionOutcome::Succeeded));
    EXPECT_EQ(session.direction(), SessionDirection::Write);
    expectNothingMoreSent();
}

// The step counts are the block counts plus one for the go-ahead: 29 + 1 and 30 + 1. A change to
// either block list needs the matching count changed here.
INSTANTIATE_TEST_SUITE_P(
    Images, FullWrite,
    ::testing::Values(WriteCase{"Pattern", false, patternImage(), kWrittenBlocks, 30},
                      WriteCase{"EncodedProfile", false, profileImage(), kWrittenBlocks, 30},
                      WriteCase{"ServiceMode", true, patternImage(), kWrittenBlocksInServiceMode,
                                31}),
    [](const auto& info) { return std::string(info.param.name); });

// --- password change ---------------------------------------------------------------------------

Bytes passwordBlock(std::initializer_list<std::uint8_t> chars) {
    Bytes block(chars);
    // Fills up with 0xFF, the radio's padding: {'9'} becomes 0x39 and fifteen 0xFF bytes, and an
    // empty list becomes a block of padding, which stands for no password.
    block.resize(16, 0xFF);
    return block;
}

struct PasswordCase {
    const char* name;
    Bytes radioPassword;  // the 16 bytes at 0x01C0
    std::string field;    // the old password the user typed
    std::string newPassword;
    Bytes written;  // the 16 bytes the program must write; empty: the old one is refused
};

void PrintTo(const PasswordCase& c, std::ostream* os) {
    *os << c.name;
}

class PasswordChange : public Transfer, public ::testing::WithParamInterface<PasswordCase> {};

TEST_P(PasswordChange, ChecksTheOldPasswordBeforeWritingTheNewOne) {
    const PasswordCase& c = GetParam();
    std::ranges::copy(c.radioPassword, radio.memory.begin() + 0x01C0);
    // Taken after the password has been put into the radio, so that a refused change can be
    // compared with exactly what the radio held at the start.
    const FakeRadio::Bytes before(radio.memory.begin(), radio.memory.end());
    ASSERT_TRUE(session.startPasswordChange(c.field, c.newPassword));
    pump();

    // The old password is checked by the program, not by the radio: it reads the 16 bytes at
    // 0x01C0 and compares them itself. A mismatch is followed directly by the end command; a match
    // is acknowledged first and then the new block is written.
    std::vector<Bytes> expected{kHandshake, kContinue, kAck, {0x52, 0x01, 0xC0, 0x10}};
    if (c.written.empty()) {
        expected.push_back(kEnd);
        EXPECT_EQ(observer.sent, expected);
        EXPECT_EQ(Bytes(radio.memory.begin(), radio.memory.end()), before);
        EXPECT_FALSE(observer.supervisionTimer);
        EXPECT_EQ(observer.results,
                  onlyResult(SessionJob::PasswordChange, SessionOutcome::WrongPassword));
        // A refusal adds no status text of its own; it reaches the front end through the result
        // alone.
        EXPECT_EQ(observer.statusTexts, std::vector{SessionStatus::Communicating});
    } else {
        expected.push_back(kAck);
        expected.push_back(concat({{0x57, 0x01, 0xC0, 0x10}, c.written}));
        expected.push_back(kEnd);
        EXPECT_EQ(observer.sent, expected);
        EXPECT_EQ(radioMemory(0x01C0, 0x01D0), c.written);
        EXPECT_EQ(radio.writeAddresses, std::vector<int>{0x01C0});
        EXPECT_EQ(observer.statusTexts.back(), SessionStatus::PasswordChanged);
        EXPECT_FALSE(observer.supervisionTimer);
        EXPECT_EQ(observer.results,
                  onlyResult(SessionJob::PasswordChange, SessionOutcome::Succeeded));
        expectNothingMoreSent();
    }
    // A password change has no transfer to show the progress of.
    EXPECT_TRUE(observer.progressCalls.empty());
    EXPECT_EQ(session.direction(), SessionDirection::None);
    EXPECT_EQ(radio.endCount, 1);
}

// The cases fix the rules for passwords. Spaces around the new one are dropped while its case is
// kept, and sixteen characters leave no padding. Padding inside the radio's password is skipped
// rather than taken as its end, so A, B, 0xFF, C, D matches "ABCD". The comparison needs the full
// length and the same case, and a radio without a password is refused even when the typed field is
// empty too.
INSTANTIATE_TEST_SUITE_P(
    Passwords, PasswordChange,
    ::testing::Values(
        PasswordCase{"RightOldPassword", passwordBlock({'O', 'L', 'D', '1'}), "OLD1",
                     "  NEW.pass  ", passwordBlock({'N', 'E', 'W', '.', 'p', 'a', 's', 's'})},
        PasswordCase{"PaddingInsideTheRadiosPasswordIsLeftOut",
                     passwordBlock({'A', 'B', 0xFF, 'C', 'D'}), "ABCD", "9", passwordBlock({'9'})},
        PasswordCase{"SixteenCharactersFillTheBlock", passwordBlock({'1'}), "1", "ABCDEFGHIJKLMNOP",
                     text("ABCDEFGHIJKLMNOP")},
        PasswordCase{"WrongOldPassword", passwordBlock({'O', 'L', 'D', '1'}), "OLD2", "NEW", {}},
        PasswordCase{
            "OldPasswordDiffersInCase", passwordBlock({'O', 'L', 'D', '1'}), "old1", "NEW", {}},
        PasswordCase{
            "OldPasswordIsOnlyAPrefix", passwordBlock({'O', 'L', 'D', '1'}), "OLD", "NEW", {}},
        PasswordCase{"EmptyRadioPasswordIsRefused", passwordBlock({}), "", "NEW", {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Transfer, PasswordChangeKeepsTheDirectionOfTheLastRead) {
    ASSERT_TRUE(session.startRead());
    pump();
    std::ranges::copy(passwordBlock({'7'}), radio.memory.begin() + 0x01C0);
    ASSERT_TRUE(session.startPasswordChange("7", "8"));
    pump();
    EXPECT_EQ(observer.outcomes.back(), SessionOutcome::Succeeded);
    EXPECT_EQ(radioMemory(0x01C0, 0x01D0), passwordBlock({'8'}));
    EXPECT_EQ(session.direction(), SessionDirection::Read);
    // Still the one image from the read: the 16 bytes fetched for the password check are not
    // passed on for decoding.
    EXPECT_EQ(observer.decoded.size(), 1u);
}

// A start is accepted while another job is running. The abandoned password change writes nothing
// and reports no outcome, so the single success belongs to the read.
TEST_F(Transfer, ReadStartedDuringAPasswordChangeTakesTheSessionOver) {
    ASSERT_TRUE(session.startPasswordChange("7", "8"));
    session.receive(radio.nextReply());  // the radio's first acknowledgement
    ASSERT_TRUE(session.startRead());
    pump();
    EXPECT_EQ(observer.decoded.size(), 1u);
    EXPECT_TRUE(radio.writeAddresses.empty());
    EXPECT_EQ(observer.outcomes, std::vector{SessionOutcome::Succeeded});
}

// The front end hears of a failure before the end command goes out, so that its message comes
// first, as it always has; a success and a refused password have told the radio by then.
TEST_F(Transfer, TheEndCommandFollowsTheReportOfAFailureOnly) {
    struct Case {
        const char* name;
        std::function<void()> run;
        SessionOutcome outcome;
        bool endBeforeReport;
    };
    const Case cases[] = {
        {"Read",
         [this] {
             session.startRead();
             pump();
         },
         SessionOutcome::Succeeded, true},
        {"WrongPassword",
         [this] {
             session.startPasswordChange("x", "y");
             pump();
         },
         SessionOutcome::WrongPassword, true},
        {"NoAnswer",
         [this] {
             radio.behaviour.silentAfterCommands = 0;
             // With the radio silent from the first command there is nothing to pump, and the
             // ticks alone bring the job to its end.
             session.startRead();
             ticks(6);
         },
         SessionOutcome::TimedOut, false},
        {"Stop",
         [this] {
             radio.behaviour.silentAfterCommands = 0;
             session.startWrite(patternImage(), model::WriteScope::Normal);
             // The stop takes effect within the call, without waiting for a reply or a tick.
             session.requestStop();
         },
         SessionOutcome::Stopped, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both objects are assigned to in place, so the session keeps working with the same
        // observer. The session itself is not renewed and goes from one case to the next. The
        // assignment also clears the callback to the radio, which has to be set again before the
        // case runs.
        observer = RecordingObserver{};
        radio = FakeRadio{};
        observer.radio = [this](std::span<const std::uint8_t> command) { radio.receive(command); };
        c.run();
        ASSERT_EQ(observer.outcomes, std::vector{c.outcome});
        EXPECT_EQ(observer.sent.back(), kEnd);
        // Compares the number of commands sent when the job's end was reported with the number
        // sent in all. If two went out and the second was the end command, a success must have
        // seen 2 and a failure 1.
        EXPECT_EQ(observer.sentAtEnd.front(), observer.sent.size() - (c.endBeforeReport ? 0 : 1));
    }
}

}  // namespace
}  // namespace qm310::testing
