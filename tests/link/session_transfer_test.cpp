// Whole sessions against a fake radio that answers every command: a full read, a full write with
// and without service mode, the password change, and the end of each with its success display.
#include <gtest/gtest.h>

#include <algorithm>

#include "link/programming_session.h"
#include "link/session_test_support.h"
#include "model/memory_image.h"
#include "support/fake_radio.h"

namespace qm310::testing {
namespace {

using i18n::MessageId;
using link::MessageIcon;
using link::SessionDirection;
using link::SessionOutcome;

// Plays whole programming sessions in memory. What the session sends reaches the simulated radio
// through the observer's callback, and pump carries the queued replies back until none is left, so
// a start call followed by pump takes a session as far as the radio answers. Time moves by hand,
// with one helper for the display timer and one for the supervision timer. The tests then compare
// what the observer recorded, what the radio's memory holds and what the session reports. The
// session is constructed from the observer, so the observer has to stay declared before it.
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
        // The queue is checked again after each reply, because receive can make the session send
        // its next command, and the answer lands in the same queue. The loop ends when the session
        // is done or the radio stays silent.
        while (radio.hasReply()) {
            session.receive(radio.nextReply());
        }
    }

    void displayTicks(int n) {
        for (int k = 0; k < n; ++k) {
            session.displayTick();
        }
    }

    // Steps the supervision timer alone, which ends a session whose radio has stopped answering;
    // six ticks are enough for that in the interrupted read below.
    void ticks(int n) {
        for (int k = 0; k < n; ++k) {
            session.supervisionTick();
        }
    }

    // Addresses index the memory directly and the end is excluded, so 0x01C0 to 0x01D0 gives the
    // sixteen password bytes.
    Bytes radioMemory(int from, int to) const {
        return Bytes(radio.memory.begin() + from, radio.memory.begin() + to);
    }

    // After a success the controls stay disabled for exactly ten display ticks.
    void expectSuccessDisplayOfTenTicks() {
        EXPECT_TRUE(session.isShowingSuccess());
        EXPECT_TRUE(observer.displayTimer);
        // Counted from here, because a read arrives with one controls call behind it and a
        // password change with none. Nine ticks must add nothing.
        const auto before = observer.controlsCalls.size();
        displayTicks(9);
        EXPECT_EQ(observer.controlsCalls.size(), before);
        EXPECT_TRUE(observer.displayTimer);
        displayTicks(1);
        EXPECT_EQ(observer.controlsEnabled(), true);
        EXPECT_FALSE(observer.statusVisible);
        EXPECT_FALSE(observer.displayTimer);
        EXPECT_FALSE(session.isShowingSuccess());
        // Both timers run on past the end to show that late ticks make a finished session send
        // nothing more.
        const auto sentBefore = observer.sent.size();
        displayTicks(20);
        ticks(20);
        EXPECT_EQ(observer.sent.size(), sentBefore);
    }
};

// --- read --------------------------------------------------------------------------------------

class FullRead : public Transfer, public ::testing::WithParamInterface<std::size_t> {};

