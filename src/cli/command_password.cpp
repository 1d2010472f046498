// password --port P: the radio's communication password changed, after it confirmed the old one.
#include <cstdio>

#include "cli/command.h"
#include "cli/password_prompt.h"
#include "cli/port_option.h"
#include "cli/radio_job.h"

namespace qm310::cli {

namespace {

constexpr Option kPasswordOptions[] = {kOnePortOption};

// The passwords are read and checked before runRadioJob is called, so a mistyped entry ends as a
// usage error and the job never starts.
int runPassword(const CommandIo& io) {
    const std::optional<PasswordEntry> entry = readPasswordEntry(stdin, io.err);
    if (!entry) {
        errorLine(io.err) << "cannot read the passwords from standard input\n";
        return kExitUsage;
    }
    if (const std::optional<PasswordProblem> problem = checkPasswordEntry(*entry)) {
        // A problem carries either a catalogue message or a text of its own; the message is
        // preferred when there is one.
        errorLine(io.err) << (problem->message ? std::string(englishText(*problem->message))
                                               : problem->text)
                          << '\n';
        return kExitUsage;
    }
    RadioJobSetup setup;
    setup.oldPassword = entry->oldPassword;
    setup.newPassword = entry->newPassword;
    // The port is dereferenced without a test, which relies on the parser having refused a line
    // without --port. setup is moved into the job and must not be used afterwards.
    const RadioJobResult result =
        runRadioJob(RadioJob::PasswordChange, *io.line.value("port"), std::move(setup), io);
    if (result.exitCode == kExitSuccess) {
        // The job may name its own success text; otherwise the general one is printed.
        io.out << englishText(result.successText.value_or(i18n::MessageId::PasswordChanged))
               << '\n';
    }
    return result.exitCode;
}

}  // namespace

// With no files allowed, a password typed as an argument is refused by the parser.
const Command kPasswordCommand{
    "password",
    "--port P",
    "Changes the radio's communication password through port P.",
    "Asks for the old password and the new one twice, without echo; when standard input is no\n"
    "terminal, takes them as its first three lines. A password has 1 to 16 characters, each a\n"
    "digit, a letter A-Z or a-z, or a period. The radio's password must equal the old one, or\n"
    "nothing changes and the exit code is 1. Passwords are never taken as arguments.",
    0,
    0,
    kPasswordOptions,
    &runPassword,
};

}  // namespace qm310::cli
