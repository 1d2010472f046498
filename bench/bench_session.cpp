// How close a read and a write come to the wire: each runs against qm310-sim at 9600 baud
// through the serial link and the session driver as qm310-cli runs them (in this process, so
// the program's start-up is not counted), and its wall time is set against the time its bytes
// need on the wire, ten bits a byte both ways. A bare replay of the same bytes shows what the
// simulator and the pseudo-terminal themselves add. Prints its figures; never fails a build.
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <sstream>
#include <vector>

#include "bench/sample_profile.h"
#include "link/serial_link.h"
#include "link/session_driver.h"
#include "sim/sim_process.h"

namespace {

using namespace qm310;
using Clock = std::chrono::steady_clock;
using Bytes = std::vector<std::uint8_t>;

constexpr int kBaud = 9600;
constexpr int kBitsPerByte = 10;
constexpr int kRounds = 5;

// One command of a session and the number of bytes the radio sent before the next.
struct Exchange {
    Bytes command;
    std::size_t replyBytes = 0;
};

// The session driver with a record of every exchange and of the time the program takes from a
// reply's notification to the command it answers with.
class CountingDriver : public link::SessionDriver {
  public:
    explicit CountingDriver(link::SerialLink& link) : SessionDriver(link) {
        // Connected before the driver's own handler (made at the start), so it runs first.
        QObject::connect(&link, &link::SerialLink::dataReceived, &context_,
                         [this](const QByteArray& bytes) {
                             if (!script.empty()) {
                                 script.back().replyBytes += static_cast<std::size_t>(bytes.size());
                             }
                             notifiedAt_ = Clock::now();
                             pendingReply_ = true;
                         });
    }

    void send(std::span<const std::uint8_t> command) override {
        if (pendingReply_) {
            reactions.push_back(Clock::now() - notifiedAt_);
            pendingReply_ = false;
        }
        script.push_back({Bytes(command.begin(), command.end()), 0});
        SessionDriver::send(command);
    }

    std::vector<Exchange> script;
    std::vector<Clock::duration> reactions;

