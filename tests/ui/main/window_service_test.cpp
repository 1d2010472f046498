// The service mode and the password change in the main window, against the real simulated radio:
// the gesture in the optional functions, toolbar button 7, the calibration block that a write
// sends only in service mode, and a password changed in the radio through the password dialog.
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QToolBar>
#include <sstream>

#include "i18n/message_catalog.h"
#include "ui/language/apply_captions.h"
#include "ui/language/qstring_text.h"
#include "ui/main/band_group.h"
#include "ui/main/sim_radio_window_harness.h"
#include "ui/main/window_dialogs_harness.h"

namespace qm310::ui::test {
namespace {

using i18n::MessageId;
using ui::catalogText;

// Where a write puts the power levels; the calibration block is 0x0180.
constexpr char kCalibrationWrite[] = "qm310-sim: write 0x0180 16";

// The simulator's log of commands (--verbose), one entry a session: each starts at its handshake.
std::vector<std::string> sessionLogs(const std::string& log) {
    std::vector<std::string> sessions;
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);) {
        if (line == "qm310-sim: handshake") {
            sessions.emplace_back();
        }
        if (!sessions.empty()) {
            sessions.back() += line + "\n";
        }
    }
    return sessions;
}

bool sendsCalibration(const std::string& session) {
    return session.find(kCalibrationWrite) != std::string::npos;
}

class WindowServiceTest : public SimRadioWindowTest {
  protected:
    void startOnRadioWithClock(const model::RadioProfile& memory) {
        startOnRadio(memory, {"--verbose"});
        window->serviceMode().setClock([this] { return now; });
    }

    // Opens the optional functions and clicks their three gesture labels, one second apart.
    void serviceGesture() {
        choose(window->programmingMenu, window->optionalFunctionsAction);
        OptionalFunctionsDialog& optionalFunctions = *window->optionalFunctionsDialog();
        for (QLabel* label :
             {optionalFunctions.returnChannelLabel, optionalFunctions.priorityModeLabel,
              optionalFunctions.revertTimeALabel}) {
            QTest::mouseClick(label, Qt::LeftButton);
            now += 1.0;
        }
        optionalFunctions.hide();
    }

    QAction* leavingButton() const { return window->toolbarButton(QStringLiteral("TAnMa")); }
    void pressLeavingButton() {
        QTest::mouseClick(window->toolbar->widgetForAction(leavingButton()), Qt::LeftButton);
    }

    bool slidersEnabled() const {
        const ServiceCalibrationDialog& calibration = *window->serviceCalibrationDialog();
        return calibration.highPowerSlider->isEnabled() && calibration.lowPowerSlider->isEnabled();
    }
    bool slidersDisabled() const {
        const ServiceCalibrationDialog& calibration = *window->serviceCalibrationDialog();
        return !calibration.highPowerSlider->isEnabled() &&
               !calibration.lowPowerSlider->isEnabled();
    }

    // A read or write from its toolbar button, to its end and the end of its success display.
    void runFromToolbar(const char* key) {
        QTest::mouseClick(
            window->toolbar->widgetForAction(window->toolbarButton(QString::fromLatin1(key))),
            Qt::LeftButton);
        ASSERT_TRUE(window->session().isRunning()) << key;
        ASSERT_EQ(waitForEnd(), link::SessionOutcome::Succeeded) << key;
        progressAtEnd = window->progressBar->value();
        finishSuccessDisplay();
    }

    // Ends the radio; its memory decoded, and its log of commands by session.
    model::RadioProfile endRadio(std::vector<std::string>& sessions) {
        model::RadioProfile radioProfile;
        model::DecodeImage(radioMemory(), radioProfile);
        sessions = sessionLogs(radio->stderrText());
        return radioProfile;
    }

    double now = 36000.0;  // 10:00:00
    int progressAtEnd = 0;
};

TEST_F(WindowServiceTest, GestureAllowsTheCalibrationWriteAndTheDoublePressEndsIt) {
    model::RadioProfile memory;
    memory.powerCalibration = {100, 50};
    startOnRadioWithClock(memory);
    ASSERT_FALSE(leavingButton()->isVisible());
    ASSERT_TRUE(slidersDisabled());

    serviceGesture();
    EXPECT_TRUE(leavingButton()->isVisible());
    EXPECT_TRUE(slidersEnabled());
    EXPECT_EQ(window->serviceFlag(), 1);

    // The high level moved with the keyboard: to the end, then five pages down.
    choose(window->programmingMenu, window->serviceCalibrationAction);
    ServiceCalibrationDialog& calibration = *window->serviceCalibrationDialog();
    activate(&calibration);
    QTest::keyClick(calibration.highPowerSlider, Qt::Key_End);
    for (int page = 0; page < 5; ++page) {
        QTest::keyClick(calibration.highPowerSlider, Qt::Key_PageDown);
    }
    EXPECT_EQ(calibration.highPowerValue->text(), QStringLiteral("230"));
    QTest::mouseClick(calibration.okButton, Qt::LeftButton);
    EXPECT_EQ(window->profile().powerCalibration.highPowerLevel, 230);

    runFromToolbar("write");
    EXPECT_EQ(progressAtEnd, 310) << "thirty blocks in service mode";

    // Two presses well within a second leave service mode.
    now += 10.0;
    pressLeavingButton();
    EXPECT_TRUE(leavingButton()->isVisible()) << "one press does nothing yet";
    now += 0.3;
    pressLeavingButton();
    EXPECT_FALSE(leavingButton()->isVisible());
    EXPECT_TRUE(slidersDisabled());
    EXPECT_EQ(window->serviceFlag(), 0);

    runFromToolbar("write");
    EXPECT_EQ(progressAtEnd, 300);

    std::vector<std::string> sessions;
    const model::RadioProfile radioProfile = endRadio(sessions);
    EXPECT_EQ(radioProfile.powerCalibration.highPowerLevel, 230) << "0x0183 holds the new level";
    EXPECT_EQ(radioProfile.powerCalibration.lowPowerLevel, 92);
    ASSERT_EQ(sessions.size(), 2u);
    EXPECT_TRUE(sendsCalibration(sessions[0]));
    EXPECT_FALSE(sendsCalibration(sessions[1]));
    EXPECT_TRUE(boxes.empty());
}

