// The udev rules as the port doctor reads them: which files are in effect, which rules pick out
// an adapter by its ids, and the rule qm310 installs for programming cables.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "ports/udev_rules.h"
#include "support/fake_device_tree.h"

namespace qm310::ports {
namespace {

using test::FakeDeviceTree;

const UsbId kCh340{"1a86", "7523"};

TEST(UdevRules, PatternsMatchAsUdevMatchesThem) {
    struct PatternCase {
        const char* pattern;
        const char* text;
        bool matches;
    };
    // A pattern has to cover the whole text, so 1a8 does not match 1a86, and letters are compared
    // with their case. A star also matches nothing at all, a bar separates alternatives, and an
    // exclamation mark at the start of a set turns it round.
    const PatternCase cases[] = {
        {"1a86", "1a86", true},
        {"1a86", "1A86", false},
        {"1a8", "1a86", false},
        {"1a8?", "1a86", true},
        {"*", "", true},
        {"1a86/7523/*", "1a86/7523/264", true},
        {"1a86/7523/*", "1a86/5523/264", false},
        {"7523|5523", "5523", true},
        {"7523|5523", "5524", false},
        {"[0-9]a86", "1a86", true},
        {"[!0-9]a86", "1a86", false},
        {"ea6[0-4]", "ea60", true},
        {"ea6[0-4]", "ea65", false},
        {"", "", true},
    };
    for (const PatternCase& c : cases) {
        SCOPED_TRACE(std::string(c.pattern) + " ~ " + c.text);
        EXPECT_EQ(udevPatternMatches(c.pattern, c.text), c.matches);
    }
}

TEST(UdevRules, RulesPickOutAnAdapterByItsIds) {
    // One rules text, the effect to look for in it and whether a rule with that effect should be
    // found for the CH340.
    struct RuleCase {
        const char* name;
        const char* text;
        RuleEffect effect;
        bool found;
    };
    // A rule counts when its conditions name the adapter and it has the effect asked for. Matches
    // asks for the conditions alone, so the vendor is enough there, while a rule that names no ids
    // is not taken as one for the adapter. Operators matter: TAG+= sets the tag, TAG== merely
    // tests it.
    const RuleCase cases[] = {
        {"seat tag", "ATTRS{idVendor}==\"1a86\", ATTRS{idProduct}==\"7523\", TAG+=\"uaccess\"",
         RuleEffect::SeatAccess, true},
        {"other product", "ATTRS{idVendor}==\"1a86\", ATTRS{idProduct}==\"5523\", TAG+=\"uaccess\"",
         RuleEffect::SeatAccess, false},
        {"vendor only", "SUBSYSTEM==\"tty\", ATTRS{idVendor}==\"1a86\", MODE=\"0666\"",
         RuleEffect::Matches, true},
        {"no ids at all", "SUBSYSTEM==\"tty\", TAG+=\"uaccess\"", RuleEffect::SeatAccess, false},
        {"a condition that excludes it",
         "ATTRS{idVendor}==\"1a86\", ATTRS{idProduct}!=\"7523\", TAG+=\"uaccess\"",
         RuleEffect::SeatAccess, false},
        {"a tag test is no tag",
         "ATTRS{idVendor}==\"1a86\", TAG==\"uaccess\", ENV{ID_MM_DEVICE_IGNORE}==\"1\"",
         RuleEffect::SeatAccess, false},
        {"ModemManager told to ignore",
         "ENV{ID_VENDOR_ID}==\"1a86\", ENV{ID_MODEL_ID}==\"7523\", ENV{ID_MM_DEVICE_IGNORE}=\"1\"",
         RuleEffect::ModemManagerIgnore, true},
        {"continued line",
         "ATTRS{idVendor}==\"1a86\", \\\n    ATTRS{idProduct}==\"7523\", TAG+=\"uaccess\"",
         RuleEffect::SeatAccess, true},
        {"commented out",
         "# ATTRS{idVendor}==\"1a86\", ATTRS{idProduct}==\"7523\", TAG+=\"uaccess\"",
         RuleEffect::SeatAccess, false},
        {"kernel product text", "ENV{PRODUCT}==\"1a86/7523/*\", GOTO=\"run\"", RuleEffect::Matches,
         true},
        {"kernel product text of a release", "ENV{PRODUCT}==\"1a86/7523/263\", GOTO=\"run\"",
         RuleEffect::Matches, false},
    };
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<RulesFile> files{{"/etc/udev/rules.d/50-test.rules", c.text}};
        // The last argument is the device's release, which is the third part of the kernel's
        // product text. The pattern that ends in a star accepts any release, and the one that ends
        // in 263 does not accept this one.
        EXPECT_EQ(findRule(files, kCh340, c.effect, "0264").has_value(), c.found);
    }
}

TEST(UdevRules, EarlierFoldersHideAndSwitchOffLaterFilesOfTheirName) {
    FakeDeviceTree tree;
    const std::string seat = "ATTRS{idVendor}==\"1a86\", TAG+=\"uaccess\"\n";
    tree.addRulesFile("/usr/lib/udev/rules.d", "60-a.rules", seat);
    // The file in /etc replaces its namesake in /usr/lib as a whole. It is in effect itself, as it
    // has a rule, but the seat tag of the hidden file is gone.
    tree.addRulesFile("/etc/udev/rules.d", "60-a.rules", "# nothing here\nKERNEL==\"x\"\n");
    tree.addRulesFile("/lib/udev/rules.d", "61-b.rules", seat);
    // A link to /dev/null in /run switches off the file of that name in /lib.
    tree.addLink("/run/udev/rules.d/61-b.rules", "/dev/null");
    // An empty file is left out of the list as well, and the next one is left out because its name
    // does not end in .rules.
    tree.addRulesFile("/usr/lib/udev/rules.d", "62-c.rules", "");
    tree.addRulesFile("/usr/lib/udev/rules.d", "63-d.rules.disabled", seat);
    tree.addRulesFile("/usr/local/lib/udev/rules.d", "64-e.rules", seat);

    std::vector<std::string> paths;
    for (const RulesFile& file : rulesInEffect(tree)) {
        paths.push_back(file.path);
    }
    EXPECT_EQ(paths, (std::vector<std::string>{"/etc/udev/rules.d/60-a.rules",
                                               "/usr/local/lib/udev/rules.d/64-e.rules"}));
    // 60-a.rules is read first but has no seat tag left, so the search has to go on to the second
    // file.
    EXPECT_EQ(findRule(rulesInEffect(tree), kCh340, RuleEffect::SeatAccess),
              "/usr/local/lib/udev/rules.d/64-e.rules");
}

// systemd's 73-seat-late.rules acts on the uaccess tag: a tag set in a file read after it does
// nothing, which the doctor must not take for a working rule.
TEST(UdevRules, ASeatRuleCountsOnlyWhenItComesBeforeTheSeatRules) {
    const std::string seat = "ATTRS{idVendor}==\"1a86\", TAG+=\"uaccess\"\n";
    const std::string other = "ATTRS{idVendor}==\"10c4\", TAG+=\"uaccess\"\n";
    // The files of one set-up and the seat rule that should be found, with its path and whether it
    // comes too late, or nothing.
    struct SeatCase {
        const char* name;
        std::vector<std::pair<const char*, std::string>> files;  // in /etc/udev/rules.d
        std::optional<SeatRule> rule;
    };
    // Being late is a matter of file names compared as text with 73-seat-late.rules: 70 comes
    // before it, and 73-z after it because z follows s. When there is one of each, the rule in
    // time is reported even though the late one is added first.
    const SeatCase cases[] = {
        {"in time",
         {{"70-cable.rules", seat}},
         SeatRule{"/etc/udev/rules.d/70-cable.rules", false}},
        {"after the seat rules",
         {{"99-cable.rules", seat}},
         SeatRule{"/etc/udev/rules.d/99-cable.rules", true}},
        {"one in time wins over one too late",
         {{"99-cable.rules", seat}, {"50-cable.rules", seat}},
         SeatRule{"/etc/udev/rules.d/50-cable.rules", false}},
        {"a name just after the seat rules",
         {{"73-z.rules", seat}},
         SeatRule{"/etc/udev/rules.d/73-z.rules", true}},
        {"a rule for another chip", {{"70-cable.rules", other}}, std::nullopt},
        {"none", {}, std::nullopt},
    };
    for (const SeatCase& c : cases) {
        SCOPED_TRACE(c.name);
        FakeDeviceTree tree;
        // This file mentions uaccess twice, as a test and as a program to run, but does not set
        // the tag. It must not be reported as a seat rule itself.
        tree.addRulesFile("/usr/lib/udev/rules.d", "73-seat-late.rules",
                          "TAG==\"uaccess\", ENV{MAJOR}!=\"\", RUN{builtin}+=\"uaccess\"\n");
        for (const auto& [name, text] : c.files) {
            tree.addRulesFile("/etc/udev/rules.d", name, text);
        }
        const std::optional<SeatRule> rule = findSeatRule(rulesInEffect(tree), kCh340);
        // Stops on a mismatch, because the comparisons below read c.rule whenever a rule was
        // found.
        ASSERT_EQ(rule.has_value(), c.rule.has_value());
        if (rule) {
            EXPECT_EQ(rule->path, c.rule->path);
            EXPECT_EQ(rule->tooLate, c.rule->tooLate);
        }
    }
}

TEST(UdevRules, BrlttysRulesAreKnownByTheirFileName) {
    const std::string text = "ENV{PRODUCT}==\"1a86/7523/*\", GOTO=\"brltty_usb_run\"\n";
    // The text is the same in both calls, and the file name alone decides. With 60-serial.rules
    // the match on the chip is not enough.
    EXPECT_EQ(findBrlttyRule({{"/usr/lib/udev/rules.d/85-brltty.rules", text}}, kCh340),
              "/usr/lib/udev/rules.d/85-brltty.rules");
    EXPECT_FALSE(findBrlttyRule({{"/usr/lib/udev/rules.d/60-serial.rules", text}}, kCh340));
}

// The rule that qm310 installs covers every chip of the table, and nothing else.
TEST(UdevRules, OurCableRuleCoversEveryChipOfTheTable) {
    std::ifstream in(QM310_CABLE_RULE);
    std::stringstream text;
    text << in.rdbuf();
    const std::vector<RulesFile> files{{QM310_CABLE_RULE, text.str()}};
    // A file that could not be opened gives an empty text. Stopping here reports that once instead
    // of failing for every chip in the loop.
    ASSERT_FALSE(files[0].text.empty());
    // Ties the installed rule to the table: a chip added to cableChips without a line in the rule
    // file fails here, for the seat tag and for the ModemManager flag.
    for (const CableChip& chip : cableChips()) {
        const UsbId id{std::string(chip.vendor), std::string(chip.product)};
        SCOPED_TRACE(id.text());
        EXPECT_TRUE(findRule(files, id, RuleEffect::SeatAccess));
        EXPECT_TRUE(findRule(files, id, RuleEffect::ModemManagerIgnore));
        EXPECT_TRUE(isCableChip(id));
    }
    EXPECT_FALSE(findRule(files, UsbId{"046d", "c52b"}, RuleEffect::Matches)) << "a mouse";
    // This product shares its vendor with the CH340, so a rule written for the vendor alone would
    // fail here.
    EXPECT_FALSE(findRule(files, UsbId{"1a86", "e008"}, RuleEffect::Matches));
    // Takes the part after the last slash, because the order of rules files goes by name and not
    // by folder.
    const std::string name =
        std::string(QM310_CABLE_RULE).substr(std::string(QM310_CABLE_RULE).rfind('/') + 1);
    EXPECT_LT(name, "73-seat-late.rules") << "the seat tag must be set before it is acted on";
}

TEST(CableChips, FamiliesByIdAndByVendor) {
    EXPECT_EQ(chipFamily({"1a86", "7523"}), "CH340");
    // An exact id gives the precise family. 6010 is not listed under this vendor, so the vendor's
    // general name is the answer, and an unknown vendor gives an empty text.
    EXPECT_EQ(chipFamily({"0403", "6015"}), "FTDI FT-X");
    EXPECT_EQ(chipFamily({"0403", "6010"}), "FTDI");
    EXPECT_EQ(chipFamily({"2341", "0043"}), "");
    // A family name is therefore no proof of a cable chip: this id has one through its vendor, yet
    // does not count as a chip of the table.
    EXPECT_FALSE(isCableChip({"0403", "6010"}));
}

}  // namespace
}  // namespace qm310::ports
