// diff A.DAT B.DAT: the fields in which two profile files differ, by their JSON paths.
#include <vector>

#include "cli/cli_files.h"
#include "cli/command.h"
#include "cli/field_differences.h"
#include "model/profile_diff.h"

namespace qm310::cli {

namespace {

// A is read first, and a failure there ends the run before B is tried, so two bad files give one
// message. Exit code 3 keeps a failed read apart from the 1 for differences.
int runDiff(const CommandIo& io) {
    const std::optional<model::RadioProfile> a = readProfile(io.line.files[0], io.err);
    if (!a) {
        return kExitFile;
    }
    const std::optional<model::RadioProfile> b = readProfile(io.line.files[1], io.err);
    if (!b) {
        return kExitFile;
    }
    // Decoded fields are compared, not bytes: two files whose bytes differ only in values outside
    // a field's range can come out equal, as both decode to the start-up value.
    const std::vector<model::FieldDifference> differences = model::diffProfiles(*a, *b);
    for (const model::FieldDifference& difference : differences) {
        io.out << differenceLine(difference) << '\n';
    }
    const bool differ = !differences.empty();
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
    {},
    &runDiff,
};

}  // namespace qm310::cli
