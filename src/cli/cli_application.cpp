#include "cli/cli_application.h"

namespace qm310::cli {

std::unique_ptr<QCoreApplication> ensureApplication() {
    if (QCoreApplication::instance() != nullptr) {
        return nullptr;
    }
    // Qt keeps the reference to the argument count, so both live as long as the process.
    static int argc = 1;
    static char name[] = "qm310-cli";
    static char* argv[] = {name, nullptr};
    return std::make_unique<QCoreApplication>(argc, argv);
}

}  // namespace qm310::cli
