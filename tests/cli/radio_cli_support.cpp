/*
 * Starts the real command line program and the simulated radio as child processes and hands a test
 * what they left behind: exit code or signal, output, and memory image. Both ways of running the
 * program go through `spawnCli`, which gives it a data folder belonging to the current test;
 * `runCli` connects it to plain files and waits, while `TerminalCli` puts it on a pseudo-terminal
 * so that a test can type or send signals before calling `finish`. `SimulatedRadioProgram` keeps
 * its image files in a temporary folder, and its memory can be read only after the simulator has
 * been stopped.
 */
#include "cli/radio_cli_support.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>
#include <sstream>

#include "storage/profile_file.h"

extern char** environ;

namespace qm310::cli::test {

namespace fs = std::filesystem;

namespace {

// Longer than any session, time-outs included, even under the sanitizers.
constexpr auto kRunTimeout = std::chrono::seconds(20);

// Inherited variables that `extra` also names are dropped before its entries are added, so no name
// occurs twice. The name ends at the first '=': "A=b=c" is variable A.
std::vector<std::string> environmentWith(const std::map<std::string, std::string>& extra) {
    std::vector<std::string> entries;
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string entry(*e);
        const std::string name = entry.substr(0, entry.find('='));
        if (extra.count(name) == 0) {
            entries.push_back(entry);
        }
    }
    for (const auto& [name, value] : extra) {
        entries.push_back(name + "=" + value);
    }
    return entries;
}

// The pointers lead into the given strings, which must outlive the result and stay unchanged. The
// null at the end is how `posix_spawn` finds the end of the list.
std::vector<char*> pointers(std::vector<std::string>& strings) {
    std::vector<char*> result;
    for (std::string& s : strings) {
        result.push_back(s.data());
    }
    result.push_back(nullptr);
    return result;
}

std::string readText(const fs::path& path) {
    const Bytes bytes = readFileBytes(path);
    return std::string(bytes.begin(), bytes.end());
}

// The exit code, or -1 when the program did not end in time (it is killed then).
int waitForExit(pid_t pid) {
    const auto deadline = std::chrono::steady_clock::now() + kRunTimeout;
    int status = 0;
    while (::waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            return -1;
        }
        ::usleep(2000);
    }
    // A program ended by a signal also gives -1, so `runCli` cannot tell that from a time-out;
    // `TerminalCli::finish` reports the signal.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Gives the process id, or -1 after a recorded failure, which callers check before they wait or
// send a signal. The environment is taken by value because the default data folder is added to it.
pid_t spawnCli(const std::vector<std::string>& args, posix_spawn_file_actions_t& actions,
               std::map<std::string, std::string> environment) {
    std::vector<std::string> argv{QM310_CLI_PROGRAM};
    argv.insert(argv.end(), args.begin(), args.end());
    // The backups of the tests never reach the user's own folder.
    environment.emplace(kDataFolderVariable, testDataFolder().string());
    std::vector<std::string> env = environmentWith(environment);
    std::vector<char*> argp = pointers(argv);
    std::vector<char*> envp = pointers(env);
    pid_t pid = -1;
    const int spawned =
        posix_spawn(&pid, QM310_CLI_PROGRAM, &actions, nullptr, argp.data(), envp.data());
    EXPECT_EQ(spawned, 0) << QM310_CLI_PROGRAM;
    return spawned == 0 ? pid : -1;
}

}  // namespace

const fs::path& testDataFolder() {
    // One for each test: a backup one test leaves is no backup of another's radio, and a report
    // that names the last backup must not depend on which tests ran before it.
    struct DataFolder {
        // Declared before `path`, which is built from it. The map is static, so the folders last
        // until the test program ends.
        sim::TempFolder folder;
        fs::path path = folder / "data";
    };
    static std::map<std::string, DataFolder> folders;
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string name =
        test == nullptr ? std::string() : std::string(test->test_suite_name()) + "." + test->name();
    // The first call in a test creates its folder and later calls find the same one, so several
    // runs within a test share their backups. References into a map stay valid as it grows.
    return folders[name].path;
}

