// A backups folder that no backup can go to costs no job: with the real qm310-cli against
// qm310-sim, a read keeps its image, a write and a write into several radios finish with their
// success lines, summary and record, and each says once that no backup was kept.
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <memory>
#include <sstream>

#include "cli/radio_cli_support.h"
#include "model/image_layout.h"

namespace qm310::cli::test {
namespace {

namespace fs = std::filesystem;

// One row of the table: `prepare` gets the data folder, already created, and puts something in it
// under the name `backups` that the program must refuse, and `reason` is the text it has to give
// for that.
struct BrokenFolder {
    const char* name;
    std::function<void(const fs::path& data)> prepare;
    std::string reason;  // what the warning says after the folder's name
    // Set for a row whose `prepare` calls `chown` to another user id; `SetUp` skips such a row
    // unless the effective user is root.
    bool rootOnly = false;
};

// googletest finds this by argument-dependent lookup and shows a failing row by its name; without
// it the parameter would be printed as raw bytes.
void PrintTo(const BrokenFolder& c, std::ostream* os) {
    *os << c.name;
}

// The search goes on one character after each hit, so overlapping hits count too: "aa" is found
// twice in "aaa". A whole warning line cannot overlap itself, so there the result is the number of
// warnings.
std::size_t count(const std::string& text, const std::string& part) {
    std::size_t found = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++found;
    }
    return found;
}

model::MemoryImage profileImage() {
    return model::EncodeImage(profileToWrite());
}

// Runs each test below once for each row. A skip or a fatal failure in `SetUp`, the `ASSERT_EQ`
// inside a `prepare` included, keeps the test body from running on a folder that is not in the
// state the row describes.
class BrokenBackupsFolder : public testing::TestWithParam<BrokenFolder> {
  protected:
    void SetUp() override {
        if (GetParam().rootOnly && ::geteuid() != 0) {
            GTEST_SKIP() << "only root can give a folder to another user";
        }
        fs::create_directories(data);
        GetParam().prepare(data);
    }
    // Names the data folder explicitly. `spawnCli` adds its own default with `emplace`, which
    // leaves an entry that is already there, so the program sees the broken folder and not the
    // usual one of the test.
    CliInput withData() const { return {std::nullopt, {{kDataFolderVariable, data.string()}}}; }
    // The complete line with its line end, so comparing standard error for equality also proves
    // that the warning came once and that nothing else was printed.
    std::string warning() const {
        return "qm310-cli: warning: no backup was kept: cannot write \"" +
               (data / "backups").string() + "\": " + GetParam().reason + "\n";
    }

    sim::TempFolder temp;
    // Has to stay below `temp`, since members are initialised in the order they are declared and
    // this one is built from it.
    fs::path data = temp / "data";
};

TEST_P(BrokenBackupsFolder, TheReadKeepsItsImageAndWarns) {
    const model::MemoryImage memory = profileImage();
    SimulatedRadioProgram radio(memory);
    const fs::path out = radio.path("out.DAT");
    const CliRun read = runCli({"read", "--port", radio.device(), out.string()}, withData());
    EXPECT_EQ(read.code, 0) << read.err;
    EXPECT_EQ(read.out, "Read frequency success!\n");
    EXPECT_EQ(read.err, warning());
    EXPECT_EQ(readImageFile(out), memory);
}

TEST_P(BrokenBackupsFolder, TheWriteEndsWithItsSuccessLineAndWarns) {
    SimulatedRadioProgram radio(model::EncodeImage({}));
    // The profile lies beside the data folder, not in it, so the broken state cannot get in the
    // way of reading it.
    const std::string file = writeImageFile(temp / "profile.DAT", profileImage());
    const CliRun write = runCli({"write", "--port", radio.device(), file}, withData());
    EXPECT_EQ(write.code, 0) << write.err;
    EXPECT_EQ(write.out, "Write frequency success!\n");
    EXPECT_EQ(write.err, warning());
}

TEST_P(BrokenBackupsFolder, EveryRadioOfSeveralIsWrittenWithItsSummaryAndRecord) {
    const model::MemoryImage before = model::EncodeImage({});
    SimulatedRadioProgram first(before);
    SimulatedRadioProgram second(before);
    const model::MemoryImage profile = profileImage();
    const std::string file = writeImageFile(temp / "profile.DAT", profile);
    const std::string logFile = (temp / "fleet.csv").string();
    const CliRun write = runCli({"write", "--port", first.device(), "--port", second.device(), file,
                                 "--verify", "--log", logFile},
                                withData());
    EXPECT_EQ(write.code, 0) << write.out << write.err;
    EXPECT_EQ(lines(write.out).size(), 2u) << write.out;
    for (const SimulatedRadioProgram* radio : {&first, &second}) {
        EXPECT_NE(write.out.find(radio->device() + ": ok, "), std::string::npos) << write.out;
    }
    // The comma and space directly before the word keep ", not verified" from being counted.
    EXPECT_EQ(count(write.out, ", verified\n"), 2u) << write.out;
    // The written image once, each radio read back: three backups that were not kept.
    EXPECT_EQ(count(write.err, warning()), 3u) << write.err;
    // Stopping a simulator is what makes it save its memory, so this comes after the run and ends
    // each radio for good.
    for (SimulatedRadioProgram* radio : {&first, &second}) {
        const model::MemoryImage held = radio->stopAndSave();
        // Only the 16-byte blocks that a write sends are compared; the offset is the block's
        // address less the address at which the image starts.
        for (std::uint16_t address : model::writtenBlocks(false)) {
            const std::size_t offset = address - model::ImageAddress;
            EXPECT_TRUE(std::equal(held.begin() + static_cast<std::ptrdiff_t>(offset),
                                   held.begin() + static_cast<std::ptrdiff_t>(offset + 16),
                                   profile.begin() + static_cast<std::ptrdiff_t>(offset)))
                << radio->device() << " block " << address;
        }
    }
    std::ifstream log(logFile);
    // One line more than there are radios.
    EXPECT_EQ(lines(std::string(std::istreambuf_iterator<char>(log), {})).size(), 3u);
}

INSTANTIATE_TEST_SUITE_P(
    Table, BrokenBackupsFolder,
    testing::Values(
        BrokenFolder{"AFileInItsPlace",
                     [](const fs::path& data) { std::ofstream(data / "backups") << "a file"; },
                     "Not a directory"},
        BrokenFolder{"ALinkToItself",
                     [](const fs::path& data) { fs::create_symlink("backups", data / "backups"); },
                     "Too many levels of symbolic links"},
        BrokenFolder{"AFolderOfAnotherUser",
                     [](const fs::path& data) {
                         fs::create_directory(data / "backups");
                         // The folder is open to everyone as well as foreign, so this row also
                         // fixes which of the two reasons is given: the owner.
                         fs::permissions(data / "backups", fs::perms::all);
                         ASSERT_EQ(::chown((data / "backups").c_str(), 65534, 65534), 0);
                     },
                     "the folder belongs to another user", true},
        BrokenFolder{"AFolderOthersMayWriteIn",
                     [](const fs::path& data) {
                         fs::create_directory(data / "backups");
                         // Set in a step of its own because the umask would take bits away from
                         // the mode given at creation.
                         fs::permissions(data / "backups", fs::perms::all);
                     },
                     "other users may write in the folder"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qm310::cli::test
