// qm310-sim: a simulated radio on a pseudo-terminal, the peer of the end-to-end tests and the
// demo radio. It prints the device to open on its first line and serves until it is told to end.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "pty_line.h"
#include "sim/line_pacer.h"
#include "sim/sim_options.h"
#include "sim/simulated_radio.h"
#include "storage/profile_file.h"
#include "transcript.h"
#include "version.h"

namespace qm310::sim {
namespace {

enum ExitCode { kOk = 0, kNoTerminal = 1, kBadOptions = 2, kBadImage = 3, kSaveFailed = 4 };

// How often a line without a program is looked at again: the master reports a hang-up for as
// long as nobody holds the device, so it cannot simply be waited on.
constexpr int kIdleRecheckMs = 10;
// The gap between the pieces of a split reply, long enough for the program to see each piece
// in its own notification.
constexpr auto kPieceGap = std::chrono::milliseconds(5);

// A sleep may wake a few hundred microseconds late; the last stretch is spun so that the
// simulator adds next to nothing to the wire time of a session (two waits per exchange).
constexpr auto kSpinMargin = std::chrono::microseconds(400);

void waitUntil(LinePacer::Clock::time_point deadline) {
    if (deadline - LinePacer::Clock::now() > kSpinMargin) {
        std::this_thread::sleep_until(deadline - kSpinMargin);
    }
    while (LinePacer::Clock::now() < deadline) {
    }
}

volatile sig_atomic_t gStopRequested = 0;
int gWakePipe[2] = {-1, -1};

void onStopSignal(int) {
    gStopRequested = 1;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(gWakePipe[1], &byte, 1);
}

bool installSignalHandlers() {
    if (::pipe2(gWakePipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        return false;
    }
    struct sigaction action {};
    action.sa_handler = onStopSignal;
    sigemptyset(&action.sa_mask);
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
        ::sigaction(signal, &action, nullptr);
    }
    return true;
}

const char* commandName(CommandKind kind) {
    switch (kind) {
        case CommandKind::Handshake:
            return "handshake";
        case CommandKind::Continue:
            return "continue";
        case CommandKind::Acknowledge:
            return "acknowledge";
        case CommandKind::Read:
            return "read";
        case CommandKind::Write:
            return "write";
        case CommandKind::End:
            return "end";
    }
    return "?";
}

void printCommand(const Command& command) {
    char line[80];
    if (command.kind == CommandKind::Read || command.kind == CommandKind::Write) {
        std::snprintf(line, sizeof line, "qm310-sim: %s 0x%04X %u%s", commandName(command.kind),
                      command.address, command.length, command.served ? "" : " (not served)");
    } else {
        std::snprintf(line, sizeof line, "qm310-sim: %s%s", commandName(command.kind),
                      command.served ? "" : " (not answered)");
    }
    std::cerr << line << std::endl;
}

class SimulatorLoop {
  public:
    SimulatorLoop(PtyLine& line, SimulatedRadio& radio, const SimOptions& options,
                  Transcript& transcript)
        : line_(line),
          radio_(radio),
          options_(options),
          transcript_(transcript),
          input_(options.baud),
          output_(options.baud) {}

    void run();

  private:
    void takeBytes(const std::vector<std::uint8_t>& bytes);
    // Reads what the program sent and takes it; false when nothing came or the line closed.
    bool takeFromLine();
    void send(const std::vector<Bytes>& pieces);
    void programGone();
    bool stdinClosed();