TEST_F(WindowServiceTest, ReadLeavesServiceModeButKeepsTheButtonAndTheSliders) {
    model::RadioProfile memory;
    memory.powerCalibration = {150, 60};
    startOnRadioWithClock(memory);
    serviceGesture();
    ASSERT_EQ(window->serviceFlag(), 1);

    runFromToolbar("read");
    EXPECT_EQ(window->serviceFlag(), 0);
    EXPECT_TRUE(leavingButton()->isVisible());
    EXPECT_TRUE(slidersEnabled());
    EXPECT_EQ(window->serviceCalibrationDialog()->highPowerSlider->value(), 150)
        << "the radio's level";
    EXPECT_EQ(window->serviceCalibrationDialog()->lowPowerValue->text(), QStringLiteral("60"));

    runFromToolbar("write");
    EXPECT_EQ(progressAtEnd, 300);

    // The latch holds: one click inside the gesture's window switches service mode on again.
    choose(window->programmingMenu, window->optionalFunctionsAction);
    now = 36004.0;
    QTest::mouseClick(window->optionalFunctionsDialog()->priorityModeLabel, Qt::LeftButton);
    EXPECT_EQ(window->serviceFlag(), 1);

    std::vector<std::string> sessions;
    endRadio(sessions);
    ASSERT_EQ(sessions.size(), 2u);
    EXPECT_FALSE(sendsCalibration(sessions[1]));
    EXPECT_TRUE(boxes.empty());
}

// The priority check of the optional functions may speak in the middle of a read; the seconds
// the message is up must not end the read in a time-out.
TEST_F(WindowServiceTest, PriorityMessageDuringAReadLetsTheReadSucceed) {
    model::RadioProfile memory;
    memory.channels[0] = channelOn("438.12500");
    memory.optionalFunctions.priorityMode = 1;
    memory.optionalFunctions.priorityChannel = 3;  // empty
    startOnRadio(memory);
    bool supervising = true;
    ui::setMsgBoxAnswerer([&](const ui::MsgBoxRequest& request) {
        boxes.push_back(request);
        supervising = timer("Timer1")->isActive();
        return static_cast<int>(ui::Ok);
    });
    runFromToolbar("read");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, catalogText(MessageId::EmptyChannelChosen, i18n::Language::Chinese));
    EXPECT_FALSE(supervising) << "the radio's silence was being counted";
    EXPECT_EQ(window->statusLabel->text(),
              catalogText(MessageId::ReadSuccess, i18n::Language::Chinese));
    EXPECT_EQ(window->optionalFunctionsDialog()->priorityChannelList->currentText(),
              QStringLiteral("01"));
}

struct PasswordCase {
    const char* label;
    const char* typedOld;
    link::SessionOutcome outcome;
    std::optional<MessageId> message;  // nothing: no message, the success text instead
    const char* radioPasswordAfter;
};
void PrintTo(const PasswordCase& c, std::ostream* out) {
    *out << c.label;
}

class PasswordChangeTest : public WindowServiceTest,
                           public ::testing::WithParamInterface<PasswordCase> {};

TEST_P(PasswordChangeTest, CreateStartsThePasswordSessionWithTheRadio) {
    const PasswordCase& c = GetParam();
    model::RadioProfile memory;
    memory.commPassword = "1234";
    startOnRadio(memory);
    if (c.message) {
        answers = {ui::Ok};
    }
    PasswordDialog& dialog = createPassword(c.typedOld, "abcd");
    EXPECT_FALSE(dialog.isVisible()) << "hidden once the session started";
    EXPECT_TRUE(window->session().isRunning());
    EXPECT_TRUE(controlsEnabled()) << "a password change leaves the menus to the user";
    EXPECT_EQ(waitForEnd(), c.outcome);
    EXPECT_EQ(window->profile().commPassword, "abcd");
    if (c.message) {
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, catalogText(*c.message, i18n::Language::Chinese));
        EXPECT_EQ(boxes[0].style, 0) << "OK, no icon";
    } else {
        EXPECT_TRUE(boxes.empty());
        EXPECT_EQ(window->statusLabel->text(),
                  catalogText(MessageId::PasswordChanged, i18n::Language::Chinese));
    }
    // No password waits in the dialog for the next opening, whether the radio took it or not.
    for (QLineEdit* box : {dialog.oldPasswordBox, dialog.newPasswordBox, dialog.confirmationBox}) {
        EXPECT_EQ(box->text(), QString()) << box->objectName().toStdString();
    }

    model::RadioProfile radioProfile;
    model::DecodeImage(radioMemory(), radioProfile);
    EXPECT_EQ(radioProfile.commPassword, c.radioPasswordAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PasswordChangeTest,
    ::testing::Values(PasswordCase{"RightOldPassword", "1234", link::SessionOutcome::Succeeded,
                                   std::nullopt, "abcd"},
                      PasswordCase{"WrongOldPassword", "9999", link::SessionOutcome::WrongPassword,
                                   MessageId::PasswordIncorrect, "1234"}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace qm310::ui::test
