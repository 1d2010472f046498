#include <algorithm>
#include <array>

#include "cli/command.h"

namespace qm310::cli {

namespace {

// Adding a command: its command_<name>.cpp, its declaration in command.h and one line here.
constexpr std::array<const Command*, 15> kCommands{
    &kNewCommand,  &kShowCommand,  &kExportCommand,   &kImportCommand, &kPlansCommand,
    &kPlanCommand, &kCheckCommand, &kCardCommand,     &kHexCommand,    &kDiffCommand,
    &kReadCommand, &kWriteCommand, &kPasswordCommand, &kPortsCommand,  &kDoctorCommand,
};

}  // namespace

std::span<const Command* const> commands() {
    return kCommands;
}

const Command* findCommand(std::string_view name) {
    const auto it = std::find_if(kCommands.begin(), kCommands.end(),
                                 [&](const Command* c) { return c->name == name; });
    return it == kCommands.end() ? nullptr : *it;
}

}  // namespace qm310::cli
