// What the installed files say about the programs: the one version number of all three, and
// man pages that describe every command and option their programs' help names.
#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "cli/command.h"
#include "version.h"

namespace qm310 {
namespace {

struct ProgramRun {
    // Stays -1 when the program does not start, crashes or runs too long, which matches none of
    // the exit codes the tests expect.
    int code = -1;
    std::string out;
    std::string err;
};

// Runs a program to its end, for at most 30 seconds, and collects its exit code and both outputs.
// The outputs are filled in even when the code stays -1, so a failed check can show them.
ProgramRun runProgram(const char* program, const QStringList& args) {
    QProcess process;
    // --help and --version need no window system; none is given.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Removed from a copy of the environment, so that neither a desktop session nor a platform
    // chosen for the test run can help the program start.
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    process.setProcessEnvironment(environment);
    process.start(QString::fromUtf8(program), args);
    ProgramRun run;
    if (process.waitForFinished(30'000) && process.exitStatus() == QProcess::NormalExit) {
        run.code = process.exitCode();
    }
    run.out = process.readAllStandardOutput().toStdString();
    run.err = process.readAllStandardError().toStdString();
    return run;
}

// Gives an empty string when the file cannot be opened; manPage relies on this to report a missing
// page.
std::string readText(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A man page up to its examples, which may show other programs' options.
std::string manPage(const std::string& name) {
    const std::string page = readText(std::string(QM310_MAN_FOLDER) + "/" + name + ".1");
    EXPECT_FALSE(page.empty()) << name << ".1";
    // Without an examples section find gives npos, and substr then keeps the whole page.
    return page.substr(0, page.find(".SH EXAMPLES"));
}

// Every "--name" in a text; in roff the dashes are written "\-\-".
std::set<std::string> longOptions(const std::string& text, bool roff) {
    std::set<std::string> options;
    // The lookbehind skips dashes inside a word or a longer run of dashes, so neither "a--b" nor
    // "---b" counts. The name ends at the first character that is no small letter or dash:
    // "--port=P" gives "--port".
    static const QRegularExpression plain(QStringLiteral(R"((?<![\w-])--([a-z][a-z-]*))"));
    // Here the dashes within a name must be escaped too: "\-\-a\-b" is captured as "a\-b" and
    // stored as "--a-b", while a bare dash would end the name early.
    static const QRegularExpression escaped(QStringLiteral(R"(\\-\\-([a-z](?:[a-z]|\\-)*))"));
    const QString subject = QString::fromStdString(text);
    for (const QRegularExpressionMatch& match : (roff ? escaped : plain).globalMatch(subject)) {
        options.insert("--" + match.captured(1).replace(QStringLiteral("\\-"), "-").toStdString());
    }
    return options;
}

TEST(Programs, ShowTheOneVersionWithoutAWindowSystem) {
    // Each path is paired with the name that the program has to print before its version.
    const std::pair<const char*, const char*> programs[] = {
        {QM310_WINDOW_PROGRAM, "qm310"},
        {QM310_CLI_PROGRAM, "qm310-cli"},
        {QM310_SIM_PROGRAM, "qm310-sim"},
    };
    for (const auto& [path, name] : programs) {
        SCOPED_TRACE(name);
        const ProgramRun version = runProgram(path, {QStringLiteral("--version")});
        EXPECT_EQ(version.code, 0) << version.err;
        EXPECT_EQ(version.out, std::string(name) + " " + std::string(kVersion) + "\n");
        const ProgramRun help = runProgram(path, {QStringLiteral("--help")});
        EXPECT_EQ(help.code, 0) << help.err;
        EXPECT_NE(help.out.find("--version"), std::string::npos) << help.out;
    }
    // --version takes no further words: an extra one is a usage error, not ignored.
    EXPECT_EQ(
        runProgram(QM310_CLI_PROGRAM, {QStringLiteral("--version"), QStringLiteral("x")}).code, 2);
    // An unknown option is refused even when a valid --version follows it.
    EXPECT_EQ(runProgram(QM310_WINDOW_PROGRAM,
                         {QStringLiteral("--nonsense"), QStringLiteral("--version")})
                  .code,
              2);
}

// The man pages are written by hand; these keep them from falling behind the programs.
TEST(ManPages, NameEveryOptionOfTheWindowAndTheSimulator) {
    // The command line tool is left out, as its options belong to its commands and are gathered
    // from the usage lines in the next test.
    const std::pair<const char*, const char*> programs[] = {
        {QM310_WINDOW_PROGRAM, "qm310"},
        {QM310_SIM_PROGRAM, "qm310-sim"},
    };
    for (const auto& [path, name] : programs) {
        SCOPED_TRACE(name);
        const ProgramRun help = runProgram(path, {QStringLiteral("--help")});
        ASSERT_EQ(help.code, 0);
        // Equal sets are needed, so an option fails the test whether it is missing from the page
        // or from the help.
        EXPECT_EQ(longOptions(manPage(name), true), longOptions(help.out, false))
            << "dist/man/" << name << ".1.in and " << name << " --help name different options";
    }
}

TEST(ManPages, DescribeEveryCommandOfTheCommandLineTool) {
    const ProgramRun help = runProgram(QM310_CLI_PROGRAM, {QStringLiteral("help")});
    ASSERT_EQ(help.code, 0);
    const std::string page = manPage("qm310-cli");
    std::set<std::string> helpOptions;
    // Matches usage lines indented by two spaces. "  qm310-cli read --port P" gives the command
    // "read" and the rest " --port P", from which the options are taken.
    static const QRegularExpression usage(QStringLiteral(R"(^  qm310-cli ([a-z][a-z-]*)(.*)$)"),
                                          QRegularExpression::MultilineOption);
    int commands = 0;
    for (const QRegularExpressionMatch& match :
         usage.globalMatch(QString::fromStdString(help.out))) {
        const std::string command = match.captured(1).toStdString();
        SCOPED_TRACE(command);
        ++commands;
        // Each command has a tagged paragraph that starts with its name in bold.
        const QRegularExpression tag(
            QStringLiteral(R"(^\.TP\n\.BI? "?%1[" \n])").arg(QString::fromStdString(command)),
            QRegularExpression::MultilineOption);
        // The pattern wants a quote, space or line break after the name, so a longer name that
        // merely starts with the command does not pass for it.
        EXPECT_TRUE(tag.match(QString::fromStdString(page)).hasMatch())
            << "dist/man/qm310-cli.1.in does not describe " << command;
        const std::set<std::string> options = longOptions(match.captured(2).toStdString(), false);
        helpOptions.insert(options.begin(), options.end());
    }
    // If the layout of the help changed and no usage line matched, the loop would check nothing;
    // this lower bound makes that fail.
    EXPECT_GE(commands, 10);
    // Added by hand because the page has to name them whatever the usage lines show; the set drops
    // a duplicate.
    helpOptions.insert("--help");
    helpOptions.insert("--version");
    // Compares one union over all commands, so it does not tell which command an option belongs
    // to.
    EXPECT_EQ(longOptions(page, true), helpOptions);
}

// What bash offers after the words, with the completion loaded and qm310-cli first on the path.
std::set<std::string> completions(const std::string& words) {
    QProcess bash;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The folder goes in front of the existing path, so an installed qm310-cli is not picked up
    // instead, and bash itself is still found.
    environment.insert(QStringLiteral("PATH"), QString::fromUtf8(QM310_BIN_FOLDER) + u':' +
                                                   environment.value(QStringLiteral("PATH")));
    bash.setProcessEnvironment(environment);
    // Sets by hand the variables bash fills on Tab, then calls the completion function. The words
    // are pasted in as shell text, so "qm310-cli ''" gives two words, the last one empty, and
    // COMP_CWORD is 1: the word being completed is the last.
    const std::string script = "source '" + std::string(QM310_COMPLETION) +
                               "'\n"
                               "COMP_WORDS=(" +
                               words +
                               ")\n"
                               "COMP_CWORD=$(( ${#COMP_WORDS[@]} - 1 ))\n"
                               "_qm310_cli\n"
                               "printf '%s\\n' \"${COMPREPLY[@]}\"\n";
    bash.start(QStringLiteral("bash"), {QStringLiteral("-c"), QString::fromStdString(script)});
    EXPECT_TRUE(bash.waitForFinished(30'000));
    std::set<std::string> offered;
    for (const QString& line : QString::fromUtf8(bash.readAllStandardOutput()).split(u'\n')) {
        // printf prints a single empty line when nothing is offered, and the split leaves an empty
        // piece after the last line break; neither is an offer.
        if (!line.isEmpty()) {
            offered.insert(line.toStdString());
        }
    }
    return offered;
}

TEST(BashCompletion, OffersTheCommandsOptionsAndPortsOfTheHelp) {
    // The empty second word asks for everything that can follow the program name. Only the listed
    // words are looked for, so new commands do not break this.
    const std::set<std::string> commands = completions("qm310-cli ''");
    for (const char* command :
         {"read", "write", "ports", "doctor", "export", "help", "--version"}) {
        EXPECT_EQ(commands.count(command), 1u) << command;
    }
    // These two lists are exact, so a new option of write or import has to be added here as well.
    EXPECT_EQ(completions("qm310-cli write --"),
              (std::set<std::string>{"--help", "--log", "--port", "--service", "--verify"}));
    EXPECT_EQ(completions("qm310-cli import a.csv b.DAT --"),
              (std::set<std::string>{"--band", "--base", "--first", "--fit", "--format", "--help",
                                     "--locations", "--plan", "--raw", "--replace", "--rows",
                                     "--verbose"}));
    // Every command's options are those of its table, which its parser takes.
    for (const cli::Command* command : cli::commands()) {
        // --help is put in separately, as it is expected for every command on top of the options
        // in its table.
        std::set<std::string> table{"--help"};
        for (const cli::Option& option : command->options) {
            table.insert("--" + std::string(option.name));
        }
        EXPECT_EQ(completions("qm310-cli " + std::string(command->name) + " --"), table)
            << command->name;
    }
    // COM1 is both a complete name and the start of COM10 to COM19, so all eleven must be offered.
    const std::set<std::string> ports = completions("qm310-cli read --port COM1");
    EXPECT_EQ(ports, (std::set<std::string>{"COM1", "COM10", "COM11", "COM12", "COM13", "COM14",
                                            "COM15", "COM16", "COM17", "COM18", "COM19"}));
    EXPECT_EQ(completions("qm310-cli read --port /dev/tty").count("/dev/tty1"), 0u)
        << "no virtual consoles";
}

}  // namespace
}  // namespace qm310
