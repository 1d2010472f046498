// The session driver on a real serial link, with a simulated radio on the other side of a
// pseudo-terminal: what a front end hears and in which order, the jobs' arguments reaching the
// radio, the time-out held while a read's image is taken, when the end command goes out, and a
// shut-down after which nothing more is heard.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <string>
#include <vector>

#include "link/serial_link.h"
#include "link/session_driver.h"
#include "model/image_layout.h"
#include "sim/simulated_radio.h"
#include "support/radio_line.h"

namespace qm310::link {
namespace {

using Bytes = std::vector<std::uint8_t>;
using testing::RadioLine;

constexpr int kWaitMs = 20'000;

void ensureApplication() {
    static int argc = 1;
    static char name[] = "link_driver_tests";
    static char* argv[] = {name, nullptr};
    if (QCoreApplication::instance() == nullptr) {
        new QCoreApplication(argc, argv);  // lives as long as the test program
    }
}

// A memory whose every byte tells its address apart from its neighbours', with the password
// "Old.1" in its password block.
Bytes radioImage() {
    Bytes image(model::kImageSize);
    for (std::size_t k = 0; k < image.size(); ++k) {
        image[k] = static_cast<std::uint8_t>((k * 7) ^ (k >> 8));
    }
    const std::string password = "Old.1";
    const auto block = image.begin() + (0x01C0 - model::ImageAddress);
    std::fill(block, block + 16, 0xFF);
    std::copy(password.begin(), password.end(), block);
    return image;
}

std::string statusName(SessionStatus status) {
    switch (status) {
        case SessionStatus::Communicating:
            return "communicating";
        case SessionStatus::ReadSucceeded:
            return "read";
        case SessionStatus::WriteSucceeded:
            return "written";
        case SessionStatus::PasswordChanged:
            break;
    }
    return "password changed";
}

class SessionDriverTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ensureApplication();
        ASSERT_FALSE(line.slave().empty());
        ASSERT_TRUE(link.openDevice(QString::fromStdString(line.slave())));
        QObject::connect(&driver, &SessionDriver::statusChanged, &driver,
                         [this](SessionStatus status) { heard.push_back(statusName(status)); });
        QObject::connect(&driver, &SessionDriver::progressChanged, &driver,
                         [this](SessionProgress progress) {
                             heard.push_back("progress " + std::to_string(progress.done) + "/" +
                                             std::to_string(progress.total));
                         });
        QObject::connect(&driver, &SessionDriver::imageRead, &driver,
                         [this](const std::vector<std::uint8_t>& image) {
                             heard.push_back("image");
                             readImage = image;
                             supervisedWhileTaken = timer("Timer1")->isActive();
                         });
        QObject::connect(&driver, &SessionDriver::ended, &driver,
                         [this](const SessionResult& result) {
                             heard.push_back("ended");
                             results.push_back(result);
                             if (radioSilent) {
                                 writtenWhenEnded = line.written();
                             }
                         });
    }

    QTimer* timer(const char* name) { return driver.findChild<QTimer*>(QLatin1String(name)); }
    bool waitForEnd() {
        return QTest::qWaitFor([this] { return !results.empty(); }, kWaitMs);
    }

    sim::SimulatedRadio radio{radioImage()};
    RadioLine line{radio};
    SerialLink link;
    SessionDriver driver{link};
    std::vector<std::string> heard;
    std::vector<SessionResult> results;
    Bytes readImage;
    bool supervisedWhileTaken = true;
    // The radio does not answer: the test reads the line itself.
    bool radioSilent = false;
    Bytes writtenWhenEnded;
};

TEST_F(SessionDriverTest, AReadIsHeardStepByStepAndItsImageWithTheTimeOutHeld) {
    line.answer();
    ASSERT_TRUE(driver.startRead());
    EXPECT_TRUE(timer("Timer1")->isActive());
    EXPECT_TRUE(timer("Timer2")->isActive());
    ASSERT_TRUE(waitForEnd());

    std::vector<std::string> expected{"communicating"};
    for (int step = 0; step <= 17; ++step) {
        expected.push_back("progress " + std::to_string(step) + "/17");
    }
    expected.insert(expected.end(), {"image", "read", "ended"});
    EXPECT_EQ(heard, expected);
    EXPECT_EQ(
        results,
        (std::vector{SessionResult{SessionJob::Read, SessionOutcome::Succeeded, std::nullopt}}));
    const auto memory = radio.memory();
    EXPECT_EQ(readImage, Bytes(memory.begin() + 0x0010, memory.begin() + 0x0410));
    EXPECT_FALSE(supervisedWhileTaken) << "the radio is not silent while the window decodes";
    EXPECT_FALSE(timer("Timer1")->isActive());
    // The display ticks go on until the front end has shown the success.
    EXPECT_TRUE(timer("Timer2")->isActive());
    driver.endDisplay();
    EXPECT_FALSE(timer("Timer2")->isActive());
}

