// --port, as the radio commands take it: a value option that must be given, once for the
// commands that talk to one radio and repeated for write, which talks to several at once.
#pragma once

#include "cli/command_line.h"

namespace qm310::cli {

inline constexpr Option kOnePortOption{
    .name = "port",
    .kind = OptionKind::Value,
    .value = "P",
    .description = "the radio's port: COM1 to COM20 or a device such as /dev/ttyUSB0",
    .needs = "a port: COM1 to COM20 or a device",
    .missing = "give COM1 to COM20 or a device",
    .onlyOnce = "this command talks to one radio (only write takes several ports)",
};

inline constexpr Option kPortsOption{
    .name = "port",
    .kind = OptionKind::Repeated,
    .value = "P",
    .description = "a radio's port: COM1 to COM20 or a device; once for each radio",
    .needs = kOnePortOption.needs,
    .missing = kOnePortOption.missing,
};

}  // namespace qm310::cli
