// The child side of bench_startup: builds one window, shows it, waits for its first paint and
// reports the time since main() and the process's peak resident memory.
#include "bench/startup_child.h"

#include <fcntl.h>
#include <malloc.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QEventLoop>
#include <QMainWindow>
#include <QMenuBar>
#include <QTableWidget>
#include <QTimer>
#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <unordered_map>

#include "i18n/language_preference.h"
#include "link/serial_link.h"
#include "ports/com_slot_map.h"
#include "storage/parameter_file.h"
#include "ui/language/localised_msg_box.h"
#include "ui/main/main_window.h"
#include "ui/main/port_dialog.h"

namespace qm310::bench {
namespace {

// Long enough for any machine; a window that has not painted by then is drawn by grab().
constexpr int kPaintTimeoutMs = 10000;
// How long the window may take after its first frame to open its saved port.
constexpr int kPortTimeoutMs = 10000;

double msBetween(StartupClock::time_point from, StartupClock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// Bytes the heap has handed out, small blocks and mapped ones alike.
long heapKiB() {
    const struct mallinfo2 info = ::mallinfo2();
    return static_cast<long>((info.uordblks + info.hblkhd) / 1024);
}

long residentKiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return resident * (::sysconf(_SC_PAGESIZE) / 1024);
}

long peakResidentKiB() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;  // KiB on Linux
}

// No instruction in the user's settings: the language comes from the parameter file.
class EmptySettingsStore : public i18n::SettingsStore {
  public:
    std::string ReadRegistryText(std::string_view, std::string_view) override { return {}; }
    void DeleteRegistryValue(std::string_view, std::string_view) override {}
};

// A pseudo-terminal whose other end stands for the radio's cable: COM1 of the main window, which
// its probe opens like a real port. Closed with the child.
class PseudoTerminal {
  public:
    PseudoTerminal() {
        master_ = ::posix_openpt(O_RDWR | O_NOCTTY);
        if (master_ >= 0 && ::grantpt(master_) == 0 && ::unlockpt(master_) == 0) {
            if (const char* name = ::ptsname(master_)) {
                device_ = name;
            }
        }
    }
    ~PseudoTerminal() {
        if (master_ >= 0) {
            ::close(master_);
        }
    }
    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;

    const std::string& device() const { return device_; }

  private:
    int master_ = -1;
    std::string device_;
};

// Sees every event of the process: notes when each window first received one (with the heap
// and resident size at that moment) and when the watched window was first painted. Installed
// in both variants, so both carry its small cost.
class StartupWatch : public QObject {
  public:
    struct FirstSeen {
        StartupClock::time_point at;
        long heap = 0;
        long resident = 0;
    };

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!watched->isWidgetType()) {
            return false;
        }
        QWidget* window = static_cast<QWidget*>(watched)->window();
        if (!firstSeen_.contains(window)) {
            firstSeen_.emplace(window, FirstSeen{StartupClock::now(), heapKiB(), residentKiB()});
            // A later window may be built where this one was.
            connect(window, &QObject::destroyed, this,
                    [this, window] { firstSeen_.erase(window); });
        }
        if (event->type() == QEvent::Paint && target != nullptr && window == target && !painted) {
            painted = true;
            if (onFirstPaint) {
                onFirstPaint();
            }
            // The rest of this paint pass runs before the zero timer.
            QTimer::singleShot(0, this, [this] {
                if (onPaintFinished) {
                    onPaintFinished();
                }
            });
        }
        return false;
    }

    const FirstSeen* firstSeen(const QWidget* window) const {
        const auto found = firstSeen_.find(window);
        return found == firstSeen_.end() ? nullptr : &found->second;
    }

    // At the first paint event of the watched window, before anything of it is drawn.
    std::function<void()> onFirstPaint;
    std::function<void()> onPaintFinished;
    const QWidget* target = nullptr;
    bool painted = false;

  private:
    std::unordered_map<const QWidget*, FirstSeen> firstSeen_;
};

std::unique_ptr<QMainWindow> bareWindow() {
    auto window = std::make_unique<QMainWindow>();
    window->setWindowTitle(QStringLiteral("bare"));
    for (const char* title : {"&File", "&Programming", "&Settings", "&Language", "&Help"}) {
        QMenu* menu = window->menuBar()->addMenu(QString::fromLatin1(title));
        menu->addAction(QStringLiteral("One"));
        menu->addAction(QStringLiteral("Two"));
    }
    window->setCentralWidget(new QTableWidget(17, 9, window.get()));
    return window;
}

std::filesystem::path parameterFileIn(const std::filesystem::path& folder) {
    return folder / "parameter";
}

// The window as the program starts it, on the scratch folder: its own parameter file, which
// names COM1 as the saved port (written by prepareStartupFolder), no instruction in the
// settings, and one serial port in the slot map, the pseudo-terminal at port as COM1; the other
// slots have no device.
std::unique_ptr<ui::MainWindow> mainWindow(const std::filesystem::path& folder,
                                           const std::string& port) {
    const std::filesystem::path parameterFile = parameterFileIn(folder);
    if (std::error_code error; !std::filesystem::is_regular_file(parameterFile, error)) {
        return nullptr;
    }
    ui::MainWindowSetup setup;
    setup.parameterFile = parameterFile;
    setup.settings = std::make_unique<EmptySettingsStore>();
    setup.slotMap = ports::ComSlotMap{};
    setup.slotMap->assign(1, port, ports::SlotSource::PortMap);
    return std::make_unique<ui::MainWindow>(std::move(setup));
}

