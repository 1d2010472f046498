// check FILE.DAT: the profile's channels against the built-in channel plans and its band, one
// line a finding on standard output; nothing is changed.
#include "cli/cli_files.h"
#include "cli/command.h"
#include "interchange/channel_plans.h"
#include "interchange/plan_check_text.h"
#include "model/channel_check.h"

namespace qm310::cli {

namespace {

constexpr i18n::Language kEnglish = i18n::Language::English;  // the tool speaks English

// Findings go to out and only file errors to err, so redirected output holds the complete result.
// An unreadable profile ends here with exit code 3, before any line is printed, which keeps it
// apart from the 6 for findings.
int runCheck(const CommandIo& io) {
    const std::optional<model::RadioProfile> profile = readProfile(io.line.files[0], io.err);
    if (!profile) {
        return kExitFile;
    }
    // Works on the decoded profile, not on the raw bytes of the file.
    const std::vector<model::Finding> findings =
        model::checkChannels(*profile, interchange::builtInPlans());
    for (const model::Finding& finding : findings) {
        io.out << interchange::findingText(finding, *profile, kEnglish) << '\n';
    }
    // Printed with an empty list too, so a run without findings still gives these two lines.
    io.out << interchange::checkSummary(findings, *profile, kEnglish) << '\n'
           << interchange::noLegalClaim(kEnglish) << '\n';
    return findings.empty() ? kExitSuccess : kExitFindings;
}

}  // namespace

// Exactly one file, which runCheck relies on when it takes files[0]; the empty braces mean no
// options besides --help.
const Command kCheckCommand{
    "check",
    "FILE.DAT",
    "Checks the profile's channels against the built-in channel plans and its band.",
    "One line for each finding: a channel on a plan's frequency that the plan does not allow as\n"
    "it is set (wide where the plan is narrow, another transmit frequency, transmitting on a\n"
    "channel for receiving only, a tone sent but none received where the plan sets both, a use\n"
    "that needs a licence such as GMRS), a channel that repeats an earlier one, a frequency\n"
    "outside the profile's band; each says what the plan allows. Nothing is changed. The exit\n"
    "code is 0 when nothing is found and 6 when something is. The check makes no claim of\n"
    "legality: you stay responsible for the rules where you transmit.",
    1,
    1,
    {},
    &runCheck,
};

}  // namespace qm310::cli
