// The entry of qm310-cli: picks the command named by the first argument and runs it.
#pragma once

#include <ostream>

namespace qm310::cli {

// Runs the command line; output goes to out, messages to err. Returns the exit code.
int runCli(int argc, char** argv, std::ostream& out, std::ostream& err);

}  // namespace qm310::cli