TEST_F(SessionDriverTest, TheWritesScopeAndThePasswordsReachTheRadio) {
    line.answer();
    const Bytes image(model::kImageSize, 0x5A);
    ASSERT_TRUE(driver.startWrite(image, model::WriteScope::Service));
    ASSERT_TRUE(waitForEnd());
    EXPECT_EQ(results.back().outcome, SessionOutcome::Succeeded);
    EXPECT_EQ(radio.writtenBlocks(), model::writtenBlocks(true));
    EXPECT_EQ(heard.back(), "ended");
    EXPECT_EQ(heard[heard.size() - 2], "written");

    results.clear();
    heard.clear();
    ASSERT_TRUE(driver.startPasswordChange("Old.1", " New.9 "));
    ASSERT_TRUE(waitForEnd());
    EXPECT_EQ(results.back(),
              (SessionResult{SessionJob::PasswordChange, SessionOutcome::Succeeded, std::nullopt}));
    EXPECT_EQ(heard, (std::vector<std::string>{"communicating", "password changed", "ended"}));
    const Bytes block(radio.memory().begin() + 0x01C0, radio.memory().begin() + 0x01D0);
    Bytes expected{'N', 'e', 'w', '.', '9'};
    expected.resize(16, 0xFF);
    EXPECT_EQ(block, expected);
}

// The front end tells a failure (a message box) before the radio is told to leave programming
// mode; the display ticks stop only when the front end says so.
TEST_F(SessionDriverTest, ATimeOutIsHeardBeforeTheEndCommandGoesOut) {
    radioSilent = true;
    timer("Timer1")->setInterval(1);
    ASSERT_TRUE(driver.startRead());
    ASSERT_TRUE(waitForEnd());
    EXPECT_EQ(
        results,
        (std::vector{SessionResult{SessionJob::Read, SessionOutcome::TimedOut, std::nullopt}}));
    EXPECT_EQ(writtenWhenEnded, Bytes({'R', 'W', '-', 'P', 'R', 'O', 'G'}));
    EXPECT_EQ(line.written(), Bytes{'E'});
    EXPECT_FALSE(timer("Timer1")->isActive());
    EXPECT_TRUE(timer("Timer2")->isActive());
    driver.endDisplay();
    EXPECT_FALSE(timer("Timer2")->isActive());
}

TEST_F(SessionDriverTest, AClosedLinkStartsNothing) {
    link.close();
    EXPECT_FALSE(driver.startRead());
    EXPECT_FALSE(driver.startWrite(radioImage(), model::WriteScope::Normal));
    EXPECT_FALSE(driver.startPasswordChange("a", "b"));
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(timer("Timer1")->isActive());
    EXPECT_FALSE(timer("Timer2")->isActive());
}

TEST_F(SessionDriverTest, AfterAShutDownNothingOfTheLineOrTheTimersIsHeard) {
    radioSilent = true;
    ASSERT_TRUE(driver.startWrite(radioImage(), model::WriteScope::Normal));
    driver.shutDown();
    EXPECT_EQ(
        results,
        (std::vector{SessionResult{SessionJob::Write, SessionOutcome::Stopped, std::nullopt}}));
    EXPECT_EQ(writtenWhenEnded, Bytes({'R', 'W', '-', 'P', 'R', 'O', 'G'}));
    EXPECT_EQ(line.written(), Bytes{'E'});
    EXPECT_FALSE(timer("Timer1")->isActive());
    EXPECT_FALSE(timer("Timer2")->isActive());

    // An answer that comes now reaches the link, and no further.
    int delivered = 0;
    QObject::connect(&link, &SerialLink::dataReceived, &link, [&] { ++delivered; });
    line.leaveOnTheLine({0x06});
    ASSERT_TRUE(QTest::qWaitFor([&] { return delivered > 0; }, kWaitMs));
    EXPECT_EQ(heard, (std::vector<std::string>{"communicating", "ended"}));
    EXPECT_EQ(results.size(), 1u);
}

}  // namespace
}  // namespace qm310::link
