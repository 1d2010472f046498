// Removes a save's temporary file when a signal ends the program in the middle of the save, so
// that an interrupted save leaves the folder as it was.
#pragma once

#include <csignal>
#include <filesystem>

namespace qm310::storage {

// While it lives, SIGINT, SIGTERM and SIGHUP, where they would end the program (their default
// action), first remove the armed file and then end the program as they would have. A signal
// that the program ignores or handles itself is left to it: the save then goes on and cleans up
// after itself. One guard at a time; the writer serialises its saves.
class SaveSignalGuard {
  public:
    SaveSignalGuard();
    ~SaveSignalGuard();  // disarms and puts the previous handlers back
    SaveSignalGuard(const SaveSignalGuard&) = delete;
    SaveSignalGuard& operator=(const SaveSignalGuard&) = delete;

    // Armed before the file is created, so that no moment is left uncovered.
    void arm(const std::filesystem::path& temporary);
    void disarm();

  private:
    static constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};
    struct sigaction previous_[std::size(kSignals)]{};
    bool installed_[std::size(kSignals)]{};
};

// For a program's own handler of these signals that ends the program: removes the temporary
// file of a save in progress, as the guard would have. Async-signal-safe.
void removeSaveTemporary() noexcept;

}  // namespace qm310::storage
