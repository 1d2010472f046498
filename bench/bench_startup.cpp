// What the program's start costs over a bare Qt window: both are started in fresh child
// processes of this program on the offscreen platform, in turns, and each child reports the
// time from its main() to the end of the window's first paint and its peak resident memory;
// this side adds the wall time from spawning the child to reading its "shown" line. Prints
// medians and bests; never fails a build.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "bench/startup_child.h"

// Compares the start of two windows by running this same program again as a child process. main()
// hands over to runStartupChild() when it sees the child flag with two further arguments;
// otherwise it is the parent, which calls startChild() for both variants round after round.
// startChild() turns the lines a child prints into a Run, and column(), median() and best() reduce
// the collected runs to the printed rows. A failed start ends the rounds before anything is
// reported, so the reporting functions can rely on non-empty lists of complete runs.
extern char** environ;

namespace {

using namespace qm310::bench;
namespace fs = std::filesystem;

constexpr int kDefaultRuns = 10;
constexpr int kMaxRuns = 1000;
// A child that has not ended by then is stopped and its run counted as failed.
constexpr int kChildTimeoutMs = 60000;

// The double-based duration keeps fractions: 1500 microseconds come back as 1.5, not 1.
double msSince(StartupClock::time_point from) {
    return std::chrono::duration<double, std::milli>(StartupClock::now() - from).count();
}

// One start: "key=value" figures from the child's lines, by line ("figures", "dialogs").
struct Run {
    // Stays false on each early return of startChild(), so a run counts only after all its checks
    // have passed.
    bool ok = false;
    double spawnMs = 0;  // this side: spawn to the "shown" line
    double shownMs = 0;  // the child's own clock: main() to the end of the first paint
    // The outer key is the first word of the line, the inner key the name before the equals sign.
    std::map<std::string, std::map<std::string, double>> lines;

