// One profile written into 1, 4 and 8 radios at once, each a qm310-sim at 9600 baud on its own
// pseudo-terminal, through the command-line tool's write exactly as `qm310-cli write --port ...`
// runs it (in this process, so the program's start-up is not counted). Prints each wall time and
// its ratio to one radio's, for a plain write and for a write with --verify: the radios share
// one event loop, and the goal is that eight take no more than 1.05 times one radio's time.
// Prints its figures; never fails a build.
#include <stdlib.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "bench/sample_profile.h"
#include "cli/write_job.h"
#include "model/memory_image.h"
#include "sim/sim_process.h"

namespace {

using namespace qm310;
using Clock = std::chrono::steady_clock;

constexpr int kBaud = 9600;
constexpr int kRounds = 5;
constexpr int kFleetSizes[] = {1, 4, 8};

// Lets the end commands of the last round reach the radios before the next round starts.
void settle() {
    QEventLoop loop;
    QTimer::singleShot(100, &loop, &QEventLoop::quit);
    loop.exec();
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

struct Figures {
    double median = 0;
    double fastest = 0;
    double slowest = 0;
};

// kRounds writes into every radio at once; empty when a round did not succeed everywhere.
std::optional<Figures> measure(const std::vector<std::unique_ptr<sim::SimProcess>>& radios,
                               std::size_t count, bool verify, const model::MemoryImage& image) {
    cli::WriteJob job;
    for (std::size_t k = 0; k < count; ++k) {
        job.ports.push_back(radios[k]->devicePath());
    }
    job.file = "bench.DAT";
    job.image = image;
    job.verify = verify;
    std::vector<double> walls;
    for (int round = 0; round < kRounds; ++round) {
        settle();
        std::ostringstream out;
        std::ostringstream err;
        const cli::CommandLine noArgs;
        const auto start = Clock::now();
        const int code = cli::runWriteJob(job, cli::CommandIo{noArgs, out, err});
        walls.push_back(std::chrono::duration<double>(Clock::now() - start).count());
        if (code != 0) {
            std::fprintf(stderr, "bench_fleet: %zu radios: exit code %d\n%s%s", count, code,
                         out.str().c_str(), err.str().c_str());
            return std::nullopt;
        }
    }
    return Figures{median(walls), *std::min_element(walls.begin(), walls.end()),
                   *std::max_element(walls.begin(), walls.end())};
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    // The backups that every write keeps go to a scratch folder, not the user's own.
    const sim::TempFolder data;
    ::setenv("QM310_DATA_DIR", (data / "data").c_str(), 1);

    const int largest = *std::max_element(std::begin(kFleetSizes), std::end(kFleetSizes));
    std::vector<std::unique_ptr<sim::SimProcess>> radios;
    for (int k = 0; k < largest; ++k) {
        radios.push_back(
            std::make_unique<sim::SimProcess>(std::vector<std::string>{"--baud", "9600"}));
        if (radios.back()->devicePath().empty()) {
            std::fprintf(stderr, "bench_fleet: no simulated radio\n");
            return 1;
        }
    }
    const model::MemoryImage image = model::EncodeImage(bench::fullProfile());

    std::printf(
        "One profile written into several qm310-sim radios at once, %d baud, median of "
        "%d rounds\n",
        kBaud, kRounds);
    for (const bool verify : {false, true}) {
        std::printf("\n%s\n",
                    verify ? "write --verify (a read of each radio follows its write)" : "write");
        std::printf("  radios   wall (s)   fastest   slowest   ratio to one radio\n");
        double single = 0;
        for (const int count : kFleetSizes) {
            const std::optional<Figures> figures =
                measure(radios, static_cast<std::size_t>(count), verify, image);
            if (!figures) {
                return 1;
            }
            if (count == 1) {
                single = figures->median;
            }
            std::printf("  %6d   %8.3f   %7.3f   %7.3f   %.3f\n", count, figures->median,
                        figures->fastest, figures->slowest, figures->median / single);
        }
    }
    std::printf("\nGoal: 8 radios within 1.05 times one radio's time.\n");
    return 0;
}