TEST_P(FullRead, SixteenBlocksDecodedTogether) {
    radio.behaviour.splitSize = GetParam();
    ASSERT_TRUE(session.startRead());
    EXPECT_EQ(observer.controlsCalls, std::vector<bool>{false});
    EXPECT_EQ(observer.focusCalls, 1);
    EXPECT_EQ(observer.statusTexts, std::vector{MessageId::CommunicatingStatus});
    EXPECT_TRUE(observer.supervisionTimer && observer.displayTimer);
    EXPECT_EQ(session.direction(), SessionDirection::Read);
    pump();

    // Sixteen requests, 0x40 apart: 0x0010 + 15 * 0x40 = 0x03D0, and that last block ends just
    // before 0x0410. The 1024 bytes must arrive in a single decode call.
    EXPECT_EQ(radio.readAddresses,
              (std::vector<int>{0x0010, 0x0050, 0x0090, 0x00D0, 0x0110, 0x0150, 0x0190, 0x01D0,
                                0x0210, 0x0250, 0x0290, 0x02D0, 0x0310, 0x0350, 0x0390, 0x03D0}));
    ASSERT_EQ(observer.decoded.size(), 1u);
    EXPECT_EQ(observer.decoded[0], radioMemory(0x0010, 0x0410));
    EXPECT_TRUE(radio.writeAddresses.empty());
    EXPECT_EQ(observer.encodeCalls, 0);

    std::vector<int> values;
    for (const ProgressState& p : observer.progressCalls) {
        EXPECT_EQ(p.maximum, 460);
        // Calls that repeat the current value are folded into one, while a step back would still
        // show: 25, 50, 25 stays three entries.
        if (values.empty() || values.back() != p.value) {
            values.push_back(p.value);
        }
    }
    std::vector<int> expected;
    // 0 to 425 in steps of 25 makes eighteen values, so seventeen steps for sixteen blocks. The
    // bar ends short of its maximum of 460 and is hidden there.
    for (int v = 0; v <= 425; v += 25) {
        expected.push_back(v);
    }
    EXPECT_EQ(values, expected);
    EXPECT_EQ(observer.progress(), (ProgressState{false, 460, 425}));

    EXPECT_EQ(observer.statusTexts.back(), MessageId::ReadSuccess);
    EXPECT_TRUE(observer.messages.empty());
    EXPECT_EQ(observer.sent.back(), kEnd);
    EXPECT_EQ(radio.endCount, 1);
    EXPECT_FALSE(observer.supervisionTimer);
    EXPECT_EQ(observer.outcomes, std::vector{SessionOutcome::Succeeded});
    // Success by itself leaves the controls disabled; the display ticks that follow hand them
    // back.
    EXPECT_EQ(observer.controlsEnabled(), false);
    expectSuccessDisplayOfTenTicks();
}

// A read reply has 68 bytes, four of header and 64 of data. Sizes 1 and 3 are shorter than the
// header, 5 reaches one byte into the data, and 67 is one byte short of the whole reply.
INSTANTIATE_TEST_SUITE_P(Splits, FullRead, ::testing::Values(0, 1, 3, 5, 67));

TEST_F(Transfer, ReadInterruptedByAWrongBlockChangesNothing) {
    radio.behaviour.wrongAddressAtRead = 7;
    ASSERT_TRUE(session.startRead());
    pump();
    // The eighth request is the one for 0x01D0, and no further request follows the wrong block.
    EXPECT_EQ(radio.readAddresses.size(), 8u);
    // The wrong block does not end the session at once: it waits, and the supervision ticks close
    // it as timed out. Blocks already received are dropped rather than decoded in part.
    ticks(6);
    EXPECT_TRUE(observer.decoded.empty());
    EXPECT_EQ(observer.messages,
              (std::vector{std::pair{MessageId::CommunicationError, MessageIcon::Critical}}));
    EXPECT_EQ(observer.sent.back(), kEnd);
    EXPECT_EQ(observer.controlsEnabled(), true);
    EXPECT_EQ(observer.progress().visible, false);
    EXPECT_EQ(observer.outcomes, std::vector{SessionOutcome::TimedOut});
}

TEST_F(Transfer, PortUnpluggedDuringReadEndsWithTheErrorAndNoDecode) {
    // Twelve commands are fewer than the sixteen requests of a full read, so the radio falls
    // silent before the image is complete.
    radio.behaviour.silentAfterCommands = 12;
    ASSERT_TRUE(session.startRead());
    pump();
    const auto sentBefore = observer.sent.size();
    // The link is marked closed before the session is told, and from then on nothing may be sent,
    // not even the end byte that follows a timeout.
    observer.linkOpen = false;
    session.linkLost();
    EXPECT_TRUE(observer.decoded.empty());
    EXPECT_EQ(observer.messages.size(), 1u);
    EXPECT_EQ(observer.sent.size(), sentBefore);
    EXPECT_EQ(observer.controlsEnabled(), true);
    EXPECT_EQ(observer.outcomes, std::vector{SessionOutcome::LinkLost});
    // A second report of the loss and further ticks must not bring up the error message again.
    session.linkLost();
    ticks(6);
    EXPECT_EQ(observer.messages.size(), 1u);
}

