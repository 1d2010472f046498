// What the window makes of a session's reports, driven tick by tick: the blinking status text,
// the two-second success display that holds the controls, the band focus, the progress on the
// window's scale, and each failure's message with what the window shows while it is up.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "i18n/message_catalog.h"
#include "ui/language/qstring_text.h"
#include "ui/main/session_presenter.h"
#include "ui/support/widget_test.h"

namespace qm310::ui::test {
namespace {

using link::SessionJob;
using link::SessionOutcome;
using link::SessionStatus;

// The window's side as the presenter sees it, remembering every call.
class RecordingWindow : public SessionWindow {
  public:
    // Every call is appended, so a test can tell controls that were never touched (empty) from
    // controls switched on, and can see that a tick added no call.
    std::vector<bool> controlsCalls;
    int focusCalls = 0;
    bool progressVisible = false;
    int progressMaximum = 0;
    int progressValue = 0;
    QString statusText;
    bool statusVisible = false;

    bool programmingCommandsEnabled() const override { return true; }
    void setProgrammingControlsEnabled(bool enabled) override { controlsCalls.push_back(enabled); }
    void focusBandSelection() override { ++focusCalls; }
    // The last maximum and value stay readable after hideProgress, which clears the visible flag
    // alone.
    void showProgress(int maximum, int value) override {
        progressVisible = true;
        progressMaximum = maximum;
        progressValue = value;
    }
    void hideProgress() override { progressVisible = false; }
    void setStatusText(const QString& text) override { statusText = text; }
    void setStatusVisible(bool visible) override { statusVisible = visible; }
    void commitOpenEdit() override {}
    model::RadioProfile& profile() override { return profile_; }
    void showDecodedProfile() override {}
    void recordChange(const StepName&, const std::function<void()>& change) override { change(); }
    int serviceFlag() const override { return 0; }

    // Gives nullopt until the first call, so a comparison with true or false fails when the
    // presenter never touched the controls.
    std::optional<bool> controlsEnabled() const {
        return controlsCalls.empty() ? std::nullopt : std::optional(controlsCalls.back());
    }

  private:
    model::RadioProfile profile_;
};

// What the window showed while a message box was up.
struct WhileBoxShown {
    bool displayRunning;
    bool statusVisible;
    QString statusText;
};

// The fixture plays the driver of the ticks: start() sets displayRunning, the callback handed to
// the presenter clears it, and ticks() delivers nothing once it is clear. The tests feed the
// reports by hand, with no timer and no real session.
class SessionPresenterTest : public WidgetTest {
  protected:
    // Runs while the presenter is still inside the call that raised the box, so the snapshot holds
    // what stands behind the message, before anything done once it is answered.
    int answerBox(const ui::MsgBoxRequest& /*request*/) override {
        whileBoxShown.push_back({displayRunning, window.statusVisible, window.statusText});
        return ui::Ok;
    }

    // Leaves a session running with no tick delivered yet, so the first blink belongs to the
    // caller.
    void start(SessionJob job) {
        displayRunning = true;  // the driver starts the ticks with every session
        presenter.started(job);
        presenter.statusChanged(SessionStatus::Communicating);
    }
    // n is an upper limit: ticks(30) on a display that ends at its tenth tick delivers ten.
    void ticks(int n) {
        for (int k = 0; k < n && displayRunning; ++k) {
            presenter.displayTick();
        }
    }
    static QString text(i18n::MessageId id) { return ui::catalogText(id); }

