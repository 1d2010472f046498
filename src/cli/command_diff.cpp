// diff A.DAT B.DAT: the fields in which two profile files differ, by their JSON paths.
#include <utility>
#include <vector>

#include "cli/cli_files.h"
#include "cli/command.h"
#include "cli/profile_json.h"
#include "model/setting_table.h"

namespace qm310::cli {

namespace {

using Json = nlohmann::ordered_json;

// The communication password keeps the radio from being read by others; a listing of changes
// tells that it changed without printing it.
constexpr std::string_view kHiddenPath =
    model::settingOf<&model::RadioProfile::commPassword>().name;

// Every leaf of the JSON form with its path: "band", "channels[3].power", ...
void flatten(const Json& value, const std::string& path,
             std::vector<std::pair<std::string, const Json*>>& leaves) {
    if (value.is_object()) {
        for (const auto& [key, member] : value.items()) {
            flatten(member, path.empty() ? key : path + "." + key, leaves);
        }
    } else if (value.is_array()) {
        for (std::size_t i = 0; i < value.size(); ++i) {
            flatten(value[i], path + "[" + std::to_string(i) + "]", leaves);
        }
    } else {
        leaves.emplace_back(path, &value);
    }
}

int runDiff(const CommandIo& io) {
    const std::optional<model::RadioProfile> a = readProfile(io.args[0], io.err);
    if (!a) {
        return kExitFile;
    }
    const std::optional<model::RadioProfile> b = readProfile(io.args[1], io.err);
    if (!b) {
        return kExitFile;
    }
    const Json jsonA = profileToJson(*a);
    const Json jsonB = profileToJson(*b);
    std::vector<std::pair<std::string, const Json*>> leavesA;
    std::vector<std::pair<std::string, const Json*>> leavesB;
    flatten(jsonA, "", leavesA);
    flatten(jsonB, "", leavesB);

    // Both sides come from the same writer, so their leaves pair up one to one.
    bool differ = false;
    for (std::size_t i = 0; i < leavesA.size() && i < leavesB.size(); ++i) {
        const auto& [path, valueA] = leavesA[i];
        const Json* valueB = leavesB[i].second;
        if (*valueA == *valueB) {
            continue;
        }
        differ = true;
        if (path == kHiddenPath) {
            io.out << path << ": differs (not shown)\n";
        } else {
            io.out << path << ": " << terminalJson(*valueA) << " -> " << terminalJson(*valueB) << '\n';
        }
    }
    return differ ? kExitDifferences : kExitSuccess;
}

}  // namespace

const Command kDiffCommand{
    "diff",
    "A.DAT B.DAT",
    "Lists the fields in which two profile files differ, one per line:\n"
    "  <JSON path>: <value in A> -> <value in B>",
    "Paths and values are those of export (channels[0] is channel 1). The communication password\n"
    "is only reported as changed. Exit code 0 when nothing differs, 1 when something does.",
    2,
    2,
    &runDiff,
};

}  // namespace qm310::cli