    // A missing line or key reads as 0, which lets callers ask a bare run for figures it never
    // printed. It uses find() because operator[] would insert entries and cannot be called on a
    // const map.
    double get(const std::string& line, const std::string& key) const {
        const auto found = lines.find(line);
        if (found == lines.end()) {
            return 0;
        }
        const auto value = found->second.find(key);
        return value == found->second.end() ? 0 : value->second;
    }
};

// Splits at white space: "port atframe=1 opened=0.000" stores 1 under port/atframe and 0 under
// port/opened. Words without an equals sign are skipped, and a line without any pair leaves no
// entry at all.
void parseLine(const std::string& line, Run& run) {
    std::istringstream words(line);
    std::string name;
    words >> name;
    std::string pair;
    while (words >> pair) {
        const auto equals = pair.find('=');
        if (equals != std::string::npos) {
            run.lines[name][pair.substr(0, equals)] =
                std::strtod(pair.c_str() + equals + 1, nullptr);
        }
    }
}

std::string fileText(const fs::path& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Starts the child in its own scratch folder, which is removed again when it has ended.
Run startChild(const std::string& program, std::string_view variant, const fs::path& folder) {
    Run run;
    std::error_code error;
    fs::create_directories(folder, error);
    int pipeEnds[2];
    if (error || !prepareStartupFolder(variant, folder) || ::pipe2(pipeEnds, O_CLOEXEC) != 0) {
        std::fprintf(stderr, "bench_startup: cannot prepare %s\n", folder.c_str());
        return run;
    }
    // The program's own files go to the scratch folder, whatever the window is told.
    ::setenv("QM310_CONFIG_DIR", folder.c_str(), 1);
    // The child's messages go to a file rather than the pipe, so they cannot mix with the figures
    // and are shown only if the start fails.
    const std::string errors = (folder / "stderr.txt").string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Both pipe ends are close-on-exec, so the child keeps just this duplicate as its standard
    // output. Its end of file therefore comes when the child's output is closed, not later through
    // a stray descriptor.
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // posix_spawn() takes pointers to non-const characters, so the arguments are copied into
    // strings of our own. They must stay alive and unchanged until the call has returned, since
    // args holds bare pointers into them.
    std::string variantText(variant);
    std::string folderText = folder.string();
    std::string flag(kChildFlag);
    std::string programText = program;
    std::vector<char*> args{programText.data(), flag.data(), variantText.data(), folderText.data(),
                            nullptr};

    const StartupClock::time_point spawned = StartupClock::now();
    pid_t child = 0;
    // The error is the return value, not errno. Passing environ hands on the variables set by
    // setenv() here and in main().
    const int spawnError =
        posix_spawn(&child, program.c_str(), &actions, nullptr, args.data(), environ);
    // The write end is closed here right after the spawn: while this process held it open, read()
    // would never report the end of the child's output.
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeEnds[1]);
    if (spawnError != 0) {
        ::close(pipeEnds[0]);
        std::fprintf(stderr, "bench_startup: cannot start %s\n", program.c_str());
        fs::remove_all(folder, error);
        return run;
    }

    std::string pending;
    bool shown = false;
    bool timedOut = false;
    for (;;) {
        // The limit covers the whole run, not each wait, so a child that keeps printing cannot
        // extend it: after 45 s, 15000 ms are left. Once nothing is left poll() is skipped,
        // because a negative timeout would make it wait forever.
        const int left = kChildTimeoutMs - static_cast<int>(msSince(spawned));
        pollfd waiting{pipeEnds[0], POLLIN, 0};
        const int ready = left > 0 ? ::poll(&waiting, 1, left) : 0;
        // A signal interrupted the wait; going round again recomputes the time left.
        if (ready < 0 && errno == EINTR) {
            continue;
        }
        if (ready <= 0) {
            // The child is killed before leaving the loop, so that the waitpid() below does not
            // block on one that hangs.
            timedOut = true;
            ::kill(child, SIGKILL);
            break;
        }
        char buffer[512];
        const ssize_t count = ::read(pipeEnds[0], buffer, sizeof buffer);
        if (count <= 0) {
            break;  // the child closed its output: it has ended
        }
        pending.append(buffer, static_cast<std::size_t>(count));
        // One read may hold several lines or part of one. Complete lines are taken off the front,
        // and a tail such as "shown 12" stays in pending until its newline arrives.
        for (std::size_t end; (end = pending.find('\n')) != std::string::npos;) {
            const std::string line = pending.substr(0, end);
            pending.erase(0, end + 1);
            // The wall time is taken as soon as this line is seen, before the later figures are
            // parsed. The offset 6 skips the word "shown" and its space.
            if (!shown && line.rfind("shown ", 0) == 0) {
                run.spawnMs = msSince(spawned);
                run.shownMs = std::strtod(line.c_str() + 6, nullptr);
                shown = true;
            } else {
                parseLine(line, run);
            }
        }
    }
    ::close(pipeEnds[0]);
    int status = 0;
    // Collects the exit status and leaves no zombie behind; a wait cut short by a signal is
    // repeated.
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // A "shown" line alone is not enough: the child must also have printed its figures and exited
    // normally with status 0.
    run.ok = shown && !timedOut && WIFEXITED(status) && WEXITSTATUS(status) == 0 &&
             run.lines.count("figures") != 0;
    if (!run.ok) {
        // The message file lies in the scratch folder, so it has to be read before the folder is
        // removed.
        std::fprintf(stderr, "bench_startup: a %s start failed%s; its messages:\n%s\n",
                     variantText.c_str(), timedOut ? " (stopped after a minute)" : "",
                     fileText(errors).c_str());
    }
    fs::remove_all(folder, error);
    return run;
}

// Takes a copy because it sorts. The list must not be empty: an even count averages the middle
// two, so 10 values use indexes 4 and 5, while 9 values use index 4.
double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Smaller is better for all the figures used here. An empty list is not allowed, as the end
// iterator would be dereferenced.
double best(const std::vector<double>& values) {
    return *std::min_element(values.begin(), values.end());
}

template <typename Pick>
std::vector<double> column(const std::vector<Run>& runs, Pick pick) {
    std::vector<double> values;
    for (const Run& run : runs) {
        values.push_back(pick(run));
    }
    return values;
}

// One row: median and best of each variant, then the main window's excess and ratio for each.
template <typename Pick>
void row(const char* name, const std::vector<Run>& bare, const std::vector<Run>& main, Pick pick) {
    // The best columns compare the lowest value of each variant, which need not come from the same
    // round. With medians of 40 and 100 the row shows +60.0 and 2.50; a bare value of 0 prints a
    // ratio of 0 instead of dividing by it.
    const std::vector<double> a = column(bare, pick);
    const std::vector<double> b = column(main, pick);
    const double am = median(a);
    const double ab = best(a);
    const double bm = median(b);
    const double bb = best(b);
    std::printf("%-28s %8.1f %8.1f   %8.1f %8.1f   %+8.1f %+8.1f   %6.2f %6.2f\n", name, am, ab, bm,
                bb, bm - am, bb - ab, am > 0 ? bm / am : 0, ab > 0 ? bb / ab : 0);
}

// Where the saved port was opened: before the first frame (the probe held up the window) or
// how long after it.
void printPort(const std::vector<Run>& main) {
    int atFrame = 0;
    int never = 0;
    std::vector<double> after;
    for (const Run& run : main) {
        const double opened = run.get("port", "opened");
        // The flag is tested first, so a port open at the frame is counted there whatever its time
        // says. Otherwise a negative time means the child gave up waiting for the port.
        if (run.get("port", "atframe") != 0) {
            ++atFrame;
        } else if (opened < 0) {
            ++never;
        } else {
            after.push_back(opened);
        }
    }
    std::printf(
        "serial port (a pseudo-terminal as COM1, the saved port): open before the first "
        "frame in %d of %zu starts",
        atFrame, main.size());
    // median() and best() need at least one value, and the list is empty when no port was opened
    // after the frame.
    if (!after.empty()) {
        std::printf(
            "; opened after it in %zu, at most %.1f ms (median), %.1f ms (best) after the frame",
            after.size(), median(after), best(after));
    }
    if (never != 0) {
        std::printf("; never opened in %d", never);
    }
    std::printf("\n");
}

void printDialogs(const std::vector<Run>& main) {
    // The counts come from the first counted run alone, while the times and sizes below are
    // medians over all runs. front() is valid because main() gets here only after at least one
    // successful round.
    const double count = main.front().get("dialogs", "count");
    const double later = main.front().get("dialogs", "later");
    if (later != 0) {
        std::printf("dialogs made after the first frame: %.0f\n", later);
    }
    if (count == 0) {
        std::printf("dialogs before the first frame: none besides the port dialog\n");
        return;
    }
    const double build =
        median(column(main, [](const Run& r) { return r.get("dialogs", "build"); }));
    const double windowBuild =
        median(column(main, [](const Run& r) { return r.get("figures", "build"); }));
    // Heap and resident figures arrive in KiB and are divided by 1024 when printed. The
    // percentages guard against a zero total; a dialog build of 30 ms within 120 ms prints as 25%.
    const double heap = median(column(main, [](const Run& r) { return r.get("dialogs", "heap"); }));
    const double windowHeap =
        median(column(main, [](const Run& r) { return r.get("figures", "heap"); }));
    const double resident =
        median(column(main, [](const Run& r) { return r.get("dialogs", "rss"); }));
    std::printf(
        "dialogs before the first frame (hidden, made by the language switch; medians, measured "
        "from the "
        "first\n"
        "event any of them received to the end of the window's constructor):\n"
        "  %.0f dialogs with %.0f of the process's %.0f widgets\n"
        "  build %.1f ms of the window's %.1f ms (%.0f%%), heap %.2f MiB of %.2f MiB (%.0f%%), "
        "resident +%.2f MiB\n",
        count, main.front().get("dialogs", "widgets"), main.front().get("dialogs", "all"), build,
        windowBuild, windowBuild > 0 ? 100 * build / windowBuild : 0, heap / 1024,
        windowHeap / 1024, windowHeap > 0 ? 100 * heap / windowHeap : 0, resident / 1024);
}

int usage() {
    std::fprintf(stderr,
                 "usage: bench_startup [RUNS]   (1 to %d starts of each window, default %d)\n",
                 kMaxRuns, kDefaultRuns);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    // Read before anything else, since in the child this is the zero point of its in-process
    // times.
    const StartupClock::time_point entered = StartupClock::now();
    if (argc == 4 && std::string_view(argv[1]) == kChildFlag) {
        return runStartupChild(argc, argv, entered, argv[2], argv[3]);
    }
    int runs = kDefaultRuns;
    if (argc > 2) {
        return usage();
    }
    if (argc == 2) {
        char* end = nullptr;
        const long value = std::strtol(argv[1], &end, 10);
        // Rejects an empty argument, trailing characters as in "12x" and values outside the range.
        // An overflowing number is covered too, because strtol() then returns the extreme value of
        // long, which makes the cast below lossless.
        if (end == argv[1] || *end != '\0' || value < 1 || value > kMaxRuns) {
            return usage();
        }
        runs = static_cast<int>(value);
    }
    std::error_code error;
    // The link names the running executable itself, so the child is the same program however this
    // one was started. On failure the path is empty, which is checked further down because the
    // next call reuses error.
    const std::string program = fs::read_symlink("/proc/self/exe", error).string();
    fs::path temporary = fs::temp_directory_path(error);
    if (error || temporary.empty()) {
        temporary = "/tmp";
    }
    // mkdtemp() replaces the X characters in place, so the string must be writable, and scratch
    // may be taken from it only after the call.
    std::string folderTemplate = (temporary / "bench_startup.XXXXXX").string();
    if (program.empty() || ::mkdtemp(folderTemplate.data()) == nullptr) {
        std::fprintf(stderr, "bench_startup: no program path or scratch folder\n");
        return 0;
    }
    const fs::path scratch = folderTemplate;
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);

