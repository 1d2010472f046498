// The radio commands run as a user runs them: the real qm310-cli against the real qm310-sim over
// a pseudo-terminal, with standard input from a text or a terminal and the simulator's memory
// looked at through its --save file.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/memory_image.h"
#include "sim/sim_process.h"

namespace qm310::cli::test {

using Bytes = std::vector<std::uint8_t>;

struct CliRun {
    int code = -1;   // -1 when it did not end by itself
    int signal = 0;  // the signal that ended it, when one did
    std::string out;
    std::string err;
};

struct CliInput {
    std::optional<std::string> stdinText;            // standard input; /dev/null without it
    std::map<std::string, std::string> environment;  // set on top of the test's own
};

// The data folder (QM310_DATA_DIR) of every run that does not set one: one for each test, all
// removed at the end of the test program, so that backups never land in the user's own folder.
inline constexpr char kDataFolderVariable[] = "QM310_DATA_DIR";
const std::filesystem::path& testDataFolder();

// Runs qm310-cli with args and waits for it to end.
CliRun runCli(const std::vector<std::string>& args, const CliInput& input = {});

// qm310-cli with a pseudo-terminal as standard input and standard error, for the prompts and
// the progress bar; standard output goes to a file.
class TerminalCli {
  public:
    explicit TerminalCli(const std::vector<std::string>& args);
    ~TerminalCli();
    TerminalCli(const TerminalCli&) = delete;
    TerminalCli& operator=(const TerminalCli&) = delete;

    // Reads the terminal until text has appeared; false when it does not within the time-out.
    bool waitFor(const std::string& text);
    // Types text as a user does.
    void type(const std::string& text);
    // Sends it a signal, as Ctrl+C or a kill does.
    void signal(int number);
    // Waits for the end; the terminal's whole output is in screen() afterwards.
    CliRun finish();
    const std::string& screen() const { return screen_; }

  private:
    bool readSome(int timeoutMs);

    sim::TempFolder io_;
    std::filesystem::path outPath_;
    pid_t pid_ = -1;
    int master_ = -1;
    std::string screen_;
};

// A profile file holding image.
std::string writeImageFile(const std::filesystem::path& path, const model::MemoryImage& image);
// The image in a profile file; empty when it cannot be read.
model::MemoryImage readImageFile(const std::filesystem::path& path);
Bytes readFileBytes(const std::filesystem::path& path);

// 16 bytes of an image from a radio address on.
Bytes blockAt(const model::MemoryImage& image, std::uint16_t address);

// The lines of a text, without their line ends.
std::vector<std::string> lines(const std::string& text);

// A profile to write: one channel, Chinese voice prompts, squelch 6.
model::RadioProfile profileToWrite();

// The radio's password block for a password: its characters, then 0xFF.
Bytes passwordBlock(const std::string& password);

// A simulator serving from a profile file of its own and saving its memory into another when
// it ends, in a fresh folder.
class SimulatedRadioProgram {
  public:
    // extra: further options, e.g. {"--fault", "split"}; --baud 0 unless extra sets a baud.
    SimulatedRadioProgram(const model::MemoryImage& memory, std::vector<std::string> extra = {});

    const std::string& device() const { return sim_->devicePath(); }
    const std::filesystem::path& folder() const { return folder_; }
    std::filesystem::path path(const std::string& name) const { return folder_ / name; }
    // Ends the simulator and gives the memory it saved (0x0010-0x035F); empty on failure.
    model::MemoryImage stopAndSave();
    // The same once the tool has gone and the simulator has seen the line close: what the
    // tool sent last (the end command) is in its log by then.
    model::MemoryImage stopOnceTheLineClosed();
    // Waits until its log of commands shows text; false when it does not within the time-out.
    bool waitForLog(const std::string& text) { return sim_->waitForStderr(text); }
    // Ends it at once, as a pulled cable ends the line.
    void kill();
    // Its log of commands (--verbose), once it has ended.
    std::string log() { return sim_->stderrText(); }

  private:
    sim::TempFolder temp_;
    std::filesystem::path folder_;
    std::unique_ptr<sim::SimProcess> sim_;
};

}  // namespace qm310::cli::test
