// Step-by-step exchanges with a scripted radio: what the radio sends (split, late, wrong or not
// at all) and what the program must answer, show and enable in return.
#include <gtest/gtest.h>

#include <string>

#include "link/programming_session.h"
#include "link/session_test_support.h"

namespace qm310::testing {
namespace {

using i18n::MessageId;
using link::MessageIcon;
using link::SessionOutcome;

// Which of the session's three start calls a script begins with.
enum class Start { Read, Write, Password };

// One line of a script, either something that happens to the session or a check of what it has
// done. The kind decides which of the other fields SessionScenario::run looks at.
struct Step {
    // Radio, Break, Ticks, DisplayTicks, LoseLink, Leaving, Stop and Abandon act on the session or
    // its observer. The others check and leave the session as it is.
    enum class Kind {
        Radio,         // the radio's bytes arrive as one notification
        Break,         // the line reports a break
        Ticks,         // supervision ticks
        DisplayTicks,  // display ticks
        LoseLink,      // the port disappears
        Sent,          // exactly these commands went out since the last check
        Message,       // exactly this one message was shown so far
        NoMessage,
        Progress,   // the progress bar's last state
        Controls,   // the last enable of the toolbar and menu
        Ended,      // the session ended this way
        Running,    // the session still runs
        NoDecode,   // the profile was not touched
        Leaving,    // part of the last command is (or no longer is) still in the port's output
        Stop,       // a stop is asked for
        Abandon,    // the session is abandoned
        BreakOff,   // what the session tells of a write that did not complete
        Discarded,  // the port's input was discarded once, before the first command
        Outcome,    // the session has ended this way (the success display may still run)
    };
    Kind kind;
    // Each field after the kind has a default, so the helpers below name just the ones their kind
    // uses.
    Bytes bytes{};
    int count = 0;
    std::vector<Bytes> commands{};
    MessageId message{};
    MessageIcon icon{};
    ProgressState progress{};
    bool flag = false;
    SessionOutcome outcome{};
    std::optional<link::WriteBreakOff> breakOff{};
};

Step radio(Bytes b) {
    return {.kind = Step::Kind::Radio, .bytes = std::move(b)};
}
Step lineBreak() {
    return {.kind = Step::Kind::Break};
}
Step ticks(int n) {
    return {.kind = Step::Kind::Ticks, .count = n};
}
Step displayTicks(int n) {
    return {.kind = Step::Kind::DisplayTicks, .count = n};
}
Step loseLink() {
    return {.kind = Step::Kind::LoseLink};
}
// An empty list is a check of its own: sent({}) demands that nothing went out since the last sent
// step.
Step sent(std::vector<Bytes> c) {
    return {.kind = Step::Kind::Sent, .commands = std::move(c)};
}
Step message(MessageId m, MessageIcon i) {
    return {.kind = Step::Kind::Message, .message = m, .icon = i};
}
Step noMessage() {
    return {.kind = Step::Kind::NoMessage};
}
// 460 is the full length of the bar in each script. The value grows with the commands: 25 after
// the first read request, 50 after the second, and 20 after two written blocks.
Step progress(bool visible, int value) {
    return {.kind = Step::Kind::Progress, .progress = {visible, 460, value}};
}
Step controls(bool enabled) {
    return {.kind = Step::Kind::Controls, .flag = enabled};
}
Step ended(SessionOutcome o) {
    return {.kind = Step::Kind::Ended, .outcome = o};
}
Step running() {
    return {.kind = Step::Kind::Running};
}
Step noDecode() {
    return {.kind = Step::Kind::NoDecode};
}
// Sets a flag in the observer and tells the session nothing. It matters when the next
// acknowledgement arrives: while the flag is set, that acknowledgement cannot be the answer to the
// block still going out.
Step leaving(bool stillLeaving) {
    return {.kind = Step::Kind::Leaving, .flag = stillLeaving};
}
Step stop() {
    return {.kind = Step::Kind::Stop};
}
Step abandon() {
    return {.kind = Step::Kind::Abandon};
}
// An empty value means that there is nothing to tell, because no block was sent.
Step breakOff(std::optional<link::WriteBreakOff> b) {
    return {.kind = Step::Kind::BreakOff, .breakOff = b};
}
Step discarded() {
    return {.kind = Step::Kind::Discarded};
}
// Weaker than ended: it does not ask that the timers are off and the status is hidden, which need
// not hold yet after a success.
Step outcome(SessionOutcome o) {
    return {.kind = Step::Kind::Outcome, .outcome = o};
}

// The lone acknowledgements that the handshake answers, each with a continue.
std::vector<Step> answeredLoneAcknowledgements(int count) {
    // For a count of 5 this is the handshake and then five pairs of acknowledgement and continue.
    // The sixth acknowledgement is left to the script, as that is the one that ends the session.
    std::vector<Step> steps{sent({kHandshake})};
    for (int k = 0; k < count; ++k) {
        steps.push_back(radio(kAck));
        steps.push_back(sent({kContinue}));
    }
    return steps;
}

// The steps of a session that ends at once on request: the end command, no message, the
// controls back.
std::vector<Step> stoppedAtOnce() {
    // The end command is checked first, so a command sent between the stop and the end makes this
    // step fail.
    return {sent({kEnd}), noMessage(), controls(true), ended(SessionOutcome::Stopped), noDecode()};
}

// A write that has sent its first blocks, each acknowledged: n commands after the opening
// acknowledgement.
std::vector<Step> blocksAcknowledged(int n) {
    // The first acknowledgement answers the program's own one from identified(), and each later
    // one answers the block before it. The last block is therefore still unanswered on return:
    // after blocksAcknowledged(2), 0x0010 and 0x0020 have been sent and just 0x0010 is
    // acknowledged, which shows as {1, 2, 29} in a break-off.
    std::vector<Step> steps;
    for (int k = 0; k < n; ++k) {
        steps.push_back(radio(kAck));
        steps.push_back(sent({writeBlock(0x0010 + 0x10 * k)}));
    }
    return steps;
}

// The radio's password block, holding "1234".
Bytes passwordReply() {
    // A 4-byte header, 4 digits and 12 bytes of FF make up the 20 that a password block must have.
    // The digits have to equal the passwordFieldText set in FollowsTheRadio.
    Bytes reply = concat({{0x57, 0x01, 0xC0, 0x10}, text("1234")});
    reply.resize(20, 0xFF);
    return reply;
}
Bytes newPasswordBlock() {
    // The command that stores the new password has the same form as the radio's reply. Its digits
    // come from commPasswordText.
    Bytes block = concat({{0x57, 0x01, 0xC0, 0x10}, text("5678")});
    block.resize(20, 0xFF);
    return block;
}

// The steps of a time-out: the message, the controls back, the end command, nothing else.
std::vector<Step> timesOutAfterSixTicks() {
    // Five ticks without an answer change nothing and the sixth ends the session. The checks after
    // the fifth pin the limit from below, so ending one tick early fails as well.
    return {
        ticks(5),     noMessage(),    sent({}),
        running(),    ticks(1),       message(MessageId::CommunicationError, MessageIcon::Critical),
        sent({kEnd}), controls(true), ended(SessionOutcome::TimedOut),
        noDecode()};
}

// Handshake up to the program's acknowledgement of the identification.
std::vector<Step> identified() {
    // The same opening serves the read, the write and the password change. It stops before the
    // radio's next acknowledgement, which is what starts the data phase.
    return {sent({kHandshake}), radio(kAck), sent({kContinue}), radio(kIdentification),
            sent({kAck})};
}

// The parts are lists of steps so that the shared openings and endings can stand next to steps
// written out in place. The name becomes part of the test's name, so it must be unique and made of
// letters, digits or underscores.
struct Scenario {
    std::string name;
    Start start;
    std::vector<std::vector<Step>> parts;
};

// Google Test finds this by its name and prints the scenario's name in its messages in place of a
// dump of its bytes.
void PrintTo(const Scenario& s, std::ostream* os) {
    *os << s.name;
}

// Joins the parts in order. The step number in a failure message counts in this joined list, with
// the steps that the helpers added.
std::vector<Step> flatten(const std::vector<std::vector<Step>>& parts) {
    std::vector<Step> steps;
    for (const auto& p : parts) {
        steps.insert(steps.end(), p.begin(), p.end());
    }
    return steps;
}

// Eight bytes like a proper identification and one digit off, so it is the model text that fails
// and not the length.
const Bytes kWrongModel = text("GT416V10");

// Built before main runs, in the order of definition, so kWrongModel has to stay above it. The
// steps take effect strictly in sequence, and a check sees the state left by the steps before it.
// Many scripts end in timesOutAfterSixTicks, because a wrong reply brings no message of its own:
// it is simply not taken, and the silence that follows ends the session.
const std::vector<Scenario> kScenarios{
    {"IdentificationSplitThreeAndFive",
     Start::Read,
     {{sent({kHandshake}), radio(kAck), sent({kContinue}), radio(slice(kIdentification, 0, 3)),
       sent({}), radio(slice(kIdentification, 3, 8)), sent({kAck}), progress(true, 0), running()}}},
    {"EveryLoneAcknowledgementOfTheHandshakeGetsAContinue",
     Start::Write,
     {{sent({kHandshake}), radio(kAck), sent({kContinue}), radio(kAck), sent({kContinue}),
       radio(kIdentification), sent({kAck}), progress(true, 0)}}},
    {"IdentificationWithoutModelTextTimesOut",
     Start::Read,
     {{sent({kHandshake}), radio(kAck), sent({kContinue}), radio(kWrongModel), sent({})},
      timesOutAfterSixTicks()}},
    {"NineByteIdentificationTimesOut",
     Start::Read,
     {{sent({kHandshake}), radio(kAck), sent({kContinue}), radio(concat({kIdentification, {0x00}})),
       sent({})},
      timesOutAfterSixTicks()}},
    {"IdentificationFollowedBySurplusByteTimesOut",
     Start::Write,
     {{sent({kHandshake}), radio(kAck), sent({kContinue}), radio(slice(kIdentification, 0, 7)),
       sent({}), radio({kIdentification[7], 0x06}), sent({})},
      timesOutAfterSixTicks()}},
    {"NoAnswerAtAllTimesOut", Start::Read, {{sent({kHandshake})}, timesOutAfterSixTicks()}},
    {"GarbageBeforeTheAcknowledgementTimesOut",
     Start::Read,
     {{sent({kHandshake}), radio({0x00, 0x06}), sent({})}, timesOutAfterSixTicks()}},
    {"ReadReplyNamingAnotherBlockTimesOut",
     Start::Read,
     {identified(),
      {radio(kAck), sent({readRequest(0x0010)}), radio(readReply(0x0050)), sent({})},
      timesOutAfterSixTicks()}},
    {"ReadReplyLengthByteIsNotExamined",
     Start::Read,
     {identified(),
      {radio(kAck), sent({readRequest(0x0010)}), radio(readReply(0x0010, 0x10)), sent({kAck}),
       radio(kAck), sent({readRequest(0x0050)}), progress(true, 50)}}},
    {"ReadReplySplitOverThreeNotifications",
     Start::Read,
     {identified(),
      {radio(kAck), sent({readRequest(0x0010)}), radio(slice(readReply(0x0010), 0, 1)), sent({}),
       radio(slice(readReply(0x0010), 1, 40)), sent({}), radio(slice(readReply(0x0010), 40, 68)),
       sent({kAck})}}},
    {"ShortReadReplyWaitsAndTimesOut",
     Start::Read,
     {identified(),
      {radio(kAck), sent({readRequest(0x0010)}), radio(slice(readReply(0x0010), 0, 67)), sent({})},
      timesOutAfterSixTicks()}},
    {"SameBlockTwiceIsNotTakenTwice",
     Start::Read,
     {identified(),
      {radio(kAck), sent({readRequest(0x0010)}), radio(readReply(0x0010)), sent({kAck}),
       radio(readReply(0x0010)), sent({})},
      timesOutAfterSixTicks()}},
    {"AcknowledgementInsteadOfReadDataIsNotTaken",
     Start::Read,
     {identified(),
      {radio(kAck), sent({readRequest(0x0010)}), radio(kAck), sent({})},
      timesOutAfterSixTicks()}},
    {"WriteWithoutAcknowledgementTimesOutAndHidesProgress",
     Start::Write,
     {identified(), {progress(true, 0)}, timesOutAfterSixTicks(), {progress(false, 0)}}},
    {"EachCommandRestartsTheTickCount",
     Start::Read,
     {{sent({kHandshake}), ticks(5), radio(kAck), sent({kContinue}), ticks(5), noMessage(),
       running(), radio(kIdentification), sent({kAck}), ticks(5), noMessage(), radio(kAck),
       sent({readRequest(0x0010)}), ticks(5), noMessage(), radio(readReply(0x0010)), sent({kAck})},
      timesOutAfterSixTicks()}},
    {"BreakDropsTheFirstByteOfTheNextNotification",
     Start::Read,
     {{sent({kHandshake}), radio(kAck), sent({kContinue}), lineBreak(), sent({}),
       radio(concat({{0x00}, kIdentification})), sent({kAck})}}},
    {"BreakDropsAnAcknowledgementAndIsThenForgotten",
     Start::Read,
     {{sent({kHandshake}), lineBreak(), radio(kAck), sent({}), radio(kAck), sent({kContinue})}}},
    {"BreakDropsAByteAlreadyHeld",
     Start::Read,
     {{sent({kHandshake}), radio(kAck), sent({kContinue}), radio(slice(kIdentification, 0, 3)),
       lineBreak(), radio(slice(kIdentification, 3, 8)), sent({})},
      timesOutAfterSixTicks()}},
    {"BytesAfterTheEndCommandAreIgnored",
     Start::Read,
     {{sent({kHandshake})},
      timesOutAfterSixTicks(),
      {radio(kAck), radio(kIdentification), radio(kAck), ticks(12), displayTicks(12), sent({}),
       message(MessageId::CommunicationError, MessageIcon::Critical)}}},
    {"LinkLostMidSessionEndsLikeATimeOut",
     Start::Read,
     {identified(),
      {radio(kAck), sent({readRequest(0x0010)}), loseLink(),
       message(MessageId::CommunicationError, MessageIcon::Critical), sent({}), controls(true),
       progress(false, 25), ended(SessionOutcome::LinkLost), noDecode(), ticks(12),
       radio(readReply(0x0010)), sent({})}}},
    {"LinkLostDuringPasswordChange",
     Start::Password,
     {{sent({kHandshake}), radio(kAck), sent({kContinue}), loseLink(),
       message(MessageId::CommunicationError, MessageIcon::Critical), sent({}), controls(true),
       ended(SessionOutcome::LinkLost)}}},
    // A peer that acknowledges every continue never gets to the identification.
    {"AcknowledgementLoopEndsAfterFiveAnsweredOnes",
     Start::Read,
     {{discarded()},
      answeredLoneAcknowledgements(5),
      {running(), noMessage(), radio(kAck),
       message(MessageId::CommunicationError, MessageIcon::Critical), sent({kEnd}), controls(true),
       ended(SessionOutcome::TimedOut), radio(kAck), sent({})}}},
    {"AcknowledgementLoopOfAPasswordChangeEndsToo",
     Start::Password,
     {answeredLoneAcknowledgements(5),
      {radio(kAck), message(MessageId::CommunicationError, MessageIcon::Critical), sent({kEnd}),
       ended(SessionOutcome::TimedOut)}}},
    // However slowly the loop goes, the handshake has twenty ticks in all.
    {"SlowAcknowledgementLoopEndsAfterTwentyTicks",
     Start::Write,
     {{sent({kHandshake}), ticks(5), radio(kAck), sent({kContinue}), ticks(5), radio(kAck),
       sent({kContinue}), ticks(5), radio(kAck), sent({kContinue}), ticks(4), running(),
       noMessage(), ticks(1), message(MessageId::CommunicationError, MessageIcon::Critical),
       sent({kEnd}), controls(true), ended(SessionOutcome::TimedOut), breakOff(std::nullopt)}}},
    {"HandshakeTicksStopCountingInTheDataPhase",
     Start::Read,
     {{sent({kHandshake}), ticks(5), radio(kAck), sent({kContinue}), ticks(5),
       radio(kIdentification), sent({kAck}), ticks(5), radio(kAck), sent({readRequest(0x0010)}),
       ticks(5), radio(readReply(0x0010)), sent({kAck}), ticks(5), noMessage(), running()}}},
    // The radio acknowledges block 0x0010 a second time while 0x0020 is still going out, and
    // drops 0x0020, being busy: the second acknowledgement is not taken for 0x0020's.
    {"AcknowledgementWhileTheBlockLeavesIsDiscarded",
     Start::Write,
     {identified(),
      blocksAcknowledged(2),
      {leaving(true), radio(kAck), sent({}), progress(true, 20), leaving(false)},
      timesOutAfterSixTicks(),
      {breakOff(link::WriteBreakOff{1, 2, 29})}}},
    {"AcknowledgementOnceTheBlockHasLeftIsTaken",
     Start::Write,
     {identified(),
      blocksAcknowledged(1),
      {leaving(true), radio(kAck), sent({}), leaving(false), radio(kAck),
       sent({writeBlock(0x0020)})}}},
    {"WriteTimingOutAfterTwelveBlocksSaysHowFarItGot",
     Start::Write,
     {identified(),
      blocksAcknowledged(13),
      timesOutAfterSixTicks(),
      {breakOff(link::WriteBreakOff{12, 13, 29})}}},
    {"HangUpAfterThreeBlocksSaysHowFarTheWriteGot",
     Start::Write,
     {identified(),
      blocksAcknowledged(3),
      {loseLink(), message(MessageId::CommunicationError, MessageIcon::Critical), sent({}),
       ended(SessionOutcome::LinkLost), breakOff(link::WriteBreakOff{2, 3, 29})}}},
    {"WriteThatSentNoBlockHasNothingToReport",
     Start::Write,
     {identified(), timesOutAfterSixTicks(), {breakOff(std::nullopt)}}},
    // A stop lets the block on the line finish, then ends with the end command.
    {"StopDuringAWriteWaitsForTheBlockOnTheLine",
     Start::Write,
     {identified(),
      blocksAcknowledged(4),
      {stop(), sent({}), running(), ticks(5), running(), radio(kAck)},
      stoppedAtOnce(),
      {breakOff(link::WriteBreakOff{4, 4, 29})}}},
    {"StopDuringAWriteWhoseBlockGetsNoAnswerTimesOut",
     Start::Write,
     {identified(),
      blocksAcknowledged(4),
      {stop()},
      timesOutAfterSixTicks(),
      {breakOff(link::WriteBreakOff{3, 4, 29})}}},
    {"StopBeforeTheFirstBlockEndsAtOnce",
     Start::Write,
     {identified(), {stop()}, stoppedAtOnce(), {breakOff(std::nullopt)}}},
    {"StopDuringTheHandshakeEndsAtOnce",
     Start::Write,
     {{sent({kHandshake}), radio(kAck), sent({kContinue}), stop()}, stoppedAtOnce()}},
    {"StopDuringAReadEndsAtOnce",
     Start::Read,
     {identified(),
      {radio(kAck), sent({readRequest(0x0010)}), stop()},
      stoppedAtOnce(),
      {radio(readReply(0x0010)), sent({})}}},
    {"AbandonDuringAWriteEndsAtOnce",
     Start::Write,
     {identified(),
      blocksAcknowledged(2),
      {abandon()},
      stoppedAtOnce(),
      {breakOff(link::WriteBreakOff{1, 2, 29}), radio(kAck), sent({})}}},
    {"StopWhileTheNewPasswordLeavesWaitsForItsAcknowledgement",
     Start::Password,
     {identified(),
      {radio(kAck), sent({{0x52, 0x01, 0xC0, 0x10}}), radio(passwordReply()), sent({kAck}),
       radio(kAck), sent({newPasswordBlock()}), stop(), leaving(true), radio(kAck), sent({}),
       running(), leaving(false), radio(kAck), sent({kEnd}), outcome(SessionOutcome::Succeeded)}}},
    {"StopBeforeThePasswordIsCheckedEndsAtOnce",
     Start::Password,
     {identified(), {radio(kAck), sent({{0x52, 0x01, 0xC0, 0x10}}), stop()}, stoppedAtOnce()}},
    {"PasswordBlockRequestedAfterTheRadiosAcknowledgement",
     Start::Password,
     {identified(),
      {radio(kAck), sent({{0x52, 0x01, 0xC0, 0x10}}), radio(readReply(0x01C0)), sent({})},
      timesOutAfterSixTicks()}},
};

// Plays one scenario against a session whose surroundings are all played by the recording
// observer. No port and no real timer take part, so the ticks come exactly when a script asks for
// them.
class SessionScenario : public ::testing::TestWithParam<Scenario> {
  protected:
    // Declared before the session, which refers to it from its construction on, and so also
    // destroyed after it.
    RecordingObserver observer;
    link::ProgrammingSession session{observer};