// --- write -------------------------------------------------------------------------------------

// Every block but the calibration block (0x0180), 0x0190..0x01AF and 0x01C0..0x02FF.
const std::vector<int> kWrittenBlocks{
    0x0010, 0x0020, 0x0030, 0x0040, 0x0050, 0x0060, 0x0070, 0x0080, 0x0090, 0x00A0,
    0x00B0, 0x00C0, 0x00D0, 0x00E0, 0x00F0, 0x0100, 0x0110, 0x0120, 0x0130, 0x0140,
    0x0150, 0x0160, 0x0170, 0x01B0, 0x0300, 0x0310, 0x0320, 0x0330, 0x0340};
// Thirty blocks instead of twenty-nine: service mode adds 0x0180, sent in its place by address and
// not at the end.
const std::vector<int> kWrittenBlocksInServiceMode{
    0x0010, 0x0020, 0x0030, 0x0040, 0x0050, 0x0060, 0x0070, 0x0080, 0x0090, 0x00A0,
    0x00B0, 0x00C0, 0x00D0, 0x00E0, 0x00F0, 0x0100, 0x0110, 0x0120, 0x0130, 0x0140,
    0x0150, 0x0160, 0x0170, 0x0180, 0x01B0, 0x0300, 0x0310, 0x0320, 0x0330, 0x0340};

model::MemoryImage patternImage() {
    model::MemoryImage image(model::kImageSize);
    for (std::size_t k = 0; k < image.size(); ++k) {
        // The page number changes the pattern, so a block taken from the wrong 256-byte page shows
        // up: offset 0x0023 holds 0x23, while 0x0123 holds 0x23 ^ 0x55 = 0x76.
        image[k] = static_cast<std::uint8_t>((k & 0xFF) ^ ((k >> 8) * 0x55));
    }
    return image;
}

model::MemoryImage profileImage() {
    model::RadioProfile profile;
    // The profile carries a password, yet a normal write must leave 0x01C0 alone, where the
    // password change writes.
    profile.commPassword = "PASS";
    return model::EncodeImage(profile);
}

struct WriteCase {
    const char* name;
    bool service;
    model::MemoryImage image;
    std::vector<int> blocks;
    int finalProgress;
};

// GoogleTest finds this overload by the argument's namespace and prints the case name in its
// reports instead of the image bytes.
void PrintTo(const WriteCase& c, std::ostream* os) {
    *os << c.name;
}

class FullWrite : public Transfer, public ::testing::WithParamInterface<WriteCase> {};

TEST_P(FullWrite, SendsExactlyTheListedBlocksFromTheImage) {
    const WriteCase& c = GetParam();
    observer.service = c.service;
    observer.image = c.image;
    radio.behaviour.splitSize = 1;
    // Copied before the session starts, as the reference for the ranges that must stay untouched.
    const FakeRadio::Bytes before(radio.memory.begin(), radio.memory.end());
    ASSERT_TRUE(session.startWrite());
    pump();

    EXPECT_EQ(radio.writeAddresses, c.blocks);
    std::vector<Bytes> expected{kHandshake, kContinue, kAck};
    for (int address : c.blocks) {
        Bytes command{0x57, static_cast<std::uint8_t>(address >> 8),
                      static_cast<std::uint8_t>(address), 0x10};
        // The image starts at radio address 0x0010, so block 0x0180 comes from offsets 0x0170 up
        // to, but not including, 0x0180.
        const auto from = c.image.begin() + (address - 0x0010);
        command.insert(command.end(), from, from + 16);
        expected.push_back(command);
    }
    expected.push_back(kEnd);
    EXPECT_EQ(observer.sent, expected);
    // The image is encoded once per write, so all blocks come from the same state of the settings.
    EXPECT_EQ(observer.encodeCalls, 1);

    // What the radio never gets stays as it was.
    for (auto [from, to] :
         {std::pair{0x0190, 0x01B0}, std::pair{0x01C0, 0x0300}, std::pair{0x0350, 0x0410}}) {
        // The calibration block is not among these ranges because the service case does write it;
        // without service mode, the comparison of sent commands above already rules it out.
        EXPECT_TRUE(std::equal(radio.memory.begin() + from, radio.memory.begin() + to,
                               before.begin() + from))
            << std::hex << from;
    }
    EXPECT_EQ(observer.progress(), (ProgressState{false, 460, c.finalProgress}));
    EXPECT_EQ(observer.statusTexts.back(), MessageId::WriteSuccess);
    EXPECT_EQ(session.writeBreakOff(), std::nullopt) << "a complete write has nothing to report";
    EXPECT_TRUE(observer.decoded.empty());
    EXPECT_TRUE(observer.messages.empty());
    EXPECT_EQ(session.direction(), SessionDirection::Write);
    expectSuccessDisplayOfTenTicks();
}

