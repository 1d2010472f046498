// Ports under attack, with the real qm310-cli: a name with control characters (against
// qm310-sim) is written as any other port and shown with its control characters as escapes in
// every line, so that no name can forge a summary line or drive the terminal; and a port that
// another program holds for itself alone is reported busy with its holder and left as it was.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <fstream>

#include "cli/radio_cli_support.h"

namespace qm310::cli::test {
namespace {

namespace fs = std::filesystem;

std::string escapedName(const std::string& folder) {
    return folder + "/radio\\u000aCOM9: ok, 0.1 s, verified\\u001b[2J";
}

TEST(PortNames, WithControlCharactersAreEscapedInEveryLine) {
    sim::TempFolder temp;
    SimulatedRadioProgram first(model::EncodeImage({}));
    SimulatedRadioProgram second(model::EncodeImage({}));
    const fs::path forged = temp / "radio\nCOM9: ok, 0.1 s, verified\x1b[2J";
    fs::create_symlink(first.device(), forged);
    const std::string file =
        writeImageFile(temp / "profile.DAT", model::EncodeImage(profileToWrite()));
    const std::string logFile = (temp / "fleet.csv").string();

    const CliRun write = runCli(
        {"write", "--port", forged.string(), "--port", second.device(), file, "--log", logFile});
    EXPECT_EQ(write.code, 0) << write.out << write.err;
    const std::vector<std::string> summary = lines(write.out);
    ASSERT_EQ(summary.size(), 2u) << write.out;
    EXPECT_EQ(summary[0].rfind(escapedName((temp / "x").parent_path().string()) + ": ok, ", 0), 0u)
        << write.out;
    EXPECT_EQ(summary[1].rfind(second.device() + ": ok, ", 0), 0u) << write.out;
    EXPECT_EQ(write.out.find('\x1b'), std::string::npos);
    EXPECT_EQ(write.err.find('\x1b'), std::string::npos) << write.err;

    // The record keeps the name as it is, quoted as CSV quotes a line break.
    std::ifstream log(logFile);
    const std::string record((std::istreambuf_iterator<char>(log)), {});
    EXPECT_NE(record.find(",\"" + forged.string() + "\"," + file + ",ok,not verified\n"),
              std::string::npos)
        << record;

    // A port that does not open says so on one line.
    fs::remove(forged);
    const CliRun read = runCli({"read", "--port", forged.string(), (temp / "out.DAT").string()});
    EXPECT_EQ(read.code, 3);
    EXPECT_EQ(
        read.err.rfind(
            "qm310-cli: " + escapedName((temp / "x").parent_path().string()) + ": missing: ", 0),
        0u)
        << read.err;
    EXPECT_EQ(read.err.find('\x1b'), std::string::npos) << read.err;
}

// A program that holds a pseudo-terminal's device for itself alone (TIOCEXCL), as a terminal
// program does, until it is asked whether it still does.
class ExclusiveHolder {
  public:
    ExclusiveHolder() {
        master_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
        if (master_ < 0 || ::grantpt(master_) != 0 || ::unlockpt(master_) != 0 ||
            ::pipe(ready_) != 0 || ::pipe(ask_) != 0) {
            ADD_FAILURE() << "no pseudo-terminal";
            return;
        }
        device_ = ::ptsname(master_);
        pid_ = ::fork();
        if (pid_ == 0) {
            const int fd = ::open(device_.c_str(), O_RDWR | O_NOCTTY);
            char answer = fd >= 0 && ::ioctl(fd, TIOCEXCL) == 0 ? 'y' : 'n';
            (void)!::write(ready_[1], &answer, 1);
            char go = 0;
            (void)!::read(ask_[0], &go, 1);
            int exclusive = 0;
            answer = ::ioctl(fd, TIOCGEXCL, &exclusive) == 0 && exclusive != 0 ? 'y' : 'n';
            (void)!::write(ready_[1], &answer, 1);
            ::_exit(0);
        }
        char answer = 0;
        held_ = ::read(ready_[0], &answer, 1) == 1 && answer == 'y';
    }
    ~ExclusiveHolder() {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
        for (const int fd : {master_, ready_[0], ready_[1], ask_[0], ask_[1]}) {
            if (fd >= 0) {
                ::close(fd);
            }
        }
    }
    ExclusiveHolder(const ExclusiveHolder&) = delete;
    ExclusiveHolder& operator=(const ExclusiveHolder&) = delete;

    const std::string& device() const { return device_; }
    pid_t pid() const { return pid_; }
    bool held() const { return held_; }
    bool stillExclusive() {
        char answer = 'g';
        return ::write(ask_[1], &answer, 1) == 1 && ::read(ready_[0], &answer, 1) == 1 &&
               answer == 'y';
    }

  private:
    int master_ = -1;
    int ready_[2] = {-1, -1};
    int ask_[2] = {-1, -1};
    std::string device_;
    pid_t pid_ = -1;
    bool held_ = false;
};

// The name this test program runs under, as the system gives it (at most 15 characters).
std::string ownProgramName() {
    std::ifstream comm("/proc/self/comm");
    std::string name;
    std::getline(comm, name);
    return name;
}

TEST(HeldPort, IsReportedBusyWithItsHolderAndKeepsItsExclusiveMode) {
    ExclusiveHolder holder;
    ASSERT_TRUE(holder.held());
    sim::TempFolder temp;
    const fs::path config = temp / "config";
    fs::create_directories(config / "qm310");
    std::ofstream(config / "qm310" / "qm310.ini") << "[ports]\nCOM1=" << holder.device() << "\n";

    const CliRun ports = runCli({"ports"}, {std::nullopt, {{"XDG_CONFIG_HOME", config.string()}}});
    EXPECT_EQ(ports.code, 0) << ports.err;
    const std::vector<std::string> rows = lines(ports.out);
    ASSERT_GE(rows.size(), 2u) << ports.out;
    EXPECT_EQ(rows[0], "COM1   " + holder.device() + "  busy: another program is using the port")
        << ports.out;
    EXPECT_EQ(rows[1], "       Held by " + ownProgramName() + " (process " +
                           std::to_string(holder.pid()) + ")")
        << ports.out;
    EXPECT_TRUE(holder.stillExclusive()) << "the probe cleared the holder's exclusive mode";
}

}  // namespace
}  // namespace qm310::cli::test
