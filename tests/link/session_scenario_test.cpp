// Step-by-step exchanges with a scripted radio: what the radio sends (split, late, wrong or not
// at all) and what the program must answer and report in return.
#include <gtest/gtest.h>

#include <string>

#include "link/programming_session.h"
#include "link/session_test_support.h"

namespace qm310::testing {
namespace {

using link::SessionOutcome;

// Runs ProgrammingSession against a scripted radio, without a port or a clock. A scenario is a
// list of Steps: some feed the session bytes, breaks, ticks or stops, others check what it sent or
// reported. Small functions build the steps, flatten joins a scenario's parts in order, and
// SessionScenario::run carries out one step on the session and its RecordingObserver. Both last
// for the whole scenario, so a step depends on those before it; a check of sent commands covers
// what went out since the previous such check. Two separate tests cover starts on a closed link
// and which starts change the radio.
enum class Start { Read, Write, Password };

// A write sends the test image (0xFF throughout); a password change expects "1234" in the radio
// and writes "5678".
bool start(link::ProgrammingSession& session, Start kind) {
    switch (kind) {
        case Start::Read:
            return session.startRead();
        case Start::Write:
            return session.startWrite(model::MemoryImage(model::kImageSize, 0xFF),
                                      model::WriteScope::Normal);
        // Leaves the switch for the return below, so that the function ends in a return on every
        // path.
        case Start::Password:
            break;
    }
    return session.startPasswordChange("1234", "5678");
}

// One entry of a script. Radio, Break, Ticks, LoseLink, Leaving, Stop and Abandon act on the
// session or its surroundings; the other kinds check and change nothing in the session.
struct Step {
    enum class Kind {
        Radio,      // the radio's bytes arrive as one notification
        Break,      // the line reports a break
        Ticks,      // supervision ticks
        LoseLink,   // the port disappears
        Sent,       // exactly these commands went out since the last check
        Progress,   // the last progress reported
        Ended,      // the session ended this way, and this end is the only one reported
        Running,    // the session still runs
        NoDecode,   // the profile was not touched
        Leaving,    // part of the last command is (or no longer is) still in the port's output
        Stop,       // a stop is asked for
        Abandon,    // the session is abandoned
        BreakOff,   // what the session tells of a write that did not complete
        Discarded,  // the port's input was discarded once, before the first command
        Outcome,    // the session has ended this way
    };
    Kind kind;
    // The defaults let a builder name just the fields its kind uses. Designated initialisers must
    // follow the order of declaration, so moving a field here can break the builders below.
    Bytes bytes{};
    int count = 0;
    std::vector<Bytes> commands{};
    link::SessionProgress progress{};
    bool flag = false;
    SessionOutcome outcome{};
    // Empty means that the session has no broken-off write to tell of, for instance because no
    // block was sent.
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
Step loseLink() {
    return {.kind = Step::Kind::LoseLink};
}
// An empty list is a check too: nothing may have gone out since the last one.
Step sent(std::vector<Bytes> c) {
    return {.kind = Step::Kind::Sent, .commands = std::move(c)};
}
Step progress(int done, int total) {
    return {.kind = Step::Kind::Progress, .progress = {done, total}};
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
Step leaving(bool stillLeaving) {
    return {.kind = Step::Kind::Leaving, .flag = stillLeaving};
}
Step stop() {
    return {.kind = Step::Kind::Stop};
}
Step abandon() {
    return {.kind = Step::Kind::Abandon};
}
// The numbers are the blocks acknowledged, the blocks sent and the blocks in all: {12, 13, 29} is
// a write whose thirteenth block got no answer.
Step breakOff(std::optional<link::WriteBreakOff> b) {
    return {.kind = Step::Kind::BreakOff, .breakOff = b};
}
Step discarded() {
    return {.kind = Step::Kind::Discarded};
}
Step outcome(SessionOutcome o) {
    return {.kind = Step::Kind::Outcome, .outcome = o};
}

// The lone acknowledgements that the handshake answers, each with a continue.
std::vector<Step> answeredLoneAcknowledgements(int count) {
    // Begins with the check for the handshake command, so in a scenario it has to come before
    // anything else that takes the sent commands.
    std::vector<Step> steps{sent({kHandshake})};
    for (int k = 0; k < count; ++k) {
        steps.push_back(radio(kAck));
        steps.push_back(sent({kContinue}));
    }
    return steps;
}

// The steps of a session that ends at once on request: the end command and the stop reported.
std::vector<Step> stoppedAtOnce() {
    return {sent({kEnd}), ended(SessionOutcome::Stopped), noDecode()};
}

// A write that has sent its first blocks, each acknowledged: n commands after the opening
// acknowledgement.
std::vector<Step> blocksAcknowledged(int n) {
    std::vector<Step> steps;
    for (int k = 0; k < n; ++k) {
        // The first acknowledgement answers the identification exchange, not a block, so the last
        // block sent is still unanswered. With n = 3 the blocks 0x0010, 0x0020 and 0x0030 go out
        // and two of them are acknowledged.
        steps.push_back(radio(kAck));
        steps.push_back(sent({writeBlock(0x0010 + 0x10 * k)}));
    }
    return steps;
}

// The radio's password block, holding "1234".
Bytes passwordReply() {
    Bytes reply = concat({{0x57, 0x01, 0xC0, 0x10}, text("1234")});
    // Four header bytes (0x57, the address 0x01C0 and the length 0x10) and 16 bytes of data make
    // 20; resize fills the 12 bytes after the password with FF.
    reply.resize(20, 0xFF);
    return reply;
}
Bytes newPasswordBlock() {
    // A written block has the same layout as the reply to a read request: the same header, then
    // the new password padded with FF.
    Bytes block = concat({{0x57, 0x01, 0xC0, 0x10}, text("5678")});
    block.resize(20, 0xFF);
    return block;
}

// The steps of a time-out: the end reported, the end command, nothing else.
std::vector<Step> timesOutAfterSixTicks() {
    // The count starts at the last command sent, so no tick may have passed since then when a
    // scenario uses these steps. The fifth tick must leave the session running and silent, and the
    // sixth ends it.
    return {ticks(5),     sent({}),  running(), ticks(1), ended(SessionOutcome::TimedOut),
            sent({kEnd}), noDecode()};
}

// Handshake up to the program's acknowledgement of the identification.
std::vector<Step> identified() {
    // Five steps. The radio's next acknowledgement opens the data phase, where the first request
    // or block goes out.
    return {sent({kHandshake}), radio(kAck), sent({kContinue}), radio(kIdentification),
            sent({kAck})};
}

// The name becomes part of the test's name, so it must be unique and made of letters, digits and
// underscores. The steps are nested one level deeper, so that the lists returned by helpers can
// stand beside steps written out in place.
struct Scenario {
    std::string name;
    Start start;
    std::vector<std::vector<Step>> parts;
};

// GoogleTest finds this by its name and signature and prints the parameter with it; otherwise it
// would dump the bytes of the struct.
void PrintTo(const Scenario& s, std::ostream* os) {
    *os << s.name;
}

std::vector<Step> flatten(const std::vector<std::vector<Step>>& parts) {
    std::vector<Step> steps;
    for (const auto& p : parts) {
        steps.insert(steps.end(), p.begin(), p.end());
    }
    return steps;
}

// Eight characters, as long as the accepted identification, so that it is refused for its text and
// not for its length.
const Bytes kWrongModel = text("GT416V10");

// Progress counts one step for the opening acknowledgement and one for each block. A read has 17
// steps: 1 + 16 blocks of 64 bytes, hence 0x0050 after 0x0010. A write has 30: 1 + 29 blocks, at
// first 16 bytes apart. Two limits hold in the handshake beside the six ticks after a command.
// Five lone acknowledgements are answered and the sixth ends the session. Twenty ticks in all end
// it too: 5 + 5 + 5 + 4 = 19 still run, and the next tick stops it, although it is only the fifth
// since the last command.
const std::vector<Scenario> kScenarios{
    {"IdentificationSplitThreeAndFive",
     Start::Read,
     {{sent({kHandshake}), radio(kAck), sent({kContinue}), radio(slice(kIdentification, 0, 3)),
       sent({}), radio(slice(kIdentification, 3, 8)), sent({kAck}), progress(0, 17), running()}}},
    {"EveryLoneAcknowledgementOfTheHandshakeGetsAContinue",
     Start::Write,
     {{sent({kHandshake}), radio(kAck), sent({kContinue}), radio(kAck), sent({kContinue}),
       radio(kIdentification), sent({kAck}), progress(0, 30)}}},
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
       radio(kAck), sent({readRequest(0x0050)}), progress(2, 17)}}},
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
    {"WriteWithoutAcknowledgementTimesOutWithNothingDone",
     Start::Write,
     {identified(), {progress(0, 30)}, timesOutAfterSixTicks(), {progress(0, 30)}}},
    {"EachCommandRestartsTheTickCount",
     Start::Read,
     {{sent({kHandshake}), ticks(5), radio(kAck), sent({kContinue}), ticks(5), running(),
       radio(kIdentification), sent({kAck}), ticks(5), running(), radio(kAck),
       sent({readRequest(0x0010)}), ticks(5), running(), radio(readReply(0x0010)), sent({kAck})},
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
      {radio(kAck), radio(kIdentification), radio(kAck), ticks(12), sent({}),
       ended(SessionOutcome::TimedOut)}}},
    {"LinkLostMidSessionEndsLikeATimeOut",
     Start::Read,
     {identified(),
      {radio(kAck), sent({readRequest(0x0010)}), loseLink(), sent({}), progress(1, 17),
       ended(SessionOutcome::LinkLost), noDecode(), ticks(12), radio(readReply(0x0010)),
       sent({})}}},
    {"LinkLostDuringPasswordChange",
     Start::Password,
     {{sent({kHandshake}), radio(kAck), sent({kContinue}), loseLink(), sent({}),
       ended(SessionOutcome::LinkLost)}}},
    // A peer that acknowledges every continue never gets to the identification.
    {"AcknowledgementLoopEndsAfterFiveAnsweredOnes",
     Start::Read,
     {{discarded()},
      answeredLoneAcknowledgements(5),
      {running(), radio(kAck), sent({kEnd}), ended(SessionOutcome::TimedOut), radio(kAck),
       sent({})}}},
    {"AcknowledgementLoopOfAPasswordChangeEndsToo",
     Start::Password,
     {answeredLoneAcknowledgements(5),
      {radio(kAck), sent({kEnd}), ended(SessionOutcome::TimedOut)}}},
    // However slowly the loop goes, the handshake has twenty ticks in all.
    {"SlowAcknowledgementLoopEndsAfterTwentyTicks",
     Start::Write,
     {{sent({kHandshake}), ticks(5), radio(kAck), sent({kContinue}), ticks(5), radio(kAck),
       sent({kContinue}), ticks(5), radio(kAck), sent({kContinue}), ticks(4), running(), ticks(1),
       sent({kEnd}), ended(SessionOutcome::TimedOut), breakOff(std::nullopt)}}},
    {"HandshakeTicksStopCountingInTheDataPhase",
     Start::Read,
     {{sent({kHandshake}), ticks(5), radio(kAck), sent({kContinue}), ticks(5),
       radio(kIdentification), sent({kAck}), ticks(5), radio(kAck), sent({readRequest(0x0010)}),
       ticks(5), radio(readReply(0x0010)), sent({kAck}), ticks(5), running()}}},
    // The radio acknowledges block 0x0010 a second time while 0x0020 is still going out, and
    // drops 0x0020, being busy: the second acknowledgement is not taken for 0x0020's.
    {"AcknowledgementWhileTheBlockLeavesIsDiscarded",
     Start::Write,
     {identified(),
      blocksAcknowledged(2),
      {leaving(true), radio(kAck), sent({}), progress(2, 30), leaving(false)},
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
      {loseLink(), sent({}), ended(SessionOutcome::LinkLost),
       breakOff(link::WriteBreakOff{2, 3, 29})}}},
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

class SessionScenario : public ::testing::TestWithParam<Scenario> {
  protected:
    // The session keeps using the observer it is given, so the observer is declared first: it is
    // built before the session and destroyed after it.
    RecordingObserver observer;
    link::ProgrammingSession session{observer};