// The extra block of service mode moves the final progress from 300 to 310, ten for one block.
INSTANTIATE_TEST_SUITE_P(
    Images, FullWrite,
    ::testing::Values(WriteCase{"Pattern", false, patternImage(), kWrittenBlocks, 300},
                      WriteCase{"EncodedProfile", false, profileImage(), kWrittenBlocks, 300},
                      WriteCase{"ServiceMode", true, patternImage(), kWrittenBlocksInServiceMode,
                                310}),
    [](const auto& info) { return std::string(info.param.name); });

// --- password change ---------------------------------------------------------------------------

Bytes passwordBlock(std::initializer_list<std::uint8_t> chars) {
    Bytes block(chars);
    // Fills up with 0xFF: {'7'} becomes 0x37 and fifteen 0xFF bytes, and an empty list becomes a
    // block of padding alone.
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
    observer.passwordFieldText = c.field;
    observer.commPasswordText = c.newPassword;
    // Taken after the old password is in place, so a refused change can be compared with the whole
    // memory as the session found it.
    const FakeRadio::Bytes before(radio.memory.begin(), radio.memory.end());
    ASSERT_TRUE(session.startPasswordChange());
    pump();

    // The old password is fetched with a length byte of 0x10, sixteen bytes, where the full read
    // asks for 0x40.
    std::vector<Bytes> expected{kHandshake, kContinue, kAck, {0x52, 0x01, 0xC0, 0x10}};
    if (c.written.empty()) {
        expected.push_back(kEnd);
        EXPECT_EQ(observer.sent, expected);
        EXPECT_EQ(Bytes(radio.memory.begin(), radio.memory.end()), before);
        EXPECT_EQ(observer.messages,
                  (std::vector{std::pair{MessageId::PasswordIncorrect, MessageIcon::None}}));
        EXPECT_FALSE(observer.statusVisible);
        EXPECT_FALSE(observer.supervisionTimer || observer.displayTimer);
        // A refusal enables the controls right away, as no success display follows that could do
        // it.
        EXPECT_EQ(observer.controlsCalls, std::vector<bool>{true});
        EXPECT_EQ(observer.outcomes, std::vector{SessionOutcome::WrongPassword});
        EXPECT_FALSE(session.isShowingSuccess());
    } else {
        // The block just read is acknowledged before the new password is written.
        expected.push_back(kAck);
        expected.push_back(concat({{0x57, 0x01, 0xC0, 0x10}, c.written}));
        expected.push_back(kEnd);
        EXPECT_EQ(observer.sent, expected);
        EXPECT_EQ(radioMemory(0x01C0, 0x01D0), c.written);
        EXPECT_EQ(radio.writeAddresses, std::vector<int>{0x01C0});
        EXPECT_TRUE(observer.messages.empty());
        EXPECT_EQ(observer.statusTexts.back(), MessageId::PasswordChanged);
        EXPECT_FALSE(observer.supervisionTimer);
        EXPECT_EQ(observer.outcomes, std::vector{SessionOutcome::Succeeded});
        EXPECT_TRUE(observer.controlsCalls.empty());
        expectSuccessDisplayOfTenTicks();
    }
    // A password change runs beside the main window and never shows the transfer's progress.
    EXPECT_EQ(observer.focusCalls, 0);
    EXPECT_TRUE(observer.progressCalls.empty());
    EXPECT_EQ(observer.encodeCalls, 0);
    // A fresh session has no direction yet, and a password change does not set one.
    EXPECT_EQ(session.direction(), SessionDirection::None);
    EXPECT_EQ(radio.endCount, 1);
}

