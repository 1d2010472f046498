// write: one profile into one radio or into several at once, each through its own port and its
// own session on one event loop, with the check after writing (--verify), the backup of what was
// written and the record of each radio (--log). A radio that fails never stops the others.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cli/command.h"
#include "model/memory_image.h"

namespace qm310::cli {

struct WriteJob {
    std::vector<std::string> ports;  // at least one
    std::string file;                // the profile file, as given (for the record)
    model::MemoryImage image;
    bool service = false;  // also the service range
    bool verify = false;   // read each radio back and compare the blocks that were sent
    std::optional<std::string> logPath;
};

// Runs the job and prints its outcome: for one radio the success text and any differences on
// io.out as ever; for several a summary line per radio. Gives the exit code: that of the one
// radio; for several, 0 when every radio succeeded, 5 when a write broke off after its radio
// acknowledged a block, 4 when every write and check ran but a check found differences,
// otherwise 1. SIGINT, SIGTERM or SIGHUP lets each radio finish the block on its line and tells
// it to leave programming mode; where no radio holds a mix of settings then, the program ends
// as the signal ends it.
int runWriteJob(const WriteJob& job, const CommandIo& io);

// The exit code of several radios from each radio's own.
int fleetExitCode(const std::vector<int>& radioExitCodes);

}  // namespace qm310::cli