    // One uncounted start of each fills the file cache; then the two take turns, so that a
    // slow spell of the machine falls on both.
    std::vector<Run> bare;
    std::vector<Run> full;
    bool failed = false;
    // Round -1 is the uncounted one and gets suffix 0. With 10 runs k goes from -1 to 9, which
    // makes 11 starts of each window, in folders numbered 0 to 10.
    for (int k = -1; k < runs && !failed; ++k) {
        const std::string suffix = std::to_string(k + 1);
        Run a = startChild(program, kBareVariant, scratch / ("bare-" + suffix));
        Run b = startChild(program, kMainVariant, scratch / ("main-" + suffix));
        // One failure discards the whole pair, so both lists keep the same length.
        failed = !a.ok || !b.ok;
        if (k >= 0 && !failed) {
            bare.push_back(std::move(a));
            full.push_back(std::move(b));
        }
    }
    fs::remove_all(scratch, error);
    // startChild() has already printed the reason; the exit status stays 0, so a failed
    // measurement does not stop a build.
    if (failed) {
        return 0;
    }

    std::printf(
        "start-up on the offscreen platform: %d starts of each window, each in a fresh process, in "
        "turns, after one uncounted start of each\n"
        "  bare: QMainWindow with a menu bar and a 17x9 QTableWidget; qm310: the main window on a\n"
        "  scratch parameter file, empty settings and one serial port, a pseudo-terminal as COM1\n"
        "  and the saved port\n"
        "  in-process: the child's own clock from main() to the end of the first paint after "
        "show()\n"
        "  spawn: this process's wall time from spawning the child to reading its \"shown\" line\n"
        "        (adds exec, loading the libraries and static set-up before main())\n\n",
        runs);
    std::printf("%-28s %17s   %17s   %17s   %13s\n", "", "bare Qt window", "qm310 main window",
                "difference", "ratio");
    std::printf("%-28s %8s %8s   %8s %8s   %8s %8s   %6s %6s\n", "", "median", "best", "median",
                "best", "median", "best", "median", "best");
    row("in-process to shown, ms", bare, full, [](const Run& r) { return r.shownMs; });
    row("spawn to shown, ms", bare, full, [](const Run& r) { return r.spawnMs; });
    row("  QApplication, ms", bare, full, [](const Run& r) { return r.get("figures", "app"); });
    row("  window built, ms", bare, full, [](const Run& r) { return r.get("figures", "build"); });
    row("  show to first paint, ms", bare, full,
        [](const Run& r) { return r.get("figures", "show"); });
    // The child reports KiB, so 51200 is shown as 50.0 MiB.
    row("peak resident, MiB", bare, full,
        [](const Run& r) { return r.get("figures", "peak") / 1024; });
    row("heap of the window, MiB", bare, full,
        [](const Run& r) { return r.get("figures", "heap") / 1024; });
    std::printf("\n");
    printPort(full);
    printDialogs(full);

    int forced = 0;
    int boxes = 0;
    for (const std::vector<Run>* runsOf : {&bare, &full}) {
        for (const Run& run : *runsOf) {
            // forced is a yes-or-no figure and counts starts, whereas boxes adds up the message
            // boxes of all of them, so it can exceed the number of starts.
            forced += run.get("figures", "forced") != 0 ? 1 : 0;
            boxes += static_cast<int>(run.get("figures", "boxes"));
        }
    }
    if (forced != 0 || boxes != 0) {
        std::printf("note: %d starts painted only through grab(); %d message boxes at start-up\n",
                    forced, boxes);
    }
    return 0;
}