    // The checks are EXPECTs, so a failed step is reported and the scenario goes on; later
    // failures may merely follow from the first.
    void run(const Step& step) {
        switch (step.kind) {
            case Step::Kind::Radio:
                session.receive(step.bytes);
                break;
            case Step::Kind::Break:
                session.receiveBreak();
                break;
            case Step::Kind::Ticks:
                // The loop does not stop when the session ends. Scenarios rely on this to show
                // that ticks after the end, such as the 12 after a lost link, cause nothing more.
                for (int k = 0; k < step.count; ++k) {
                    session.supervisionTick();
                }
                break;
            case Step::Kind::LoseLink:
                // The port is marked closed before the session is told, so that the session
                // already finds it closed if it asks while it handles the loss.
                observer.linkOpen = false;
                session.linkLost();
                break;
            case Step::Kind::Sent:
                // Takes the commands out of the record, so the next check starts from an empty
                // list. Comparing whole lists catches a surplus command as well as a lacking or
                // wrong one.
                EXPECT_EQ(observer.takeSent(), step.commands);
                break;
            case Step::Kind::Progress:
                EXPECT_EQ(observer.progress(), step.progress);
                break;
            case Step::Kind::Ended:
                EXPECT_FALSE(session.isRunning());
                // Compared as a list with one entry, so an end reported twice fails just like a
                // wrong one.
                EXPECT_EQ(observer.outcomes, std::vector<SessionOutcome>{step.outcome});
                // A timer left running would go on ticking for a session that is over.
                EXPECT_FALSE(observer.supervisionTimer);
                break;
            case Step::Kind::Running:
                EXPECT_TRUE(session.isRunning());
                // An end already reported would contradict a running session, so both sides are
                // checked.
                EXPECT_TRUE(observer.outcomes.empty());
                break;
            case Step::Kind::NoDecode:
                EXPECT_TRUE(observer.decoded.empty());
                break;
            case Step::Kind::Leaving:
                // Sets just what the observer answers; the session is not called. The effect shows
                // at the radio's next acknowledgement, which is discarded while the output is
                // still leaving.
                observer.outputLeaving = step.flag;
                break;
            case Step::Kind::Stop:
                session.requestStop();
                break;
            case Step::Kind::Abandon:
                session.abandon();
                break;
            case Step::Kind::BreakOff:
                // Both sides are optional: an empty one equals only another empty one, so a report
                // where none is expected fails too.
                EXPECT_EQ(session.writeBreakOff(), step.breakOff);
                break;
            case Step::Kind::Discarded:
                // The braces make a list with the single entry 0, not an empty list: one discard,
                // made when no command had been sent.
                EXPECT_EQ(observer.inputDiscards, std::vector<std::size_t>{0});
                break;
            case Step::Kind::Outcome:
                // Looks at the end alone and, unlike Ended, leaves the supervision timer out.
                EXPECT_FALSE(session.isRunning());
                EXPECT_EQ(observer.outcomes, std::vector<SessionOutcome>{step.outcome});
                break;
        }
    }
};

TEST_P(SessionScenario, FollowsTheRadio) {
    const Scenario& scenario = GetParam();
    const bool started = start(session, scenario.start);
    // Stops the test here, since no step means anything for a session that did not start.
    ASSERT_TRUE(started);
    const std::vector<Step> steps = flatten(scenario.parts);
    for (std::size_t k = 0; k < steps.size(); ++k) {
        // Steps are numbered from 0 over the joined list, not within a part. After identified(),
        // which fills 0 to 4, the next part begins at step 5.
        SCOPED_TRACE("step " + std::to_string(k));
        run(steps[k]);
    }
}

// Turns each entry of the table into a test of its own, with a fresh observer and session. The
// last argument names it after the scenario, so that one can be picked out by a filter.
INSTANTIATE_TEST_SUITE_P(Radio, SessionScenario, ::testing::ValuesIn(kScenarios),
                         [](const auto& info) { return info.param.name; });

// With the port closed a start is refused and nothing happens, for every kind of start; the
// front end says why.
TEST(SessionStart, ClosedLinkStartsNothing) {
    for (Start kind : {Start::Read, Start::Write, Start::Password}) {
        RecordingObserver observer;
        // Has to be set before the start, which is refused on account of it.
        observer.linkOpen = false;
        link::ProgrammingSession session{observer};
        EXPECT_FALSE(start(session, kind));
        EXPECT_FALSE(session.isRunning());
        EXPECT_TRUE(observer.outcomes.empty());
        EXPECT_TRUE(observer.sent.empty());
        // The refusal comes before any other effect: even the port's input is left as it was.
        EXPECT_TRUE(observer.inputDiscards.empty());
        EXPECT_TRUE(observer.statusTexts.empty());
        EXPECT_FALSE(observer.supervisionTimer);
        EXPECT_EQ(session.direction(), link::SessionDirection::None);
        // A tick for a session that did not start must not be counted towards a time-out or send
        // the end command.
        session.supervisionTick();
        EXPECT_TRUE(observer.sent.empty());
    }
}

// Only a write and a password change can leave the radio half-written; a read changes nothing.
TEST(SessionStart, AWriteAndAPasswordChangeChangeTheRadioAndAReadDoesNot) {
    for (Start kind : {Start::Read, Start::Write, Start::Password}) {
        RecordingObserver observer;
        // A new session for each kind, so that the first check sees one that has not been started.
        link::ProgrammingSession session{observer};
        EXPECT_FALSE(session.isChangingRadio());
        ASSERT_TRUE(start(session, kind));
        // True right after the start, before the radio has answered or a block has gone out.
        EXPECT_EQ(session.isChangingRadio(), kind != Start::Read);
        // Ends the session at once whatever its kind, which is how the loop gets past a start that
        // no radio answers.
        session.abandon();
        EXPECT_FALSE(session.isChangingRadio());
        // Without the abandon the last command would still be the handshake; the end command goes
        // out for a read as well, although it changes nothing in the radio.
        EXPECT_EQ(observer.sent.back(), kEnd);
    }
}

}  // namespace
}  // namespace qm310::testing