// Outer blanks of the new password are cut, so "  NEW.pass  " is written as eight characters. The
// old password must match in full and in case, with 0xFF bytes in the radio's copy skipped. A
// radio block of padding alone is refused even though the typed field is empty too.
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
    // Lets the success display of the read run out, so the password change starts from an idle
    // session.
    displayTicks(10);
    std::ranges::copy(passwordBlock({'7'}), radio.memory.begin() + 0x01C0);
    observer.passwordFieldText = "7";
    observer.commPasswordText = "8";
    ASSERT_TRUE(session.startPasswordChange());
    pump();
    EXPECT_EQ(observer.outcomes.back(), SessionOutcome::Succeeded);
    EXPECT_EQ(radioMemory(0x01C0, 0x01D0), passwordBlock({'8'}));
    EXPECT_EQ(session.direction(), SessionDirection::Read);
    // The count stays at the one from the read: the password block is compared, not decoded.
    EXPECT_EQ(observer.decoded.size(), 1u);
}

// The toolbar stays usable during a password change, so a read may start while its success
// text still blinks; that leftover display must not hand the controls back mid-read.
TEST_F(Transfer, ReadStartedDuringThePasswordSuccessDisplayKeepsItsControls) {
    std::ranges::copy(passwordBlock({'7'}), radio.memory.begin() + 0x01C0);
    observer.passwordFieldText = "7";
    observer.commPasswordText = "8";
    ASSERT_TRUE(session.startPasswordChange());
    pump();
    ASSERT_TRUE(session.isShowingSuccess());
    displayTicks(5);
    ASSERT_TRUE(session.startRead());
    // Five ticks of the old display plus these eight make thirteen, past the ten at which it would
    // have enabled the controls. The read must therefore start its own count.
    displayTicks(8);
    EXPECT_EQ(observer.controlsEnabled(), false);
    EXPECT_TRUE(observer.displayTimer);
    pump();
    EXPECT_EQ(observer.decoded.size(), 1u);
    expectSuccessDisplayOfTenTicks();
}

TEST_F(Transfer, ReadStartedDuringAPasswordChangeTakesTheSessionOver) {
    observer.passwordFieldText = "7";
    ASSERT_TRUE(session.startPasswordChange());
    session.receive(radio.nextReply());  // the radio's first acknowledgement
    ASSERT_TRUE(session.startRead());
    pump();
    EXPECT_EQ(observer.decoded.size(), 1u);
    EXPECT_TRUE(radio.writeAddresses.empty());
    // The abandoned password change reports no outcome of its own; the single entry belongs to the
    // read.
    EXPECT_EQ(observer.outcomes, std::vector{SessionOutcome::Succeeded});
}

TEST_F(Transfer, StatusBlinksWhileTheSessionRuns) {
    ASSERT_TRUE(session.startWrite());
    std::vector<bool> shown;
    // No reply is pumped and no supervision tick given, so the session just waits while the text
    // alternates, shown on the first tick.
    for (int k = 0; k < 4; ++k) {
        session.displayTick();
        shown.push_back(observer.statusVisible);
    }
    EXPECT_EQ(shown, (std::vector<bool>{true, false, true, false}));
    displayTicks(30);  // no success yet, so the display never ends the session
    EXPECT_EQ(observer.controlsEnabled(), false);
    EXPECT_TRUE(session.isRunning());
}

}  // namespace
}  // namespace qm310::testing
