#include "cli/fleet_log.h"

#include <array>
#include <ctime>
#include <vector>

#include "cli/cli_files.h"
#include "cli/command.h"
#include "storage/atomic_file.h"
#include "storage/backup_store.h"

namespace qm310::cli {

namespace {

// A cell that a spreadsheet would take as a formula ("=HYPERLINK(...)", "+1", "@SUM(A1)") gets
// a "'" in front, which spreadsheets show as text; the fields hold names from the command line.
std::string neutralised(std::string_view text) {
    const bool formula =
        !text.empty() && std::string_view("=+-@\t\r").find(text.front()) != std::string_view::npos;
    return formula ? "'" + std::string(text) : std::string(text);
}

std::string csvField(std::string_view field) {
    const std::string text = neutralised(field);
    if (text.find_first_of(",\"\r\n") == std::string::npos) {
        return text;
    }
    std::string quoted = "\"";
    for (const char c : text) {
        quoted += c == '"' ? "\"\"" : std::string(1, c);
    }
    return quoted + "\"";
}

std::vector<std::uint8_t> bytesOf(std::string_view text) {
    return {text.begin(), text.end()};
}

}  // namespace

std::string isoLocalTime(std::chrono::system_clock::time_point time) {
    const std::tm local = storage::localTimeOf(time);
    std::array<char, 40> text{};
    const std::size_t length =
        std::strftime(text.data(), text.size(), "%Y-%m-%dT%H:%M:%S%z", &local);
    // strftime gives length 0 when the text does not fit, which leaves iso empty; the size test
    // below keeps the indexing within bounds.
    std::string iso(text.data(), length);
    // strftime gives "+0100"; the ISO form of the offset has its colon.
    if (iso.size() >= 5 && (iso[iso.size() - 5] == '+' || iso[iso.size() - 5] == '-')) {
        // Two characters from the end is between hours and minutes: "+0100" becomes "+01:00".
        iso.insert(iso.size() - 2, ":");
    }
    return iso;
}

std::string csvLine(const FleetLogLine& line) {
    // The time needs no csvField, as its format holds no comma, quote or line break.
    return isoLocalTime(line.time) + "," + csvField(line.port) + "," + csvField(line.file) + "," +
           csvField(line.result) + "," + csvField(line.verify) + "\n";
}

bool appendToLog(const std::string& path, std::string_view lines, std::ostream& err) {
    const std::optional<storage::FileError> failed =
        storage::appendToFile(path, bytesOf(lines), bytesOf(kFleetLogHeader));
    if (failed) {
        errorLine(err) << fileErrorMessage(path, *failed, true) << '\n';
        return false;
    }
    return true;
}

}  // namespace qm310::cli