CliRun runCli(const std::vector<std::string>& args, const CliInput& input) {
    // Kept apart from the test's files, so a test can see that the program left none behind.
    const sim::TempFolder io;
    const fs::path inPath = io / "stdin";
    const fs::path outPath = io / "stdout";
    const fs::path errPath = io / "stderr";
    if (input.stdinText) {
        std::ofstream(inPath, std::ios::binary) << *input.stdinText;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Without text the program reads end of file at once and cannot wait on the terminal the tests
    // were started from.
    posix_spawn_file_actions_addopen(&actions, 0, input.stdinText ? inPath.c_str() : "/dev/null",
                                     O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    const pid_t pid = spawnCli(args, actions, input.environment);
    posix_spawn_file_actions_destroy(&actions);
    CliRun run;
    if (pid > 0) {
        run.code = waitForExit(pid);
    }
    // Read only after the program has ended, when both files are complete. If it never started
    // they may not exist, which gives empty text.
    run.out = readText(outPath);
    run.err = readText(errPath);
    return run;
}

// Standard input and error are the terminal, while standard output goes to a file, so a test can
// tell the two outputs apart. The close-on-exec flag keeps the master side out of the child.
TerminalCli::TerminalCli(const std::vector<std::string>& args) : outPath_(io_ / "stdout") {
    // A fresh pseudo-terminal is in the mode a login terminal has: lines, echo on.
    master_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master_ < 0 || ::grantpt(master_) != 0 || ::unlockpt(master_) != 0) {
        ADD_FAILURE() << "no pseudo-terminal";
        return;
    }
    // The name is usable only after `grantpt` and `unlockpt`; it is copied because `ptsname`
    // returns a static buffer.
    const std::string slave = ::ptsname(master_);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, slave.c_str(), O_RDWR | O_NOCTTY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, outPath_.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    // File actions run in the order they were added, so descriptor 0 is already the terminal when
    // it is duplicated here.
    posix_spawn_file_actions_adddup2(&actions, 0, 2);
    pid_ = spawnCli(args, actions, {});
    posix_spawn_file_actions_destroy(&actions);
}

// The process is still there only if the test left before `finish`, for example through a failed
// `ASSERT`; it is killed and reaped so that it does not outlive the test.
TerminalCli::~TerminalCli() {
    if (pid_ > 0) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
    if (master_ >= 0) {
        ::close(master_);
    }
}

// Adds at most one buffer to the screen. False means either that nothing came in time or that the
// terminal was closed, so callers keep their own deadline or watch the process.
bool TerminalCli::readSome(int timeoutMs) {
    pollfd waiting{master_, POLLIN, 0};
    if (::poll(&waiting, 1, timeoutMs) <= 0) {
        return false;
    }
    char buffer[512];
    const ssize_t count = ::read(master_, buffer, sizeof buffer);
    if (count <= 0) {
        return false;  // EIO: the program closed the terminal
    }
    screen_.append(buffer, static_cast<std::size_t>(count));
    return true;
}

// Searches everything shown since the start, so text that appeared earlier succeeds at once.
bool TerminalCli::waitFor(const std::string& text) {
    const auto deadline = std::chrono::steady_clock::now() + kRunTimeout;
    while (screen_.find(text) == std::string::npos) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        // After the program closes the terminal, reads fail without waiting; the short sleep keeps
        // this loop from spinning until the deadline.
        if (!readSome(100)) {
            ::usleep(2000);
        }
    }
    return true;
}

// Goes to the one process, not through the terminal. A failed `ASSERT` leaves only this method,
// and the test carries on.
void TerminalCli::signal(int number) {
    ASSERT_GT(pid_, 0);
    ASSERT_EQ(::kill(pid_, number), 0);
}

// The terminal hands over whole lines, so the text must bring its own line end.
void TerminalCli::type(const std::string& text) {
    ASSERT_EQ(::write(master_, text.data(), text.size()), static_cast<ssize_t>(text.size()));
}

CliRun TerminalCli::finish() {
    CliRun run;
    if (pid_ > 0) {
        // The terminal is read on while waiting, so a full buffer cannot hold the program up.
        const auto deadline = std::chrono::steady_clock::now() + kRunTimeout;
        int status = 0;
        pid_t ended = 0;
        while ((ended = ::waitpid(pid_, &status, WNOHANG)) == 0 &&
               std::chrono::steady_clock::now() < deadline) {
            readSome(10);
        }
        // On a time-out neither `code` nor `signal` is set from the status, so the SIGKILL sent
        // here is not reported as the program's own end.
        if (ended == 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, &status, 0);
        } else if (ended == pid_ && WIFEXITED(status)) {
            run.code = WEXITSTATUS(status);
        } else if (ended == pid_ && WIFSIGNALED(status)) {
            run.signal = WTERMSIG(status);
        }
        // The process has been reaped and its id may be reused, so the destructor must not signal
        // it.
        pid_ = -1;
        // Takes in what was written between the last read and the program's end.
        while (readSome(0)) {
        }
    }
    run.out = readText(outPath_);
    run.err = screen_;
    return run;
}

