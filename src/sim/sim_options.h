// The command line of qm310-sim, parsed without touching the system so it can be tested.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "sim/radio_fault.h"

namespace qm310::sim {

inline constexpr int kDefaultBaud = 9600;
inline constexpr int kMaxBaud = 4'000'000;

struct SimOptions {
    std::optional<std::string> imageFile;  // --image: the memory's start from a profile file
    std::optional<std::string> saveFile;   // --save: where the memory goes when the simulator ends
    // --transcript: every byte both ways, written down
    std::optional<std::string> transcriptFile;
    int baud = kDefaultBaud;  // --baud: line speed it paces itself to; 0 = no pacing
    Fault fault;              // --fault
    bool once = false;        // --once: end after the first session's end command
    bool watchStdin = false;  // --watch-stdin: also end when standard input closes
    bool verbose = false;     // --verbose: every command on standard error
    bool help = false;        // --help
    bool version = false;     // --version
};

struct SimOptionsResult {
    std::optional<SimOptions> options;
    std::string error;  // the message for standard error when options is empty
};

// args excludes the program name.
SimOptionsResult parseSimOptions(const std::vector<std::string>& args);

std::string simUsage();

}  // namespace qm310::sim
