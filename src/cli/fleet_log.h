// The record of a write into several radios (--log): one CSV line per radio, appended to the
// file, which gets a header line when it is new.
#pragma once

#include <chrono>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "storage/file_result.h"

namespace qm310::cli {

inline constexpr std::string_view kFleetLogHeader = "time,port,file,result,verify\n";

struct FleetLogLine {
    std::chrono::system_clock::time_point time;
    std::string port;
    std::string file;    // the profile file written, as given
    std::string result;  // "ok", "failed: <why>"
    std::string verify;  // "verified", "differs", "not verified", "failed"
};

// "2026-12-19T14:03:22+01:00": the local time with its offset from UTC.
std::string isoLocalTime(std::chrono::system_clock::time_point time);
// The CSV line, with its line end; a field with a comma, a quote or a line break is quoted, and
// one that begins with "=", "+", "-", "@", a tab or a carriage return gets a "'" in front, so that
// a spreadsheet shows it as text instead of running it as a formula.
std::string csvLine(const FleetLogLine& line);

// Appends to the log file, creating it with its header; reports a failure on err (the file and
// the reason) and gives false.
bool appendToLog(const std::string& path, std::string_view lines, std::ostream& err);

}  // namespace qm310::cli
