// The main window on the real simulated radio program: qm310-sim started on a memory of the
// test's choosing behind COM1, the window started with COM1 saved, and waits on the event loop
// for a session to end.
#pragma once

#include <signal.h>

#include <QTimer>
#include <QToolBar>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/memory_image.h"
#include "sim/sim_process.h"
#include "storage/profile_file.h"
#include "ui/main/radio_window_harness.h"
#include "ui/main/window_session.h"

namespace qm310::ui::test {

// Far more than a session at full speed takes, even under the sanitizers.
inline constexpr int kSessionTimeoutMs = 20'000;

class SimRadioWindowTest : public RadioWindowTest {
  protected:
    // Starts the simulated radio on its memory, puts it behind COM1 and starts the window with
    // COM1 saved, so the link is open on the radio.
    void startOnRadio(const model::RadioProfile& memory, std::vector<std::string> extra = {},
                      std::uint8_t lock = 0, std::uint8_t language = 0) {
        const std::filesystem::path image = radioFolder / "radio.DAT";
        ASSERT_FALSE(storage::writeProfileFile(image, model::EncodeImage(memory)));
        std::vector<std::string> args{
            "--image", image.string(), "--save", savedFile().string(), "--baud", "0"};
        args.insert(args.end(), extra.begin(), extra.end());
        radio = std::make_unique<sim::SimProcess>(args);
        ASSERT_FALSE(radio->devicePath().empty()) << "qm310-sim gave no device";
        slotMap.assign(1, radio->devicePath(), ports::SlotSource::PortMap);
        startWithParameters({lock, 1, language});
        ASSERT_TRUE(window->serialLink().isOpen()) << "COM1 opened at start-up";
        session = window->findChild<WindowSession*>();
        ASSERT_NE(session, nullptr);
    }

    std::filesystem::path savedFile() const { return radioFolder / "saved.DAT"; }

    // Ends the simulated radio and gives the memory it saved.
    model::MemoryImage radioMemory() {
        radio->signal(SIGTERM);
        EXPECT_EQ(radio->waitForExit(), 0);
        const auto saved = storage::readProfileFile(savedFile());
        EXPECT_TRUE(saved.ok());
        return saved.ok() ? saved.value() : model::MemoryImage{};
    }

    bool controlsEnabled() const {
        return window->toolbar->isEnabled() && window->programmingMenu->isEnabled() &&
               window->toolbarButton(QStringLiteral("read"))->isEnabled() &&
               window->toolbarButton(QStringLiteral("write"))->isEnabled();
    }

    // Waits on the event loop until the session has ended.
    std::optional<link::SessionOutcome> waitForEnd() {
        EXPECT_TRUE(waitFor([this] { return !window->session().isRunning(); }));
        return window->session().lastOutcome();
    }

    // Runs the event loop until the condition holds; false when it does not within the limit.
    template <typename Condition>
    static bool waitFor(Condition condition) {
        return QTest::qWaitFor(condition, kSessionTimeoutMs);
    }

    // The rest of the two-second success display, run quickly.
    void finishSuccessDisplay() {
        timer("Timer2")->setInterval(1);
        EXPECT_TRUE(waitFor([this] { return controlsEnabled(); }));
    }

    sim::TempFolder radioFolder;
    std::unique_ptr<sim::SimProcess> radio;
    WindowSession* session = nullptr;
};

}  // namespace qm310::ui::test
