// One measured start of bench_startup, run in a child process of its own: a bare Qt window or the
// program's main window, shown on the offscreen platform, with its figures printed as lines.
#pragma once

#include <chrono>
#include <filesystem>
#include <string_view>

namespace qm310::bench {

using StartupClock = std::chrono::steady_clock;

inline constexpr std::string_view kChildFlag = "--child";
inline constexpr std::string_view kBareVariant = "bare";
inline constexpr std::string_view kMainVariant = "main";

// Writes into folder what the variant's window reads as it starts (the main window's parameter
// file), before the child is spawned: the child's clock counts the program's start, not the
// set-up of its files. False when the folder cannot take them.
bool prepareStartupFolder(std::string_view variant, const std::filesystem::path& folder);

// Starts the variant with folder as its scratch folder and prints, on standard output:
//   shown <ms from entered>                          as soon as the first paint has finished
//   figures app=<ms> build=<ms> show=<ms> peak=<KiB> heap=<KiB> forced=<0|1> boxes=<n>
//   port atframe=<0|1> opened=<ms after the first frame, 0 when open at it, -1 never>
//                                                    (the main window only)
//   dialogs count=<n> later=<n> widgets=<n> all=<n> build=<ms> heap=<KiB> rss=<KiB>
// Returns the process's exit status.
int runStartupChild(int& argc, char** argv, StartupClock::time_point entered,
                    std::string_view variant, const std::filesystem::path& folder);

}  // namespace qm310::bench