// The hidden dialogs that exist once the window has opened its port, without the port dialog,
// which the window loads itself: how many were made before the first frame (first seen before
// shown) and how many after it, and what part of the build and of the heap the first ones took,
// counted from the first event any of them received to the end of the window's constructor.
void reportDialogs(const StartupWatch& watch, const ui::MainWindow* window,
                   StartupClock::time_point built, StartupClock::time_point shown, long builtHeap,
                   long builtResident) {
    int count = 0;
    int later = 0;
    int widgets = 0;
    const StartupWatch::FirstSeen* earliest = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        auto* dialog = qobject_cast<QDialog*>(top);
        if (dialog == nullptr || window == nullptr || dialog == window->portDialog()) {
            continue;
        }
        const StartupWatch::FirstSeen* seen = watch.firstSeen(dialog);
        if (seen == nullptr || seen->at >= shown) {
            ++later;
            continue;
        }
        ++count;
        widgets += 1 + static_cast<int>(dialog->findChildren<QWidget*>().size());
        if (earliest == nullptr || seen->at < earliest->at) {
            earliest = seen;
        }
    }
    const double buildMs = earliest == nullptr ? 0 : msBetween(earliest->at, built);
    const long heap = earliest == nullptr ? 0 : builtHeap - earliest->heap;
    const long resident = earliest == nullptr ? 0 : builtResident - earliest->resident;
    std::printf("dialogs count=%d later=%d widgets=%d all=%d build=%.3f heap=%ld rss=%ld\n", count,
                later, widgets, static_cast<int>(QApplication::allWidgets().size()), buildMs, heap,
                resident);
}

}  // namespace

bool prepareStartupFolder(std::string_view variant, const std::filesystem::path& folder) {
    return variant != kMainVariant ||
           !storage::writeParameterFile(parameterFileIn(folder), {false, 1, 0});
}

int runStartupChild(int& argc, char** argv, StartupClock::time_point entered,
                    std::string_view variant, const std::filesystem::path& folder) {
    const bool bare = variant == kBareVariant;
    if (!bare && variant != kMainVariant) {
        std::fprintf(stderr, "bench_startup: unknown variant\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("qm310"));
    // A box at start-up would wait for a click that never comes: it is counted and answered.
    int boxes = 0;
    ui::setMsgBoxAnswerer([&boxes](const ui::MsgBoxRequest&) {
        ++boxes;
        return static_cast<int>(ui::Ok);
    });
    StartupWatch watch;
    app.installEventFilter(&watch);
    const StartupClock::time_point appReady = StartupClock::now();
    const long heapBefore = heapKiB();

    std::unique_ptr<QMainWindow> window;
    ui::MainWindow* main = nullptr;
    PseudoTerminal port;
    if (!bare && port.device().empty()) {
        std::fprintf(stderr, "bench_startup: no pseudo-terminal for the serial port\n");
        return 1;
    }
    if (bare) {
        window = bareWindow();
    } else {
        auto built = mainWindow(folder, port.device());
        main = built.get();
        window = std::move(built);
    }
    if (window == nullptr) {
        std::fprintf(stderr, "bench_startup: no parameter file in %s\n", folder.c_str());
        return 1;
    }
    const StartupClock::time_point built = StartupClock::now();
    const long builtHeap = heapKiB();
    const long builtResident = residentKiB();

    watch.target = window.get();
    // Whether the window had its saved port open when its first frame was drawn.
    bool portOpenAtFrame = false;
    watch.onFirstPaint = [&] { portOpenAtFrame = main != nullptr && main->serialLink().isOpen(); };
    // The frame is taken as it ends: what the window posted for after it (its rest of the
    // start-up) may still run in the same pass before the loop returns.
    QEventLoop loop;
    StartupClock::time_point shown;
    long peak = 0;
    const auto frameEnded = [&] {
        shown = StartupClock::now();
        peak = peakResidentKiB();
        std::printf("shown %.3f\n", msBetween(entered, shown));
        std::fflush(stdout);
    };
    watch.onPaintFinished = [&] {
        frameEnded();
        loop.quit();
    };
    QTimer::singleShot(kPaintTimeoutMs, &loop, &QEventLoop::quit);
    window->show();
    if (!watch.painted) {
        loop.exec();
    }
    const bool forced = !watch.painted;
    if (forced) {
        window->grab();
        frameEnded();
    }
    // Then the time until the saved port is open, looked at every millisecond; a port that is
    // open once the loop has returned opened at most that long after the frame.
    double portOpened = -1;
    if (main != nullptr) {
        QEventLoop waiting;
        QTimer look;
        look.setInterval(1);
        const StartupClock::time_point lookFrom = StartupClock::now();
        QObject::connect(&look, &QTimer::timeout, &waiting, [&] {
            if (main->serialLink().isOpen()) {
                portOpened = msBetween(shown, StartupClock::now());
                waiting.quit();
            } else if (msBetween(lookFrom, StartupClock::now()) > kPortTimeoutMs) {
                waiting.quit();
            }
        });
        if (main->serialLink().isOpen()) {
            portOpened = portOpenAtFrame ? 0 : msBetween(shown, StartupClock::now());
        } else {
            look.start();
            waiting.exec();
        }
        std::printf("port atframe=%d opened=%.3f\n", portOpenAtFrame ? 1 : 0, portOpened);
    }

    std::printf("figures app=%.3f build=%.3f show=%.3f peak=%ld heap=%ld forced=%d boxes=%d\n",
                msBetween(entered, appReady), msBetween(appReady, built), msBetween(built, shown),
                peak, builtHeap - heapBefore, forced ? 1 : 0, boxes);
    reportDialogs(watch, main, built, shown, builtHeap, builtResident);
    std::fflush(stdout);

    app.removeEventFilter(&watch);
    // The main window writes its parameter file into the scratch folder as it closes.
    window->close();
    window.reset();
    ui::setMsgBoxAnswerer({});
    return 0;
}

}  // namespace qm310::bench
