// The commands run in this process: help and usage errors, what show and diff print, and the
// messages and exit codes for files that cannot be used.
#include "cli/cli.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "cli/command.h"
#include "interchange/channel_csv.h"
#include "model/memory_image.h"
#include "storage/profile_file.h"
#include "storage/temp_folder.h"

namespace qm310::cli {
namespace {

using storage::test::TempFolder;

// Drives the command-line program inside the test process and holds its exit code, standard output
// and standard error against expected values. A test builds RadioProfile values, writeProfile
// encodes them into files of a TempFolder, and run passes their paths to runCli with string
// streams in place of the real outputs. In these tests exit 0 is success, 1 a diff that found
// differences, 2 bad usage or refused content, and 3 a file that cannot be opened or written. Many
// expected texts are compared whole, so a change of wording, order or column width in a command
// has to be made here too.
struct CliRun {
    int code;
    std::string out;
    std::string err;
};

// Taken by value because the program name is put in front and runCli gets writable pointers into
// the strings. run({"help"}) therefore becomes an argument count of 2 with "qm310-cli" at index 0,
// as main would receive it.
CliRun run(std::vector<std::string> args) {
    args.insert(args.begin(), "qm310-cli");
    // The pointers refer to the buffers of the strings in args, so the program name has to be
    // inserted before this loop. Adding or moving a string afterwards could leave argv pointing at
    // old storage.
    std::vector<char*> argv;
    for (std::string& a : args) {
        argv.push_back(a.data());
    }
    std::ostringstream out;
    std::ostringstream err;
    const int code = runCli(static_cast<int>(argv.size()), argv.data(), out, err);
    return {code, out.str(), err.str()};
}

// An empty optional from writeProfileFile means that the file was written. A failure is recorded
// with EXPECT, so the path is returned even then and the test goes on. Passing {} as the profile
// writes a default-constructed one.
std::string writeProfile(const TempFolder& folder, const std::string& name,
                         const model::RadioProfile& profile) {
    const std::string path = (folder / name).string();
    EXPECT_EQ(storage::writeProfileFile(path, model::EncodeImage(profile)), std::nullopt);
    return path;
}

TEST(CliCommands, HelpListsEveryCommandOnStandardOutput) {
    for (const std::string word : {"--help", "help", "-h"}) {
        const CliRun r = run({word});
        EXPECT_EQ(r.code, 0);
        EXPECT_EQ(r.err, "");
        for (const Command* command : commands()) {
            const std::string arguments(command->arguments);
            // The expected line is rebuilt from the command table, so a newly added command is
            // covered without touching this test. The space belongs to the arguments: a command
            // with an empty arguments text must have the line break directly after its name. That
            // closing line break also stops a longer usage line from passing as a match.
            const std::string usage = "qm310-cli " + std::string(command->name) +
                                      (arguments.empty() ? "" : " " + arguments) + "\n";
            EXPECT_NE(r.out.find(usage), std::string::npos) << command->name;
        }
        EXPECT_NE(r.out.find("count from 0"), std::string::npos);
    }
}

TEST(CliCommands, HelpOfOneCommand) {
    for (const auto& args : {std::vector<std::string>{"help", "import"},
                             std::vector<std::string>{"import", "--help"}}) {
        const CliRun r = run(args);
        EXPECT_EQ(r.code, 0);
        // rfind with position 0 can match only at the very start, so this is a "begins with"
        // check. The next search makes sure that the help of one command does not carry the usage
        // of another.
        EXPECT_EQ(r.out.rfind("Usage:\n  qm310-cli import [--raw] IN.json OUT.DAT\n", 0), 0u)
            << r.out;
        EXPECT_EQ(r.out.find("qm310-cli export"), std::string::npos);
    }
}

// Every "--name" in a text.
std::set<std::string> longOptions(std::string_view text) {
    std::set<std::string> options;
    // The search resumes two characters after each find, so the same pair of dashes is not seen
    // twice. In "[--raw] IN.json" the pair is found at 1, the first character outside the name is
    // the bracket at 6, and substr(1, 5) gives "--raw".
    for (std::size_t at = text.find("--"); at != std::string_view::npos;
         at = text.find("--", at + 2)) {
        // When the name runs to the end of the text, end is npos. The length end - at is then
        // larger than what is left, and substr cuts it to the rest of the text.
        const std::size_t end = text.find_first_not_of("abcdefghijklmnopqrstuvwxyz-", at + 2);
        // Dashes count as an option only at the start of the text, after a space or after an
        // opening bracket, so a double dash within a word is passed over. The size test in the
        // next condition has to come before text[at + 2] is read, for a text that ends in "--".
        const bool starts = at == 0 || text[at - 1] == ' ' || text[at - 1] == '[';
        if (starts && at + 2 < text.size() && text[at + 2] >= 'a' && text[at + 2] <= 'z') {
            options.insert(std::string(text.substr(at, end - at)));
        }
    }
    return options;
}

// The usage lines are written by hand; the table is what the parser takes and the help lists.
TEST(CliCommands, OptionTablesAgreeWithTheUsageLinesAndTheHelp) {
    for (const Command* command : commands()) {
        SCOPED_TRACE(command->name);
        std::set<std::string> table;
        for (const Option& option : command->options) {
            // insert reports false in second when the name is already in the set, so this catches
            // an option listed twice in one command's table while also collecting the names for
            // the comparisons below.
            EXPECT_TRUE(table.insert("--" + std::string(option.name)).second) << option.name;
            EXPECT_FALSE(option.description.empty()) << option.name;
            // Ties the two fields together in both directions: a Flag has no value text, and an
            // option of another kind must have one.
            EXPECT_EQ(option.value.empty(), option.kind == OptionKind::Flag) << option.name;
        }
        // The space between the two texts keeps an option at the start of otherArguments
        // recognisable to longOptions, which wants a space or bracket before the dashes. Comparing
        // sets makes the order and repeats in the usage lines irrelevant.
        EXPECT_EQ(longOptions(std::string(command->arguments) + " " +
                              std::string(command->otherArguments)),
                  table);
        const CliRun help = run({std::string(command->name), "--help"});
        const std::size_t list = help.out.find("\nOptions:\n");
        EXPECT_EQ(list == std::string::npos, table.empty()) << help.out;
        std::set<std::string> listed;
        // Without an options list, list is npos and substr would throw for a position past the
        // end. Taking the smaller of list and the size gives an empty text instead, so listed
        // stays empty and is compared with an empty table.
        std::istringstream lines(help.out.substr(std::min(list, help.out.size())));
        for (std::string line; std::getline(lines, line);) {
            // Only lines indented by two spaces and starting with dashes name an option; headings
            // and other lines are skipped. For a line beginning "  --raw " the next space is at 7,
            // and substr(2, 5) gives "--raw".
            if (line.starts_with("  --")) {
                listed.insert(line.substr(2, line.find(' ', 2) - 2));
            }
        }
        EXPECT_EQ(listed, table) << help.out;
    }
}

TEST(CliCommands, BadUsageIsExitTwoWithUsageOnStandardError) {
    struct Case {
        std::vector<std::string> args;
        std::string firstLine;
        std::string usage;
    };
    // The test creates none of the files named here, so exit 2 rather than 3 shows that usage is
    // checked before a file is opened. Options are not counted as arguments: "import --raw a.json"
    // is reported as 1 argument. The --raw with a.csv is refused from the file name alone.
    const std::vector<Case> cases{
        {{}, "qm310-cli: no command given", "Usage: qm310-cli COMMAND [ARGUMENTS]"},
        {{"frobnicate"}, "qm310-cli: unknown command \"frobnicate\"", "Usage: qm310-cli COMMAND"},
        {{"help", "frobnicate"}, "qm310-cli: unknown command \"frobnicate\"", "qm310-cli diff"},
        {{"export"},
         "qm310-cli: export expects FILE.DAT [OUT.json], got 0 arguments",
         "Usage:\n  qm310-cli export FILE.DAT [OUT.json]\n"},
        {{"export", "a", "b", "c"},
         "qm310-cli: export expects FILE.DAT [OUT.json], got 3 arguments",
         "qm310-cli export FILE.DAT [OUT.json]"},
        {{"import", "a.json"},
         "qm310-cli: import expects [--raw] IN.json OUT.DAT, got 1 argument",
         "qm310-cli import [--raw] IN.json OUT.DAT"},
        {{"import", "--raw", "a.json"},
         "qm310-cli: import expects [--raw] IN.json OUT.DAT, got 1 argument",
         "qm310-cli import [--raw] IN.json OUT.DAT"},
        {{"import", "--raw", "a.csv", "b.DAT"},
         "qm310-cli: --raw is for JSON; a CSV channel list is checked as the window checks typing",
         "qm310-cli import [--raw] IN.json OUT.DAT"},
        {{"import", "--strict", "a.json", "b.DAT"},
         "qm310-cli: unknown option \"--strict\"",
         "qm310-cli import [--raw] IN.json OUT.DAT"},
        {{"diff", "a"}, "qm310-cli: diff expects A.DAT B.DAT, got 1 argument", "qm310-cli diff"},
        {{"new"},
         "qm310-cli: new expects OUT.DAT [--band N|LOW-HIGH], got 0 arguments",
         "qm310-cli new OUT.DAT"},
        {{"hex", "a", "b"}, "qm310-cli: hex expects FILE.DAT, got 2 arguments", "qm310-cli hex"},
        {{"show"}, "qm310-cli: show expects FILE.DAT, got 0 arguments", "qm310-cli show"},
        {{"doctor", "x"}, "qm310-cli: doctor expects no arguments, got 1 argument", "doctor"},
        // Commands without options still know an option from a file.
        {{"hex", "--raw", "a"}, "qm310-cli: unknown option \"--raw\"", "qm310-cli hex"},
        {{"new", "-x"}, "qm310-cli: unknown option \"-x\"", "qm310-cli new"},
    };
    for (const Case& c : cases) {
        const CliRun r = run(c.args);
        EXPECT_EQ(r.code, 2) << c.firstLine;
        EXPECT_EQ(r.out, "");
        // The first line must match exactly, while the usage text may stand anywhere in the error
        // output, since the cases give only a part of it.
        EXPECT_EQ(r.err.substr(0, r.err.find('\n')), c.firstLine);
        EXPECT_NE(r.err.find(c.usage), std::string::npos) << r.err;
    }
}

TEST(CliCommands, FilesThatCannotBeUsedAreExitThree) {
    TempFolder folder;
    const std::string missing = (folder / "missing.DAT").string();
    const std::string notProfile = (folder / "notes.txt").string();
    // The text shares its first four characters with the signature "BKZ72" and differs at the
    // fifth, so a check of a shorter prefix would wrongly let it through.
    storage::test::writeBytes(notProfile, storage::test::bytesOf("BKZ7 hello"));
    const std::string good = writeProfile(folder, "good.DAT", {});
    const std::string intoFolder = (folder / "no-such-folder" / "out.DAT").string();
    const std::string pipe = (folder / "pipe.DAT").string();
    // ASSERT, because without the pipe the cases below would see a missing file and test something
    // else. A plain blocking open of a pipe for reading waits for a writer, so a command that
    // opened it that way would hang this test.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const std::string json = (folder / "in.json").string();
    storage::test::writeBytes(json, storage::test::bytesOf("{}"));
    const std::string linkToGood = (folder / "link.DAT").string();
    // The link target is relative and is resolved from the folder of the link, so it reaches
    // good.DAT. It gives the input file a second name that a comparison of path texts would not
    // recognise.
    std::filesystem::create_symlink("good.DAT", linkToGood);

    struct Case {
        std::vector<std::string> args;
        std::string err;
    };
    // Where both paths are bad, as in the import from /dev/null into a folder that does not exist,
    // the input is the one reported. The write case expects the log path to be refused as the
    // input file, with no message about the port.
    const std::vector<Case> cases{
        {{"show", missing}, "cannot open \"" + missing + "\": No such file or directory"},
        {{"hex", notProfile},
         "\"" + notProfile + "\" is not a profile file: it does not begin with \"BKZ72\""},
        {{"export", folder.path().string()},
         "cannot open \"" + folder.path().string() + "\": Is a directory"},
        {{"diff", good, missing}, "cannot open \"" + missing + "\": No such file or directory"},
        {{"import", missing, good}, "cannot open \"" + missing + "\": No such file or directory"},
        {{"new", intoFolder}, "cannot write \"" + intoFolder + "\": No such file or directory"},
        {{"export", good, intoFolder},
         "cannot write \"" + intoFolder + "\": No such file or directory"},
        // Neither waited for nor read: a pipe, a device.
        {{"show", pipe}, "cannot open \"" + pipe + "\": not a regular file"},
        {{"import", "/dev/null", intoFolder}, "cannot open \"/dev/null\": not a regular file"},
        // The output would destroy the input, under its own name or another.
        {{"export", good, good},
         "cannot write \"" + good + "\": it is the input file \"" + good + "\""},
        {{"export", good, linkToGood},
         "cannot write \"" + linkToGood + "\": it is the input file \"" + good + "\""},
        {{"import", json, json},
         "cannot write \"" + json + "\": it is the input file \"" + json + "\""},
        {{"write", "--port", "/dev/null", good, "--log", linkToGood},
         "cannot write \"" + linkToGood + "\": it is the input file \"" + good + "\""},
    };
    // Taken after the whole setup and compared after the last case, so a refused command that
    // created, changed or removed something in the folder makes the test fail.
    const auto before = storage::test::snapshot(folder.path());
    for (const Case& c : cases) {
        const CliRun r = run(c.args);
        EXPECT_EQ(r.code, 3) << c.err;
        // The whole error output is compared: one line and no usage text after it, unlike the
        // errors with exit 2.
        EXPECT_EQ(r.err, "qm310-cli: " + c.err + "\n");
        EXPECT_EQ(r.out, "");
    }
    EXPECT_EQ(storage::test::snapshot(folder.path()), before);
}

// The password is the radio's only protection: a new file that holds it is its owner's alone.
TEST(CliCommands, NewFilesHoldingThePasswordAreTheOwnersAlone) {
    TempFolder folder;
    model::RadioProfile secret;
    secret.commPassword = "123456";
    const std::string withPassword = writeProfile(folder, "secret.DAT", secret);
    const std::string withoutPassword = writeProfile(folder, "plain.DAT", {});
    const std::string kept = (folder / "kept.json").string();
    // This file exists before the export and is readable by others. Its case below expects the
    // mode to stay 0644 although the password is written into it, so the restriction applies to
    // newly created files only.
    storage::test::writeBytes(kept, {});
    std::filesystem::permissions(kept, std::filesystem::perms(0644));
    // A new file asked for with mode 0666 comes out as 0644 under mask 022, which the last case
    // relies on whatever mask the tests were started with. The mask belongs to the whole process
    // and is put back at the end; the checks in between use EXPECT so that a failure does not
    // return before that.
    const mode_t previousMask = ::umask(022);

    struct Case {
        std::vector<std::string> args;
        std::string output;
        std::filesystem::perms mode;
    };
    // The order matters: the second case imports the secret.json that the first one writes. The
    // password travels through the JSON, so the profile made from it must be 0600 as well.
    const std::vector<Case> cases{
        {{"export", withPassword, (folder / "secret.json").string()},
         (folder / "secret.json").string(),
         std::filesystem::perms(0600)},
        {{"import", (folder / "secret.json").string(), (folder / "again.DAT").string()},
         (folder / "again.DAT").string(),
         std::filesystem::perms(0600)},
        {{"export", withPassword, kept}, kept, std::filesystem::perms(0644)},
        {{"export", withoutPassword, (folder / "plain.json").string()},
         (folder / "plain.json").string(),
         std::filesystem::perms(0644)},
    };
    for (const Case& c : cases) {
        const CliRun r = run(c.args);
        EXPECT_EQ(r.code, 0) << r.err;
        EXPECT_EQ(std::filesystem::status(c.output).permissions(), c.mode) << c.output;
    }
    EXPECT_EQ(std::filesystem::status(withPassword).permissions(), std::filesystem::perms(0600));
    ::umask(previousMask);
}

TEST(CliCommands, ShowPrintsTheChannelTableAndEachGroupWithMeanings) {
    TempFolder folder;
    model::RadioProfile p;
    // The channels below lie outside the band shown for this value, 136-174MHz, and are still
    // expected in the table: show prints what is stored without refusing it.
    p.band = 5;
    p.commPassword = "secret";
    p.channels[0] = {"462.56250",
                     model::ToneCode::fromText("67.0"),
                     "462.56250",
                     model::ToneCode::fromText("D023N"),
                     model::Power::High,
                     model::BusyLockout::Off,
                     model::Bandwidth::Wide,
                     model::ScanAdd::Yes};
    // The empty transmit frequency and unset tone must give blank cells, while a tone that is set
    // to off prints "Off". The row thus shows the difference between no tone entry and no tone.
    p.channels[1] = {"438.12500",
                     model::ToneCode::off(),
                     "",
                     {},
                     model::Power::Low,
                     model::BusyLockout::Carrier,
                     model::Bandwidth::Narrow,
                     model::ScanAdd::No};
    p.optionalFunctions.revertTimeB = 91;
    p.optionalFunctions.dtmfSettings.dKeySetting = 0;
    p.keyAssignments.pf2Function = 7;
    p.embeddedInfo.line1 = "Hello \"radio\"";
    const CliRun r = run({"show", writeProfile(folder, "a.DAT", p)});
    ASSERT_EQ(r.code, 0) << r.err;
    // Each text is looked for on its own, so the order of the groups is not fixed here. The first
    // one joins the heading and three rows, which fixes the column widths, and shows that an empty
    // channel is still listed with its number and no trailing spaces.
    for (const std::string expected : {
             "CH  RX         RX tone  TX         TX tone  Power  Lockout  Bandwidth  Scan\n"
             " 1  462.56250  67.0     462.56250  D023N    High   Off      Wide       Yes\n"
             " 2  438.12500  Off                          Low    Carrier  Narrow     No\n"
             " 3\n",
             "  band:         5 (136-174MHz)\n",
             "  commPassword: set, 6 characters (not shown)\n",
             "  txTimeout:           11 (180 s)\n",
             "  voxDelay:            0 (0.3 s)\n",
             "  revertTimeA:       1 (0.50 S)\n",
             "  revertTimeB:       91 (5.00 S)\n",
             "  scanRxResumeDelay: \"0\" (0 s)\n",
             "  dKeySetting:       0 (D code)\n",
             "  memory 8:          \"8\"\n",
             "  pf2Function: 7 (Scan & Delete temporary)\n",
             "  line1: \"Hello \\\"radio\\\"\"\n",
             "  highPowerLevel: 208\n",
             "Row  RX  TX\n  1\n",
         }) {
        EXPECT_NE(r.out.find(expected), std::string::npos) << expected << "\nin\n" << r.out;
    }
    // The output may give the length of the password, 6 characters, but not its text. The profile
    // is named a.DAT so that no path could bring the word into the output.
    EXPECT_EQ(r.out.find("secret"), std::string::npos);
}

TEST(CliCommands, DiffListsEachDifferenceByItsPath) {
    TempFolder folder;
    model::RadioProfile a;
    model::RadioProfile b;
    // Index 3 appears as channels[3] in the expected paths, since paths count from 0, while the
    // channel table of show starts at 1.
    b.channels[3] = {"438.12500",
                     model::ToneCode::fromText("D754I"),
                     "438.12500",
                     model::ToneCode::off(),
                     model::Power::High,
                     model::BusyLockout::Off,
                     model::Bandwidth::Wide,
                     model::ScanAdd::No};
    b.optionalFunctions.dtmfSettings.dtmfRate = 3;
    b.commPassword = "1234";
    b.testFrequencies[15].txFrequency = "400.00000";
    const std::string pathA = writeProfile(folder, "a.DAT", a);
    const std::string pathB = writeProfile(folder, "b.DAT", b);

    const CliRun same = run({"diff", pathA, pathA});
    EXPECT_EQ(same.code, 0);
    EXPECT_EQ(same.out, "");

    const CliRun differ = run({"diff", pathA, pathB});
    EXPECT_EQ(differ.code, 1) << differ.err;
    // Compared whole, so the order of the lines is fixed, and a field that is equal in both files
    // must not appear. Unset values print as "" and numbers without quotes. The password line says
    // only that the two differ.
    EXPECT_EQ(differ.out,
              "commPassword: differs (not shown)\n"
              "channels[3].rxFrequency: \"\" -> \"438.12500\"\n"
              "channels[3].rxTone: \"\" -> \"D754I\"\n"
              "channels[3].txFrequency: \"\" -> \"438.12500\"\n"
              "channels[3].txTone: \"\" -> \"off\"\n"
              "channels[3].power: \"\" -> \"high\"\n"
              "channels[3].busyLockout: \"\" -> \"off\"\n"
              "channels[3].bandwidth: \"\" -> \"wide\"\n"
              "channels[3].scanAdd: \"\" -> \"no\"\n"
              "optionalFunctions.dtmfSettings.dtmfRate: 0 -> 3\n"
              "testFrequencies[15].txFrequency: \"\" -> \"400.00000\"\n");
}

// A C1 control character such as U+009B (a terminal's one-byte escape) and DEL are shown as
// escapes, as the C0 ones are; U+00A0 and above are printable and stay.
TEST(CliCommands, ShowAndDiffEscapeControlCharacters) {
    TempFolder folder;
    model::RadioProfile a;
    model::RadioProfile b;
    // The literal is split after \x9B because a hexadecimal escape takes in all hex digits that
    // follow; joined, the "31" of "31m" would become part of it. The pieces are put together only
    // after the escapes have been read.
    b.embeddedInfo.line1 =
        "a\x1B[2J\xC2\x9B"
        "31m\xC2\x80\xC2\x9F\xC2\xA0\x7F";
    const std::string pathA = writeProfile(folder, "a.DAT", a);
    const std::string pathB = writeProfile(folder, "b.DAT", b);
    const std::string escaped = "\"a\\u001b[2J\\u009b31m\\u0080\\u009f\xC2\xA0\\u007f\"";

    const CliRun show = run({"show", pathB});
    ASSERT_EQ(show.code, 0) << show.err;
    EXPECT_NE(show.out.find("  line1: " + escaped + "\n"), std::string::npos) << show.out;
    const CliRun differ = run({"diff", pathA, pathB});
    EXPECT_EQ(differ.code, 1) << differ.err;
    EXPECT_EQ(differ.out, "embeddedInfo.line1: \"\" -> " + escaped + "\n");
    for (const std::string& out : {show.out, differ.out}) {
        EXPECT_EQ(out.find('\x1B'), std::string::npos);
        EXPECT_EQ(out.find("\xC2\x9B"), std::string::npos);
    }
}

TEST(CliCommands, ImportNamesTheJsonFileAndLeavesTheTargetAlone) {
    TempFolder folder;
    const std::string json = (folder / "in.json").string();
    // The JSON is well formed but the value 2 lies outside 0..1, so the refusal has to name the
    // path of the field. The file could be opened, which is why the exit code is 2 and not 3.
    storage::test::writeBytes(json, storage::test::bytesOf(R"({"functionSettings": {"beep": 2}})"));
    const std::string target = writeProfile(folder, "out.DAT", {});
    const auto before = storage::test::readBytes(target);

    const CliRun r = run({"import", json, target});
    EXPECT_EQ(r.code, 2);
    EXPECT_EQ(r.err, "qm310-cli: " + json + ": functionSettings.beep: expected an integer 0..1\n");
    EXPECT_EQ(storage::test::readBytes(target), before);
}

TEST(CliCommands, ImportRefusesAFileTooLargeForWhatItIsRead) {
    struct Case {
        const char* name;
        std::size_t size;
        const char* refusal;
    };
    // Each size is one byte over its limit: 1024 * 1024 + 1 is 1048577 against 1048576. The files
    // hold nothing but spaces, so a message about size rather than syntax shows that the size is
    // checked first. The limit depends on the kind of file, chosen here by its extension.
    const Case cases[] = {
        {"big.json", 1024 * 1024 + 1, "too large for a profile (more than 1048576 bytes)"},
        {"big.csv", 4 * 1024 * 1024 + 1, "too large for a channel list (more than 4194304 bytes)"},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        const std::string file = (folder / c.name).string();
        storage::test::writeBytes(file, storage::test::Bytes(c.size, ' '));
        const CliRun r = run({"import", file, (folder / "out.DAT").string()});
        EXPECT_EQ(r.code, 2);
        EXPECT_EQ(r.err, "qm310-cli: " + file + ": " + c.refusal + "\n");
        EXPECT_FALSE(std::filesystem::exists(folder / "out.DAT"));
    }
}

TEST(CliCommands, ImportRefusesAChannelListOfTooManyRows) {
    TempFolder folder;
    std::string text = "Location,Frequency\n";
    // The heading plus kMaxCsvRows rows makes one row more than the limit, so the heading is
    // counted too. The whole list is refused and nothing is written, rather than the first rows
    // being taken.
    for (std::size_t k = 0; k < interchange::kMaxCsvRows; ++k) {
        text += "1,438.125\n";
    }
    const std::string csv = (folder / "long.csv").string();
    storage::test::writeBytes(csv, storage::test::bytesOf(text));
    const CliRun r = run({"import", csv, (folder / "out.DAT").string()});
    EXPECT_EQ(r.code, 2);
    EXPECT_EQ(r.err,
              "qm310-cli: " + csv + ": too many rows for a channel list (more than 10000)\n");
    EXPECT_FALSE(std::filesystem::exists(folder / "out.DAT"));
}

}  // namespace
}  // namespace qm310::cli
