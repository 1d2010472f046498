// The real qm310-sim program for end-to-end tests: started with its options, its device read off
// its first line, and a plain POSIX client for the device.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace qm310::sim {

// Long enough never to fire on a healthy run, even under the sanitizers.
inline constexpr std::chrono::milliseconds kIoTimeout{5'000};

class SimProcess {
  public:
    // Its standard input is empty (/dev/null).
    explicit SimProcess(const std::vector<std::string>& args);
    ~SimProcess();
    SimProcess(const SimProcess&) = delete;
    SimProcess& operator=(const SimProcess&) = delete;

    // The first line of standard output; empty when none came.
    const std::string& devicePath() const { return devicePath_; }
    // Reads standard error until text shows; false when it never does.
    bool waitForStderr(const std::string& text);
    // All of standard error, once it has ended.
    std::string stderrText();

    void signal(int signal);
    // Stops it where it is (SIGSTOP) and returns once it has stopped; resume() lets it go on.
    void suspend();
    void resume();
    // Its exit status once it has ended by itself or after a signal; nullopt when it did not end
    // within the time-out or was killed by a signal.
    std::optional<int> waitForExit();

  private:
    bool readStderr(std::chrono::steady_clock::time_point deadline);

    pid_t pid_ = -1;
    int stdout_ = -1;
    int stderr_ = -1;
    std::string devicePath_;
    std::string stderrSoFar_;
};

// The program's side of the line, without any terminal set-up of its own: the bytes must pass
// unchanged with the settings the simulator made.
class PtyClient {
  public:
    explicit PtyClient(const std::string& devicePath);
    ~PtyClient();
    PtyClient(const PtyClient&) = delete;
    PtyClient& operator=(const PtyClient&) = delete;

    bool isOpen() const { return fd_ >= 0; }
    void close();
    bool send(const std::vector<std::uint8_t>& bytes);
    // Exactly count bytes, or what came before the time-out.
    std::vector<std::uint8_t> receive(std::size_t count);

  private:
    int fd_ = -1;
};

class TempFolder {
  public:
    TempFolder();
    ~TempFolder();
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

  private:
    std::filesystem::path path_;
};

}  // namespace qm310::sim
