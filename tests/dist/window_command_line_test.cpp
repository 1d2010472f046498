// The window program's command line: the one file a desktop entry's %f passes, and the help.
#include <gtest/gtest.h>

#include "ui/main/window_command_line.h"

namespace qm310::ui {
namespace {

// Table-driven checks of how the window program's arguments are read. Each row goes through
// parseWindowCommandLine, and every field of the result that the row names is compared, the error
// by a part of its text. A second test covers asksForTextOnly, which has to agree with the parser
// on where options end.
struct LineCase {
    std::vector<std::string> args;
    bool help;
    bool version;
    std::optional<std::string> file;
    const char* error;  // a part of the message, or "" for none
};

// After "--" everything is a file name, even "--help", and a lone "-" is one as well. On an error
// the file found so far stays: the first of two names is kept, while an unknown option in front of
// radio.DAT leaves none.
const LineCase kLines[] = {
    {{}, false, false, std::nullopt, ""},
    {{"radio.DAT"}, false, false, "radio.DAT", ""},
    {{"--help"}, true, false, std::nullopt, ""},
    {{"-h", "radio.DAT"}, true, false, "radio.DAT", ""},
    {{"--version"}, false, true, std::nullopt, ""},
    {{"--", "-odd name.DAT"}, false, false, "-odd name.DAT", ""},
    {{"--", "--help"}, false, false, "--help", ""},
    {{"-"}, false, false, "-", ""},
    {{"--open", "radio.DAT"}, false, false, std::nullopt, "unknown option \"--open\""},
    {{"a.DAT", "b.DAT"}, false, false, "a.DAT", "one profile file at a time"},
};

TEST(WindowCommandLine, TakesOneFileAndTheTextOptions) {
    for (const LineCase& c : kLines) {
        SCOPED_TRACE(c.args.empty() ? "(none)" : c.args.front());
        const WindowCommandLine line = parseWindowCommandLine(c.args);
        EXPECT_EQ(line.help, c.help);
        EXPECT_EQ(line.version, c.version);
        EXPECT_EQ(line.file, c.file);
        // An empty expectation needs its own comparison, since find("") succeeds in any string and
        // would let an unexpected error pass.
        if (*c.error == '\0') {
            EXPECT_EQ(line.error, "");
        } else {
            EXPECT_NE(line.error.find(c.error), std::string::npos) << line.error;
        }
    }
}

TEST(WindowCommandLine, OnlyHelpAndVersionAreAnsweredWithoutAWindow) {
    EXPECT_TRUE(asksForTextOnly({"radio.DAT", "--version"}));
    EXPECT_TRUE(asksForTextOnly({"-h"}));
    EXPECT_FALSE(asksForTextOnly({"radio.DAT"}));
    EXPECT_FALSE(asksForTextOnly({"--", "--help"})) << "a file of that name";
    EXPECT_FALSE(asksForTextOnly({"-platform", "offscreen"}));
}

}  // namespace
}  // namespace qm310::ui
