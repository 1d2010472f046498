// plans: the built-in channel plans; plan NAME [OUT.csv]: one of them as a CSV channel list,
// to edit and import, or to read.
#include <iomanip>

#include "cli/cli_files.h"
#include "cli/command.h"
#include "interchange/channel_plans.h"

namespace qm310::cli {

namespace {

constexpr i18n::Language kEnglish = i18n::Language::English;  // the tool speaks English

int runPlans(const CommandIo& io) {
    for (const model::PlanDescription& plan : model::kPlanDescriptions) {
        // std::setw holds for the next item only, so it is set again for each key, while std::left
        // stays on the stream. A key longer than 8 characters is not cut and only shifts its line.
        io.out << std::left << std::setw(8) << plan.key << ' '
               << interchange::planSummary(plan.id, kEnglish) << '\n';
    }
    return kExitSuccess;
}

// files[0] is the plan's name and not a path; the parser has ensured that it is there.
int runPlan(const CommandIo& io) {
    const std::string& name = io.line.files[0];
    const std::optional<model::PlanId> plan = interchange::planOfKey(name);
    // The error lists the valid keys, so the user need not run plans to find them.
    if (!plan) {
        return usageError(io.err, kPlanCommand,
                          i18n::fillText(i18n::messageText(i18n::MessageId::PlanUnknown, kEnglish),
                                         {shown(name), interchange::planKeys()}));
    }
    const std::string_view text = interchange::planCsv(*plan);
    // With the name alone the list goes to standard output as it is, with no heading or message
    // mixed in, so it can be redirected into a file.
    if (io.line.files.size() == 1) {
        io.out << text;
        return kExitSuccess;
    }
    return writeText(io.line.files[1], text, false, io.err) ? kExitSuccess : kExitFile;
}

}  // namespace

// The empty argument text and the limits of 0 belong together: fileCountError turns the former
// into "no arguments".
const Command kPlansCommand{
    "plans",
    "",
    "Lists the built-in channel plans: their names, channels, frequencies and bands.",
    "Each plan is a CSV channel list built into the program, with its source and limits in the\n"
    "notes beside it (resources/plans in the source). plan NAME writes one out, import --plan\n"
    "takes one into a profile, check holds a profile against them all. They are no legal\n"
    "advice: you stay responsible for the rules where you transmit.",
    0,
    0,
    {},
    &runPlans,
};

// The name counts as one of the files, so the limits are 1 and 2 although at most one file is
// written.
const Command kPlanCommand{
    "plan",
    "NAME [OUT.csv]",
    "Writes a built-in channel plan as a CSV channel list to OUT.csv or to standard output.",
    "NAME is one of the names plans lists (pmr446, frs, gmrs, lpd433, uhf-cb, noaa). The list's\n"
    "Location is the plan's channel number; edit it and import it as any list.",
    1,
    2,
    {},
    &runPlan,
};

}  // namespace qm310::cli