    // window, displayRunning and displayEnds stand before presenter because members are built in
    // this order: they exist when the presenter receives them, and outlive it.
    RecordingWindow window;
    bool displayRunning = false;
    // A count rather than a flag, so a display ended twice shows up as 2.
    int displayEnds = 0;
    SessionPresenter presenter{window, [this] {
                                   displayRunning = false;
                                   ++displayEnds;
                               }};
    std::vector<WhileBoxShown> whileBoxShown;
};

struct SuccessCase {
    const char* name;
    SessionJob job;
    SessionStatus success;
    i18n::MessageId text;
    // Done and total are equal, as at the last block. The password change has no blocks, and its
    // {0, 0} is never sent.
    link::SessionProgress lastProgress;
    int progressValue;  // on the scale of 460
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name instead
// of its raw bytes.
void PrintTo(const SuccessCase& c, std::ostream* out) {
    *out << c.name;
}

class SuccessDisplay : public SessionPresenterTest,
                       public ::testing::WithParamInterface<SuccessCase> {};

TEST_P(SuccessDisplay, BlinksTenTicksThenGivesTheControlsBack) {
    const SuccessCase& c = GetParam();
    // A password change moves no blocks: it leaves the controls alone, takes no focus and shows no
    // bar, so those expectations are split on this flag.
    const bool transfer = c.job != SessionJob::PasswordChange;
    start(c.job);
    EXPECT_EQ(window.controlsCalls, transfer ? std::vector<bool>{false} : std::vector<bool>{});
    EXPECT_EQ(window.focusCalls, transfer ? 1 : 0);
    EXPECT_EQ(window.statusText, text(i18n::MessageId::CommunicatingStatus));
    if (transfer) {
        // Zero blocks done already puts the bar up, empty, on the full scale.
        presenter.progressChanged(c.job, {0, c.lastProgress.total});
        EXPECT_TRUE(window.progressVisible);
        EXPECT_EQ(window.progressMaximum, 460);
        EXPECT_EQ(window.progressValue, 0);
        presenter.progressChanged(c.job, c.lastProgress);
        EXPECT_EQ(window.progressValue, c.progressValue);
    }
    presenter.statusChanged(c.success);
    // The ten ticks count from here: a later test ends a read without any success status and still
    // gets them.
    presenter.ended({c.job, SessionOutcome::Succeeded, std::nullopt}, std::nullopt);
    EXPECT_EQ(window.statusText, text(c.text));
    if (transfer) {
        // Full while the text blinks: the last step is the bar's end.
        EXPECT_TRUE(window.progressVisible);
        EXPECT_EQ(window.progressValue, c.progressValue) << "the bar keeps its last value";
        // The maximum drops to the value, so a read stands at 425 of 425 instead of 425 of 460.
        EXPECT_EQ(window.progressMaximum, c.progressValue);
    }

    // Taken after ended(), so a call added by one of the nine ticks would show, whichever value it
    // carried.
    const std::size_t controlsBefore = window.controlsCalls.size();
    ticks(9);
    EXPECT_EQ(window.controlsCalls.size(), controlsBefore);
    EXPECT_TRUE(displayRunning);
    EXPECT_EQ(window.progressVisible, transfer);
    ticks(1);
    // For a password change this is the first call of all: the controls are switched on although
    // they were never switched off.
    EXPECT_EQ(window.controlsEnabled(), true);
    EXPECT_FALSE(window.statusVisible);
    EXPECT_FALSE(window.progressVisible) << "gone with the success text";
    EXPECT_EQ(displayEnds, 1);
    EXPECT_TRUE(boxes.empty());
}

// The step of the bar depends on the job: 17 blocks of a read give 425, which is 25 a block, while
// writes of 30 and 31 blocks give 300 and 310, which is 10 a block.
INSTANTIATE_TEST_SUITE_P(Jobs, SuccessDisplay,
                         ::testing::Values(SuccessCase{"Read",
                                                       SessionJob::Read,
                                                       SessionStatus::ReadSucceeded,
                                                       i18n::MessageId::ReadSuccess,
                                                       {17, 17},
                                                       425},
                                           SuccessCase{"Write",
                                                       SessionJob::Write,
                                                       SessionStatus::WriteSucceeded,
                                                       i18n::MessageId::WriteSuccess,
                                                       {30, 30},
                                                       300},
                                           SuccessCase{"ServiceWrite",
                                                       SessionJob::Write,
                                                       SessionStatus::WriteSucceeded,
                                                       i18n::MessageId::WriteSuccess,
                                                       {31, 31},
                                                       310},
                                           SuccessCase{"PasswordChange",
                                                       SessionJob::PasswordChange,
                                                       SessionStatus::PasswordChanged,
                                                       i18n::MessageId::PasswordChanged,
                                                       {0, 0},
                                                       0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SessionPresenterTest, TheStatusBlinksWhileTheSessionRunsAndNeverEndsIt) {
    start(SessionJob::Write);
    std::vector<bool> shown;
    for (int k = 0; k < 4; ++k) {
        // Called directly rather than through ticks(), to note the visibility after each tick: the
        // first one shows the text, the second hides it.
        presenter.displayTick();
        shown.push_back(window.statusVisible);
    }
    EXPECT_EQ(shown, (std::vector<bool>{true, false, true, false}));
    ticks(30);  // no success yet, so the display never hands the controls back
    EXPECT_EQ(window.controlsEnabled(), false);
    EXPECT_EQ(displayEnds, 0);
}

TEST_F(SessionPresenterTest, AProgressBeyondTheScaleStopsAtItsEnd) {
    start(SessionJob::Read);
    // Nineteen blocks at 25 each would make 475, so the value is held at 460.
    presenter.progressChanged(SessionJob::Read, {19, 19});
    EXPECT_EQ(window.progressValue, 460);
}

// The toolbar stays usable during a password change, so a read may start while its success
// text still blinks; that leftover display must not hand the controls back mid-read.
TEST_F(SessionPresenterTest, AReadStartedDuringThePasswordSuccessDisplayKeepsItsControls) {
    start(SessionJob::PasswordChange);
    presenter.statusChanged(SessionStatus::PasswordChanged);
    presenter.ended({SessionJob::PasswordChange, SessionOutcome::Succeeded, std::nullopt},
                    std::nullopt);
    // Half of the password display's ten ticks are used up. With the eight that follow the read's
    // start the old count would reach thirteen, so starting a session has to drop it.
    ticks(5);
    start(SessionJob::Read);
    ticks(8);
    EXPECT_EQ(window.controlsEnabled(), false);
    EXPECT_TRUE(displayRunning);
    // The read gets ten ticks of its own from here; the eight that ran before its end do not
    // count.
    presenter.ended({SessionJob::Read, SessionOutcome::Succeeded, std::nullopt}, std::nullopt);
    ticks(9);
    EXPECT_EQ(window.controlsEnabled(), false);
    ticks(1);
    EXPECT_EQ(window.controlsEnabled(), true);
    // The overtaken password display never reported an end; the read's is the only one.
    EXPECT_EQ(displayEnds, 1);
}

// One session that did not succeed, with what must stand behind the box and what must be left once
// ended() returns.
struct FailureCase {
    const char* name;
    SessionJob job;
    SessionOutcome outcome;
    // Empty when no box may come up, as for a session that was stopped.
    std::optional<i18n::MessageId> message;
    int style;
    // While the box is up: the ticks still run (a refused password's text blinks on behind
    // its message) or have stopped with the text hidden.
    bool blinksBehindTheBox;
    // False for the refused password alone, where the bar of the earlier write stays up.
    bool hidesProgress;
    bool brokeOff;
};

void PrintTo(const FailureCase& c, std::ostream* out) {
    *out << c.name;
}

class Failure : public SessionPresenterTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(Failure, ToldWithItsMessageAndTheControlsBack) {
    const FailureCase& c = GetParam();
    // A password change may have taken over a write whose bar shows.
    presenter.progressChanged(SessionJob::Write, {3, 30});
    start(c.job);
    // The text goes on, off, on, so three ticks leave it visible. If it is hidden behind the box,
    // ended() hid it.
    ticks(3);
    ASSERT_TRUE(window.statusVisible);
    const QString report = QStringLiteral("2 of 29 blocks");
    const std::optional<QString> breakOffReport = c.brokeOff ? std::optional(report) : std::nullopt;
    // The box is raised and answered inside this call: whileBoxShown holds the state during it,
    // and the checks below see the state after it.
    presenter.ended({c.job, c.outcome, std::nullopt}, breakOffReport);

    EXPECT_FALSE(displayRunning);
    EXPECT_EQ(displayEnds, 1);
    EXPECT_EQ(window.controlsEnabled(), true);
    EXPECT_EQ(window.progressVisible, !c.hidesProgress);
    if (c.message) {
        // An assertion that leaves the test, since the lines below index into the lists.
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, text(*c.message));
        EXPECT_EQ(boxes[0].style, c.style);
        EXPECT_EQ(whileBoxShown[0].displayRunning, c.blinksBehindTheBox);
        // The text may stand behind the box for two reasons: a refused password's text blinks on,
        // or a break-off report has taken the line.
        EXPECT_EQ(whileBoxShown[0].statusVisible, c.blinksBehindTheBox || c.brokeOff);
        if (c.brokeOff) {
            EXPECT_EQ(whileBoxShown[0].statusText, report) << "how far it got, beside the box";
        }
    } else {
        EXPECT_TRUE(boxes.empty());
    }
    // A write that broke off says so on the status line, which stays without blinking.
    EXPECT_EQ(window.statusVisible, c.brokeOff);
    if (c.brokeOff) {
        EXPECT_EQ(window.statusText, report);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, Failure,
    ::testing::Values(
        FailureCase{"ReadTimedOut", SessionJob::Read, SessionOutcome::TimedOut,
                    i18n::MessageId::CommunicationError, 16, false, true, false},
        FailureCase{"WriteTimedOutAfterABlock", SessionJob::Write, SessionOutcome::TimedOut,
                    i18n::MessageId::CommunicationError, 16, false, true, true},
        FailureCase{"WriteLostItsPort", SessionJob::Write, SessionOutcome::LinkLost,
                    i18n::MessageId::CommunicationError, 16, false, true, true},
        FailureCase{"PasswordChangeTimedOut", SessionJob::PasswordChange, SessionOutcome::TimedOut,
                    i18n::MessageId::CommunicationError, 16, false, true, false},
        FailureCase{"WrongPassword", SessionJob::PasswordChange, SessionOutcome::WrongPassword,
                    i18n::MessageId::PasswordIncorrect, 0, true, false, false},
        FailureCase{"WriteStopped", SessionJob::Write, SessionOutcome::Stopped, std::nullopt, 0,
                    false, true, true},
        FailureCase{"ReadStopped", SessionJob::Read, SessionOutcome::Stopped, std::nullopt, 0,
                    false, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SessionPresenterTest, AClosedLinkIsToldWithTheInformationIcon) {
    // No session was started, so the controls must not be touched at all.
    presenter.refused();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, text(i18n::MessageId::PortNotOpen));
    EXPECT_EQ(boxes[0].style, 64);
    EXPECT_TRUE(window.controlsCalls.empty());
}

TEST_F(SessionPresenterTest, ATextForTheIdleWindowComesOnceTheSuccessDisplayIsOver) {
    start(SessionJob::Read);
    presenter.statusChanged(SessionStatus::ReadSucceeded);
    presenter.ended({SessionJob::Read, SessionOutcome::Succeeded, std::nullopt}, std::nullopt);
    // Asked for while the success text still blinks, so it waits: nine ticks keep the success
    // text, and the tenth puts this one up where the line would otherwise be hidden.
    presenter.showWhenIdle(QStringLiteral("backup failed"));
    ticks(9);
    EXPECT_EQ(window.statusText, text(i18n::MessageId::ReadSuccess));
    ticks(1);
    EXPECT_EQ(window.statusText, QStringLiteral("backup failed"));
    EXPECT_TRUE(window.statusVisible) << "it stays, without blinking";
    start(SessionJob::Read);
    EXPECT_EQ(window.statusText, text(i18n::MessageId::CommunicatingStatus));
}

}  // namespace
}  // namespace qm310::ui::test
