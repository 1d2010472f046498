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

enum class Start { Read, Write, Password };

struct Step {
    enum class Kind {
        Radio,         // the radio's bytes arrive as one notification
        Break,         // the line reports a break
        Ticks,         // supervision ticks
        DisplayTicks,  // display ticks
        LoseLink,      // the port disappears
        Sent,          // exactly these commands went out since the last check
        Message,       // exactly this one message was shown so far
        NoMessage,
        Progress,  // the progress bar's last state
        Controls,  // the last enable of the toolbar and menu
        Ended,     // the session ended this way
        Running,   // the session still runs
        NoDecode,  // the profile was not touched
    };
    Kind kind;
    Bytes bytes{};
    int count = 0;
    std::vector<Bytes> commands{};
    MessageId message{};
    MessageIcon icon{};
    ProgressState progress{};
    bool flag = false;
    SessionOutcome outcome{};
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
Step sent(std::vector<Bytes> c) {
    return {.kind = Step::Kind::Sent, .commands = std::move(c)};
}
Step message(MessageId m, MessageIcon i) {
    return {.kind = Step::Kind::Message, .message = m, .icon = i};
}
Step noMessage() {
    return {.kind = Step::Kind::NoMessage};
}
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

// The steps of a time-out: the message, the controls back, the end command, nothing else.
std::vector<Step> timesOutAfterSixTicks() {
    return {
        ticks(5),     noMessage(),    sent({}),
        running(),    ticks(1),       message(MessageId::CommunicationError, MessageIcon::Critical),
        sent({kEnd}), controls(true), ended(SessionOutcome::TimedOut),
        noDecode()};
}

// Handshake up to the program's acknowledgement of the identification.
std::vector<Step> identified() {
    return {sent({kHandshake}), radio(kAck), sent({kContinue}), radio(kIdentification),
            sent({kAck})};
}

struct Scenario {
    std::string name;
    Start start;
    std::vector<std::vector<Step>> parts;
};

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

const Bytes kWrongModel = text("GT416V10");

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
    {"PasswordBlockRequestedAfterTheRadiosAcknowledgement",
     Start::Password,
     {identified(),
      {radio(kAck), sent({{0x52, 0x01, 0xC0, 0x10}}), radio(readReply(0x01C0)), sent({})},
      timesOutAfterSixTicks()}},
};

class SessionScenario : public ::testing::TestWithParam<Scenario> {
  protected:
    RecordingObserver observer;
    link::ProgrammingSession session{observer};

    void run(const Step& step) {
        switch (step.kind) {
            case Step::Kind::Radio:
                session.receive(step.bytes);
                break;
            case Step::Kind::Break:
                session.receiveBreak();
                break;
            case Step::Kind::Ticks:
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
                observer.linkOpen = false;
                session.linkLost();
                break;
            case Step::Kind::Sent:
                EXPECT_EQ(observer.takeSent(), step.commands);
                break;
            case Step::Kind::Message:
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
                EXPECT_EQ(observer.controlsEnabled(), step.flag);
                break;
            case Step::Kind::Ended:
                EXPECT_FALSE(session.isRunning());
                EXPECT_EQ(observer.outcomes, std::vector<SessionOutcome>{step.outcome});
                EXPECT_FALSE(observer.supervisionTimer);
                EXPECT_FALSE(observer.displayTimer);
                EXPECT_FALSE(observer.statusVisible);
                break;
            case Step::Kind::Running:
                EXPECT_TRUE(session.isRunning());
                EXPECT_TRUE(observer.outcomes.empty());
                break;
            case Step::Kind::NoDecode:
                EXPECT_TRUE(observer.decoded.empty());
                break;
        }
    }
};

TEST_P(SessionScenario, FollowsTheRadio) {
    const Scenario& scenario = GetParam();
    observer.passwordFieldText = "1234";
    observer.commPasswordText = "5678";
    const bool started = scenario.start == Start::Read    ? session.startRead()
                         : scenario.start == Start::Write ? session.startWrite()
                                                          : session.startPasswordChange();
    ASSERT_TRUE(started);
    const std::vector<Step> steps = flatten(scenario.parts);
    for (std::size_t k = 0; k < steps.size(); ++k) {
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
        observer.linkOpen = false;
        link::ProgrammingSession session{observer};
        const bool started = start == Start::Read    ? session.startRead()
                             : start == Start::Write ? session.startWrite()
                                                     : session.startPasswordChange();
        EXPECT_FALSE(started);
        EXPECT_FALSE(session.isRunning());
        ASSERT_EQ(observer.messages.size(), 1u);
        EXPECT_EQ(observer.messages[0].first, MessageId::PortNotOpen);
        EXPECT_EQ(observer.messages[0].second, MessageIcon::Information);
        EXPECT_TRUE(observer.sent.empty());
        EXPECT_TRUE(observer.controlsCalls.empty());
        EXPECT_TRUE(observer.statusTexts.empty());
        EXPECT_FALSE(observer.supervisionTimer || observer.displayTimer);
        EXPECT_EQ(session.direction(), link::SessionDirection::None);
        session.supervisionTick();
        EXPECT_TRUE(observer.sent.empty());
    }
}

}  // namespace
}  // namespace qm310::testing