std::string writeImageFile(const fs::path& path, const model::MemoryImage& image) {
    EXPECT_EQ(storage::writeProfileFile(path, image), std::nullopt) << path;
    return path.string();
}

// An unreadable file gives a default image and records no failure here; the caller's comparison
// has to show it.
model::MemoryImage readImageFile(const fs::path& path) {
    auto image = storage::readProfileFile(path);
    return image.ok() ? image.value() : model::MemoryImage{};
}

Bytes readFileBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The address must lie within the image with 16 bytes left after it; nothing checks this.
Bytes blockAt(const model::MemoryImage& image, std::uint16_t address) {
    const auto from = image.begin() + (address - model::ImageAddress);
    return Bytes(from, from + 16);
}

// A final line end adds no empty line: "a\nb\n" gives two lines and empty text none. A "\r" from a
// terminal stays on its line.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        result.push_back(line);
    }
    return result;
}

// Only the first channel and two function settings are set here; the rest keeps the values a new
// profile starts with.
model::RadioProfile profileToWrite() {
    model::RadioProfile profile;
    profile.functionSettings.voicePrompt = 1;
    profile.functionSettings.squelchLevel = 6;
    profile.channels[0].rxFrequency = "438.12500";
    profile.channels[0].txFrequency = "438.12500";
    profile.channels[0].rxTone = model::ToneCode::off();
    profile.channels[0].txTone = model::ToneCode::off();
    profile.channels[0].power = model::Power::High;
    profile.channels[0].busyLockout = model::BusyLockout::Off;
    profile.channels[0].bandwidth = model::Bandwidth::Wide;
    profile.channels[0].scanAdd = model::ScanAdd::Yes;
    return profile;
}

// Fills up with 0xFF to 16 bytes, so "1234" becomes its four characters and twelve 0xFF; a longer
// password is cut to 16.
Bytes passwordBlock(const std::string& password) {
    Bytes block(password.begin(), password.end());
    block.resize(16, 0xFF);
    return block;
}

SimulatedRadioProgram::SimulatedRadioProgram(const model::MemoryImage& memory,
                                             std::vector<std::string> extra)
    : folder_((temp_ / "x").parent_path()) {
    const std::string memoryFile = writeImageFile(folder_ / "radio.DAT", memory);
    std::vector<std::string> args{"--image", memoryFile, "--save", (folder_ / "saved.DAT").string(),
                                  "--verbose"};
    // The default is added only when the test names no rate, so the option is not passed twice. It
    // must be an element of its own to be found.
    if (std::find(extra.begin(), extra.end(), "--baud") == extra.end()) {
        args.insert(args.end(), {"--baud", "0"});
    }
    args.insert(args.end(), extra.begin(), extra.end());
    sim_ = std::make_unique<sim::SimProcess>(args);
    EXPECT_FALSE(sim_->devicePath().empty()) << "qm310-sim printed no device";
}

// The image is saved on the way out, so the file is read only after the process has ended.
model::MemoryImage SimulatedRadioProgram::stopAndSave() {
    sim_->signal(SIGTERM);
    const std::optional<int> code = sim_->waitForExit();
    EXPECT_EQ(code, 0) << "qm310-sim did not end cleanly";
    return readImageFile(folder_ / "saved.DAT");
}

// Waiting for the hang-up first lets the simulator take in and log everything the program sent
// before it is stopped.
model::MemoryImage SimulatedRadioProgram::stopOnceTheLineClosed() {
    EXPECT_TRUE(waitForLog("qm310-sim: line closed"));
    return stopAndSave();
}

// SIGKILL leaves the simulator no chance to save or say goodbye; waiting for its end means it is
// gone when this returns.
void SimulatedRadioProgram::kill() {
    sim_->signal(SIGKILL);
    sim_->waitForExit();
}

}  // namespace qm310::cli::test