  private:
    QObject context_;  // ends the record's connection with the session
    Clock::time_point notifiedAt_;
    bool pendingReply_ = false;
};

struct Round {
    bool ok = false;
    double wallSeconds = 0;
    std::vector<Exchange> script;
    double meanReactionUs = 0;
    double maxReactionUs = 0;
};

// Bytes on the wire both ways, without the end command: it goes out after the session has
// ended and nothing waits for it.
std::size_t wireBytes(const std::vector<Exchange>& script) {
    std::size_t bytes = 0;
    for (std::size_t k = 0; k + 1 < script.size(); ++k) {
        bytes += script[k].command.size() + script[k].replyBytes;
    }
    return bytes;
}

double wireSeconds(const std::vector<Exchange>& script) {
    return static_cast<double>(wireBytes(script) * kBitsPerByte) / kBaud;
}

// Lets the end command of the last round reach the radio before the next round starts.
void settle() {
    QEventLoop loop;
    QTimer::singleShot(100, &loop, &QEventLoop::quit);
    loop.exec();
}

Round runRound(link::SerialLink& link, link::SessionJob job, const model::MemoryImage& image) {
    CountingDriver session(link);
    QEventLoop loop;
    std::optional<link::SessionOutcome> outcome;
    QObject::connect(&session, &link::SessionDriver::ended, &loop,
                     [&](const link::SessionResult& result) {
                         outcome = result.outcome;
                         loop.quit();
                     });
    const auto start = Clock::now();
    if (job == link::SessionJob::Read ? session.startRead()
                                      : session.startWrite(image, model::WriteScope::Normal)) {
        loop.exec();
    }
    const auto wall = Clock::now() - start;
    session.shutDown();

    Round round;
    round.ok = outcome == link::SessionOutcome::Succeeded;
    round.wallSeconds = std::chrono::duration<double>(wall).count();
    round.script = session.script;
    double total = 0;
    for (const Clock::duration reaction : session.reactions) {
        const double us = std::chrono::duration<double, std::micro>(reaction).count();
        total += us;
        round.maxReactionUs = std::max(round.maxReactionUs, us);
    }
    if (!session.reactions.empty()) {
        round.meanReactionUs = total / static_cast<double>(session.reactions.size());
    }
    return round;
}

// The same exchanges by a bare POSIX client that writes each command and reads its reply with
// blocking calls: what the simulator and the pseudo-terminal cost without Qt and the session.
// The wall time in seconds, or a negative number when the radio did not answer alike.
double replay(const std::string& device, const std::vector<Exchange>& script) {
    const int fd = ::open(device.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        return -1;
    }
    termios settings{};
    ::tcgetattr(fd, &settings);
    ::cfmakeraw(&settings);
    ::tcsetattr(fd, TCSANOW, &settings);
    double wall = -1;
    const auto start = Clock::now();
    bool ok = true;
    for (std::size_t k = 0; ok && k < script.size(); ++k) {
        if (k + 1 == script.size()) {
            wall = std::chrono::duration<double>(Clock::now() - start).count();
        }
        const Bytes& command = script[k].command;
        ok = ::write(fd, command.data(), command.size()) == static_cast<ssize_t>(command.size());
        for (std::size_t got = 0; ok && got < script[k].replyBytes;) {
            pollfd waiting{fd, POLLIN, 0};
            std::uint8_t buffer[256];
            ok = ::poll(&waiting, 1, 3000) > 0;
            const ssize_t count =
                ok ? ::read(fd, buffer, std::min(sizeof buffer, script[k].replyBytes - got)) : -1;
            ok = count > 0;
            got += ok ? static_cast<std::size_t>(count) : 0;
        }
    }
    ::tcdrain(fd);
    ::close(fd);
    return ok ? wall : -1;
}

template <typename T>
T median(std::vector<T> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

struct JobFigures {
    std::vector<Round> rounds;
    std::vector<double> replays;
};

// kRounds rounds of a read and of a write against a simulator at baud, each followed by as many
// bare replays of its last round; empty when a round failed.
std::vector<JobFigures> measure(int baud, const model::MemoryImage& image) {
    sim::SimProcess radio({"--baud", std::to_string(baud)});
    link::SerialLink link;
    if (radio.devicePath().empty() ||
        !link.openDevice(QString::fromStdString(radio.devicePath()))) {
        std::fprintf(stderr, "bench_session: no simulated radio at %d baud\n", baud);
        return {};
    }
    std::vector<JobFigures> results;
    for (const link::SessionJob job : {link::SessionJob::Read, link::SessionJob::Write}) {
        JobFigures figures;
        for (int k = 0; k < kRounds; ++k) {
            settle();
            Round round = runRound(link, job, image);
            if (!round.ok) {
                std::fprintf(stderr, "bench_session: a round failed at %d baud\n", baud);
                return {};
            }
            figures.rounds.push_back(std::move(round));
        }
        results.push_back(std::move(figures));
    }
    settle();
    link.close();
    for (JobFigures& figures : results) {
        for (int k = 0; k < kRounds; ++k) {
            const double wall = replay(radio.devicePath(), figures.rounds.back().script);
            if (wall < 0) {
                std::fprintf(stderr, "bench_session: a bare replay failed at %d baud\n", baud);
                return {};
            }
            figures.replays.push_back(wall);
        }
    }
    return results;
}

void report(const char* name, const JobFigures& paced, const JobFigures& unpaced) {
    std::vector<double> walls;
    std::vector<double> ratios;
    std::vector<double> reactions;
    double maxReaction = 0;
    for (const Round& round : paced.rounds) {
        walls.push_back(round.wallSeconds);
        ratios.push_back(round.wallSeconds / wireSeconds(round.script));
        reactions.push_back(round.meanReactionUs);
        maxReaction = std::max(maxReaction, round.maxReactionUs);
    }
    const std::vector<Exchange>& script = paced.rounds.front().script;
    const double bound = wireSeconds(script);
    const double wall = median(walls);
    const std::size_t exchanges = script.size() - 1;
    std::vector<double> unpacedWalls;
    for (const Round& round : unpaced.rounds) {
        unpacedWalls.push_back(round.wallSeconds);
    }
    std::printf(
        "%-5s wall %.4f s, wire bound %.4f s (%zu bytes), ratio %.4f (best %.4f)\n"
        "      above the bound: %.1f ms over %zu exchanges, %.0f us each; the program's own "
        "reaction %.0f us mean, %.0f us max\n"
        "      bare POSIX replay of the same exchanges: ratio %.4f (best %.4f)\n"
        "      unpaced simulator: session %.0f us an exchange, bare replay %.0f us\n",
        name, wall, bound, wireBytes(script), wall / bound,
        *std::min_element(ratios.begin(), ratios.end()), (wall - bound) * 1e3, exchanges,
        (wall - bound) * 1e6 / static_cast<double>(exchanges), median(reactions), maxReaction,
        median(paced.replays) / bound,
        *std::min_element(paced.replays.begin(), paced.replays.end()) / bound,
        median(unpacedWalls) * 1e6 / static_cast<double>(exchanges),
        median(unpaced.replays) * 1e6 / static_cast<double>(exchanges));
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const model::MemoryImage image = model::EncodeImage(bench::fullProfile());
    const std::vector<JobFigures> paced = measure(kBaud, image);
    // The same with a simulator that does not pace itself: what the pseudo-terminal, the
    // simulator and the program cost an exchange besides the wire.
    const std::vector<JobFigures> unpaced = measure(0, image);
    if (paced.size() != 2 || unpaced.size() != 2) {
        return 0;
    }
    std::printf("session against qm310-sim at %d baud, median of %d rounds\n", kBaud, kRounds);
    report("read", paced[0], unpaced[0]);
    report("write", paced[1], unpaced[1]);
    return 0;
}