    // A failed ASSERT leaves just this function, and the steps after it still run. The first
    // failure reported is therefore the one to look at, as later ones may follow from it.
    void run(const Step& step) {
        switch (step.kind) {
            case Step::Kind::Radio:
                // One call per step, so a reply split over three notifications needs three radio
                // steps.
                session.receive(step.bytes);
                break;
            case Step::Kind::Break:
                // A break costs one byte: one already held, or else the first of the next
                // notification. With 3 bytes of the identification held, a break and then the
                // other 5 leave 7, which is no identification.
                session.receiveBreak();
                break;
            case Step::Kind::Ticks:
                // Two limits are counted with these ticks. Six without a new command end the
                // session, and so do twenty over the whole handshake: in the slow loop 5 + 5 + 5 +
                // 4 = 19 ticks leave it running and the next one ends it, although that is just
                // the fifth since the last command.
                for (int k = 0; k < step.count; ++k) {
                    session.supervisionTick();
                }
                break;
            case Step::Kind::DisplayTicks:
                for (int k = 0; k < step.count; ++k) {
                    session.displayTick();
                }
                break;
            case Step::Kind::LoseLink:
                // The port is marked closed before the session hears of the loss, as it would be
                // in use. The scripts expect no end command after this, as there is no line left
                // to send it on.
                observer.linkOpen = false;
                session.linkLost();
                break;
            case Step::Kind::Sent:
                // Takes the recorded commands away, so each is compared once. Commands sent after
                // a script's last sent step are not looked at.
                EXPECT_EQ(observer.takeSent(), step.commands);
                break;
            case Step::Kind::Message:
                // Messages are not taken away like the commands. The count covers the whole
                // session, so repeating this step late in a script shows that no second message
                // came.
                ASSERT_EQ(observer.messages.size(), 1u);
                EXPECT_EQ(observer.messages[0].first, step.message);
                EXPECT_EQ(observer.messages[0].second, step.icon);
                break;
            case Step::Kind::NoMessage:
                EXPECT_TRUE(observer.messages.empty());
                break;
            case Step::Kind::Progress:
                EXPECT_EQ(observer.progress(), step.progress);
                break;
            case Step::Kind::Controls:
                // Looks at the latest call, so it shows the state the toolbar and menu were left
                // in and not how often they were switched.
                EXPECT_EQ(observer.controlsEnabled(), step.flag);
                break;
            case Step::Kind::Ended:
                // An ended session has reported one outcome, exactly once, and has nothing left
                // running: both timers are stopped and the status display is hidden.
                EXPECT_FALSE(session.isRunning());
                EXPECT_EQ(observer.outcomes, std::vector<SessionOutcome>{step.outcome});
                EXPECT_FALSE(observer.supervisionTimer);
                EXPECT_FALSE(observer.displayTimer);
                EXPECT_FALSE(observer.statusVisible);
                break;
            case Step::Kind::Running:
                EXPECT_TRUE(session.isRunning());
                // Checked along with isRunning, so an outcome reported too early is found even if
                // the session goes on.
                EXPECT_TRUE(observer.outcomes.empty());
                break;
            case Step::Kind::NoDecode:
                // Holds for the failed and stopped sessions: data read in part must not reach the
                // profile.
                EXPECT_TRUE(observer.decoded.empty());
                break;
            case Step::Kind::Leaving:
                // Clearing the flag does not bring back an acknowledgement that arrived while it
                // was set. The radio has to send another, or the session times out.
                observer.outputLeaving = step.flag;
                break;
            case Step::Kind::Stop:
                // With a block on the line the session goes on until the answer comes: after four
                // blocks the break-off is {4, 4, 29} if the last is acknowledged and {3, 4, 29} if
                // it is not. With no block or new password on its way, the end command goes out at
                // once.
                session.requestStop();
                break;
            case Step::Kind::Abandon:
                // Unlike a stop, this does not wait for the block on the line. After two blocks
                // the break-off is {1, 2, 29}, with the second one unanswered.
                session.abandon();
                break;
            case Step::Kind::BreakOff:
                // The numbers are the blocks acknowledged, the blocks sent and the blocks of a
                // whole write. Thirteen sent and then silence give {12, 13, 29}.
                EXPECT_EQ(session.writeBreakOff(), step.breakOff);
                break;
            case Step::Kind::Discarded:
                EXPECT_EQ(observer.inputDiscards, std::vector<std::size_t>{0});
                break;
            case Step::Kind::Outcome:
                EXPECT_FALSE(session.isRunning());
                EXPECT_EQ(observer.outcomes, std::vector<SessionOutcome>{step.outcome});
                break;
        }
    }
};

TEST_P(SessionScenario, FollowsTheRadio) {
    const Scenario& scenario = GetParam();
    // Must match the digits in passwordReply() and newPasswordBlock(). Both are set for each
    // scenario, though just the password scripts need them.
    observer.passwordFieldText = "1234";
    observer.commPasswordText = "5678";
    const bool started = scenario.start == Start::Read    ? session.startRead()
                         : scenario.start == Start::Write ? session.startWrite()
                                                          : session.startPasswordChange();
    // The scripts make sense only for a session that has started, so a refused start ends the test
    // here.
    ASSERT_TRUE(started);
    const std::vector<Step> steps = flatten(scenario.parts);
    for (std::size_t k = 0; k < steps.size(); ++k) {
        // Adds the position in the joined list to a failure, since the helpers' steps have no line
        // of their own in the table.
        SCOPED_TRACE("step " + std::to_string(k));
        run(steps[k]);
    }
}

INSTANTIATE_TEST_SUITE_P(Radio, SessionScenario, ::testing::ValuesIn(kScenarios),
                         [](const auto& info) { return info.param.name; });

// A closed port is reported and nothing else happens, for every kind of start.
TEST(SessionStart, ClosedLinkShowsThePortMessageOnly) {
    for (Start start : {Start::Read, Start::Write, Start::Password}) {
        RecordingObserver observer;
        // Set before the session starts, because the start call is what looks at the port.
        observer.linkOpen = false;
        link::ProgrammingSession session{observer};
        const bool started = start == Start::Read    ? session.startRead()
                             : start == Start::Write ? session.startWrite()
                                                     : session.startPasswordChange();
        EXPECT_FALSE(started);
        EXPECT_FALSE(session.isRunning());
        ASSERT_EQ(observer.messages.size(), 1u);
        // A port that was never open has its own message with the information icon, apart from the
        // critical CommunicationError of a link lost on the way.
        EXPECT_EQ(observer.messages[0].first, MessageId::PortNotOpen);
        EXPECT_EQ(observer.messages[0].second, MessageIcon::Information);
        EXPECT_TRUE(observer.sent.empty());
        // The controls were not switched off, so there is nothing that would have to switch them
        // on again.
        EXPECT_TRUE(observer.controlsCalls.empty());
        EXPECT_TRUE(observer.statusTexts.empty());
        EXPECT_FALSE(observer.supervisionTimer || observer.displayTimer);
        EXPECT_EQ(session.direction(), link::SessionDirection::None);
        // A tick that arrives although no session started must not send anything, such as the end
        // command of a time-out.
        session.supervisionTick();
        EXPECT_TRUE(observer.sent.empty());
    }
}

// Only a write and a password change can leave the radio half-written; a read changes nothing.
TEST(SessionStart, AWriteAndAPasswordChangeChangeTheRadioAndAReadDoesNot) {
    for (Start start : {Start::Read, Start::Write, Start::Password}) {
        RecordingObserver observer;
        link::ProgrammingSession session{observer};
        EXPECT_FALSE(session.isChangingRadio());
        ASSERT_TRUE(start == Start::Read    ? session.startRead()
                    : start == Start::Write ? session.startWrite()
                                            : session.startPasswordChange());
        // True from the start call on, while the handshake is still going and nothing has been
        // written yet. A caller that asks before closing the program is thus told early rather
        // than late.
        EXPECT_EQ(session.isChangingRadio(), start != Start::Read);
        session.abandon();
        EXPECT_FALSE(session.isChangingRadio());
        // The commands are not taken away in this test, so the last one recorded is the one that
        // abandon sent. A read gets the end command too.
        EXPECT_EQ(observer.sent.back(), kEnd);
    }
}

}  // namespace
}  // namespace qm310::testing
