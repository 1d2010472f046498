// The command line of qm310, the window program: --help and --version, and the one profile file
// to open at start-up (what a file manager passes through the desktop entry's %f).
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace qm310::ui {

struct WindowCommandLine {
    bool help = false;
    bool version = false;
    std::optional<std::string> file;
    std::string error;  // the message for standard error; empty when the line is good
};

// args excludes the program name and Qt's own options, which QApplication takes out first.
WindowCommandLine parseWindowCommandLine(const std::vector<std::string>& args);

// True when args asks for --help or --version: those are answered before any window system is
// needed, so they work on a machine without a display.
bool asksForTextOnly(const std::vector<std::string>& args);

std::string windowUsage();

}  // namespace qm310::ui