    PtyLine& line_;
    SimulatedRadio& radio_;
    const SimOptions& options_;
    Transcript& transcript_;
    LinePacer input_;
    LinePacer output_;
    bool programAway_ = false;
    bool done_ = false;
    bool answering_ = true;
    std::vector<std::uint8_t> received_;
    std::size_t logSeen_ = 0;
};

void SimulatorLoop::run() {
    while (!done_ && !gStopRequested) {
        // While no program holds the device the master only reports the hang-up, so it is left
        // out of the wait and looked at again shortly.
        const bool watchLine = !programAway_;
        pollfd fds[3] = {{gWakePipe[0], POLLIN, 0},
                         {watchLine ? line_.fd() : -1, POLLIN, 0},
                         {options_.watchStdin ? STDIN_FILENO : -1, POLLIN, 0}};
        if (::poll(fds, 3, watchLine ? -1 : kIdleRecheckMs) < 0 && errno != EINTR) {
            break;
        }
        if ((fds[2].revents & (POLLIN | POLLHUP)) != 0 && stdinClosed()) {
            break;
        }
        short lineEvents = fds[1].revents;
        if (!watchLine) {
            pollfd probe{line_.fd(), POLLIN, 0};
            ::poll(&probe, 1, 0);
            lineEvents = probe.revents;
            if (lineEvents == 0) {
                programAway_ = false;  // a program opened the device and has not spoken yet
            }
            if ((lineEvents & POLLIN) == 0) {
                continue;
            }
        }
        if ((lineEvents & (POLLIN | POLLHUP | POLLERR)) == 0) {
            continue;
        }
        // Data first: a program may write and close at once, and its bytes still count.
        takeFromLine();
    }
    // A program may send its last command and end before the loop has read it; a stop that comes
    // after that must still find it taken. The pseudo-terminal keeps what the program wrote even
    // after its side closed, and reports the closed line only once all of it is read. Nothing is
    // answered any more.
    answering_ = false;
    while (!done_ && takeFromLine()) {
    }
}

bool SimulatorLoop::takeFromLine() {
    switch (line_.read(received_)) {
        case PtyLine::ReadStatus::Data:
            programAway_ = false;
            takeBytes(received_);
            return true;
        case PtyLine::ReadStatus::Closed:
            if (!programAway_) {
                programGone();
            }
            return false;
        case PtyLine::ReadStatus::Nothing:
            return false;
    }
    return false;
}

void SimulatorLoop::takeBytes(const std::vector<std::uint8_t>& bytes) {
    const auto arrived = LinePacer::Clock::now();
    for (std::uint8_t byte : bytes) {
        if (done_ || programAway_) {
            return;
        }
        // Only a byte that completes a command needs its moment on the wire: the reply starts
        // once its last bit is in.
        const auto through = input_.nextByte(arrived);
        transcript_.received(byte, through);
        const std::vector<Bytes> reply = radio_.feed({&byte, 1});
        if (!reply.empty() && answering_ && !gStopRequested) {
            waitUntil(through);
            transcript_.answered(reply);
            send(reply);
        }
        const auto& log = radio_.commandLog();
        for (; logSeen_ < log.size(); ++logSeen_) {
            if (options_.verbose) {
                printCommand(log[logSeen_]);
            }
            if (log[logSeen_].kind == CommandKind::End) {
                transcript_.sessionEnded(through);
            }
            if (options_.once && log[logSeen_].kind == CommandKind::End) {
                done_ = true;
            }
        }
    }
}

void SimulatorLoop::send(const std::vector<Bytes>& pieces) {
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (i > 0) {
            std::this_thread::sleep_for(kPieceGap);
        }
        if (!output_.paced()) {
            if (!line_.write(pieces[i])) {
                programGone();
                return;
            }
            continue;
        }
        // Each byte is handed over when its last bit would have arrived, counted from the start
        // of the piece so that late wake-ups do not add up; only the last one must be punctual.
        const auto start = LinePacer::Clock::now();
        for (std::size_t k = 0; k < pieces[i].size(); ++k) {
            const auto through = output_.nextByte(start);
            if (k + 1 < pieces[i].size()) {
                std::this_thread::sleep_until(through);
            } else {
                waitUntil(through);
            }
            if (!line_.write({&pieces[i][k], 1})) {
                programGone();
                return;
            }
        }
    }
}

void SimulatorLoop::programGone() {
    // Like a cable pulled out: the radio drops the session, and whatever was still on its way to
    // the program is lost.
    programAway_ = true;
    transcript_.lineClosed();
    radio_.reset();
    if (options_.verbose) {
        std::cerr << "qm310-sim: line closed, radio idle" << std::endl;
    }
    line_.discardUnread();
}

bool SimulatorLoop::stdinClosed() {
    char buffer[256];
    const ssize_t count = ::read(STDIN_FILENO, buffer, sizeof buffer);
    return count == 0 || (count < 0 && errno != EAGAIN && errno != EINTR);
}

int runSimulator(const SimOptions& options) {
    model::MemoryImage image = model::EncodeImage(model::RadioProfile{});
    if (options.imageFile) {
        auto loaded = storage::readProfileFile(*options.imageFile);
        if (!loaded.ok()) {
            const auto& error = loaded.error();
            std::cerr << "qm310-sim: cannot use " << *options.imageFile << ": "
                      << (error.code == storage::FileErrorCode::NotAProfile
                              ? "it is not a profile file (it does not start with \"BKZ72\")"
                              : error.detail)
                      << '\n';
            return kBadImage;
        }
        image = loaded.value();
    }
    SimulatedRadio radio(image, options.fault);

    std::string error;
    std::optional<PtyLine> line = PtyLine::open(error);
    if (!line) {
        std::cerr << "qm310-sim: cannot open a pseudo-terminal: " << error << '\n';
        return kNoTerminal;
    }
    if (!installSignalHandlers()) {
        std::cerr << "qm310-sim: cannot set up signal handling\n";
        return kNoTerminal;
    }
    std::cout << line->devicePath() << std::endl;

    Transcript transcript(options.transcriptFile.value_or(std::string()));
    if (!transcript.ok()) {
        std::cerr << "qm310-sim: cannot write the transcript " << *options.transcriptFile << '\n';
        return kBadOptions;
    }
    SimulatorLoop(*line, radio, options, transcript).run();

    if (options.saveFile) {
        if (const auto failure = storage::writeProfileFile(*options.saveFile, radio.image())) {
            std::cerr << "qm310-sim: cannot save " << *options.saveFile << ": " << failure->detail
                      << '\n';
            return kSaveFailed;
        }
    }
    return kOk;
}

}  // namespace
}  // namespace qm310::sim

int main(int argc, char** argv) {
    using namespace qm310::sim;
    const SimOptionsResult parsed =
        parseSimOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.options) {
        std::cerr << "qm310-sim: " << parsed.error << '\n';
        return kBadOptions;
    }
    if (parsed.options->help) {
        std::cout << simUsage();
        return kOk;
    }
    if (parsed.options->version) {
        std::cout << "qm310-sim " << qm310::kVersion << '\n';
        return kOk;
    }
    return runSimulator(*parsed.options);
}
