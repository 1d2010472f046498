// The main window with ports behind its COM slots: pseudo-terminals that a test plugs in and
// pulls out, and the real simulated radio program on one of them.
#pragma once

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <QMenu>
#include <QRadioButton>
#include <QTimer>
#include <QToolBar>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "link/programming_session.h"
#include "link/serial_link.h"
#include "ui/main/main_window_harness.h"
#include "ui/main/port_dialog.h"

namespace qm310::ui::test {

// A device that opens: the terminal side of a pseudo-terminal whose other side the test holds,
// reached through a link of the test's own. Pulling it out closes that side and removes the link,
// as pulling an adapter removes its device. (The terminal's own name is not used: once closed,
// its number is free for any other program on the machine, and a device under it would open.)
class FakePort {
  public:
    FakePort() : master_(::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC)) {
        char folder[] = "/tmp/qm310-port-XXXXXX";
        if (master_ >= 0 && ::grantpt(master_) == 0 && ::unlockpt(master_) == 0 &&
            ::mkdtemp(folder) != nullptr) {
            folder_ = folder;
            const std::string link = folder_ + "/ttyFAKE";
            if (::symlink(::ptsname(master_), link.c_str()) == 0) {
                device_ = link;
            }
        }
    }
    ~FakePort() {
        unplug();
        if (!folder_.empty()) {
            ::rmdir(folder_.c_str());
        }
    }
    FakePort(const FakePort&) = delete;
    FakePort& operator=(const FakePort&) = delete;

    const std::string& device() const { return device_; }
    void unplug() {
        if (master_ >= 0) {
            ::close(master_);
            master_ = -1;
            ::unlink(device_.c_str());
        }
    }

  private:
    int master_;
    std::string folder_;
    std::string device_;
};

class RadioWindowTest : public MainWindowTest {
  protected:
    // Puts a device that opens behind each slot.
    void plugIn(std::initializer_list<int> numbers) {
        for (int slot : numbers) {
            auto [entry, added] = ports.try_emplace(slot);
            ASSERT_FALSE(entry->second.device().empty()) << "no pseudo-terminal";
            slotMap.assign(slot, entry->second.device(), ports::SlotSource::PortMap);
        }
    }

    // Starts the window with a saved port number and the lock off.
    void startWithSavedPort(int port) {
        startWithParameters({0, static_cast<std::uint8_t>(port), 0});
    }

    PortDialog& dialog() const { return *window->portDialog(); }
    QRadioButton* option(int slot) const {
        return dialog().portOptions[static_cast<std::size_t>(slot - 1)];
    }

    std::vector<int> enabledOptions() const {
        std::vector<int> numbers;
        for (int slot = 1; slot <= PortDialog::kOptionCount; ++slot) {
            if (option(slot)->isEnabled()) {
                numbers.push_back(slot);
            }
        }
        return numbers;
    }
    std::optional<int> checkedOption() const {
        for (int slot = 1; slot <= PortDialog::kOptionCount; ++slot) {
            if (option(slot)->isChecked()) {
                return slot;
            }
        }
        return std::nullopt;
    }

    // The slot whose device the link is open on; nothing when it is closed.
    std::optional<int> openSlot() const {
        const link::SerialLink& link = window->serialLink();
        if (!link.isOpen()) {
            return std::nullopt;
        }
        for (const auto& [slot, port] : ports) {
            if (link.device() == QString::fromStdString(port.device())) {
                return slot;
            }
        }
        return 0;
    }

    QTimer* timer(const char* name) const {
        return window->findChild<QTimer*>(QString::fromLatin1(name));
    }

    std::map<int, FakePort> ports;
};

}  // namespace qm310::ui::test
