// Whole-file writes that replace the target only once every byte is in place, and prefix reads.
#include "storage/atomic_file.h"

#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <cerrno>
#include <cstring>
#include <functional>
#include <ostream>
#include <sstream>

#include "storage/temp_folder.h"

namespace qm310::storage {
namespace {

namespace fs = std::filesystem;
using test::Bytes;
using test::TempFolder;

// Runs the whole-file write, the prefix read and the append against real files in a temporary
// folder. A write or an append returns no value on success and a FileError with a code and the
// system's reason on failure; a read returns its bytes or such an error. The tests compare the
// folder's contents afterwards as well as the result, because a write goes through a temporary
// file that must be gone whether it succeeds or fails. Cases with links, permissions, pipes or a
// size limit are built for POSIX systems only.
TEST(AtomicWrite, CreatesNewFileWithExactBytesAndNothingElse) {
    TempFolder folder;
    const Bytes bytes = test::patternBytes(853);

    EXPECT_EQ(writeFileAtomically(folder / "new.DAT", bytes), std::nullopt);

    EXPECT_EQ(test::readBytes(folder / "new.DAT"), bytes);
    EXPECT_EQ(test::snapshot(folder.path()).size(), 1u) << "a temporary file was left behind";
}

// The old file is longer on purpose: 3 bytes over 2000 would leave 1997 old ones behind if the
// write went into the existing file without cutting it.
TEST(AtomicWrite, ReplacesLongerFileWithExactlyTheNewBytes) {
    TempFolder folder;
    test::writeBytes(folder / "old.DAT", Bytes(2000, 0x11));
    const Bytes bytes = test::patternBytes(3);

    EXPECT_EQ(writeFileAtomically(folder / "old.DAT", bytes), std::nullopt);

    EXPECT_EQ(test::readBytes(folder / "old.DAT"), bytes);
    EXPECT_EQ(test::snapshot(folder.path()).size(), 1u);
}

// No bytes is a valid content. The target must end up as an existing file of size 0, neither
// removed nor left with its old 10 bytes.
TEST(AtomicWrite, EmptyContentGivesEmptyFile) {
    TempFolder folder;
    test::writeBytes(folder / "f", Bytes(10, 0x22));

    EXPECT_EQ(writeFileAtomically(folder / "f", {}), std::nullopt);

    EXPECT_TRUE(fs::is_regular_file(folder / "f"));
    EXPECT_EQ(fs::file_size(folder / "f"), 0u);
}

// A bare name has an empty parent path, so the folder for the temporary file has to be taken as
// the working folder.
TEST(AtomicWrite, RelativePathWithoutFolderWritesIntoWorkingFolder) {
    TempFolder folder;
    const fs::path before = fs::current_path();
    fs::current_path(folder.path());
    const auto failed = writeFileAtomically("plain.DAT", test::patternBytes(5));
    // The working folder belongs to the whole process. It is put back before the checks, so that
    // later tests and the removal of the temporary folder do not run from inside it.
    fs::current_path(before);

    EXPECT_EQ(failed, std::nullopt);
    EXPECT_EQ(test::readBytes(folder / "plain.DAT"), test::patternBytes(5));
}

// POSIX permissions and symbolic links, which Windows has in other forms or for administrators
// only.
#ifndef _WIN32
class AtomicWritePermissions : public testing::TestWithParam<fs::perms> {};

// The bytes arrive in a new file that takes the old one's place, so the mode does not carry over
// by itself. It has to be copied from the old file, or a 0600 file could become readable to others
// after a save.
TEST_P(AtomicWritePermissions, ReplacementKeepsTheFilePermissions) {
    TempFolder folder;
    const fs::path target = folder / "kept.DAT";
    test::writeBytes(target, Bytes(853, 0x33));
    // Replace sets exactly these bits, whatever the umask gave the file when it was created.
    fs::permissions(target, GetParam(), fs::perm_options::replace);

    EXPECT_EQ(writeFileAtomically(target, test::patternBytes(853)), std::nullopt);

    EXPECT_EQ(test::readBytes(target), test::patternBytes(853));
    EXPECT_EQ(fs::status(target).permissions(), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Modes, AtomicWritePermissions,
                         testing::Values(fs::perms(0600), fs::perms(0640), fs::perms(0604),
                                         fs::perms(0755)),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores and must
                             // differ. The octal form gives Mode600 for 0600, where a plain
                             // decimal number would read 384.
                             std::ostringstream name;
                             name << "Mode" << std::oct << static_cast<unsigned>(info.param);
                             return name.str();
                         });

// A link the user saved through: the link must stay, the file behind it gets the bytes.
struct LinkCase {
    const char* name;
    std::function<void(const TempFolder&)> setUp;  // makes "link.DAT" and what it points to
    const char* realFile;                          // relative to the folder
};

// GoogleTest finds this function by argument lookup and prints the name in its messages. Without
// it a failing case would show as the raw bytes of the struct.
void PrintTo(const LinkCase& c, std::ostream* os) {
    *os << c.name;
}

class AtomicWriteThroughLink : public testing::TestWithParam<LinkCase> {};

// Renaming a temporary file over the link's own path would replace the link with a plain file. The
// write has to find the real file first and replace that one.
TEST_P(AtomicWriteThroughLink, ReplacesTheFileBehindTheLink) {
    TempFolder folder;
    GetParam().setUp(folder);
    const fs::path link = folder / "link.DAT";
    // The text stored in the link, not the resolved path. It is kept to show later that the link
    // was not rewritten, for example from relative to absolute.
    const fs::path linkTarget = fs::read_symlink(link);
    const Bytes bytes = test::patternBytes(853, 5);

    EXPECT_EQ(writeFileAtomically(link, bytes), std::nullopt);

    // symlink_status looks at the link itself; status would follow it and report a regular file.
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(link)));
    EXPECT_EQ(fs::read_symlink(link), linkTarget);
    EXPECT_EQ(test::readBytes(folder / GetParam().realFile), bytes);
    // The names of temporary files start with ".qm310-". Only the last part of each path is
    // compared, since the temporary may have been made in the subfolder beside the real file.
    // rfind from position 0 returns 0 just when the name starts with the prefix.
    for (const auto& [name, content] : test::snapshot(folder.path())) {
        EXPECT_NE(fs::path(name).filename().string().rfind(".qm310-", 0), 0u)
            << "left behind: " << name;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Links, AtomicWriteThroughLink,
    testing::Values(LinkCase{"RelativeInSameFolder",
                             [](const TempFolder& f) {
                                 test::writeBytes(f / "real.DAT", Bytes(853, 0x44));
                                 // A relative link counts from the folder that holds the link, not
                                 // from the working folder of the process.
                                 fs::create_symlink("real.DAT", f / "link.DAT");
                             },
                             "real.DAT"},
                    LinkCase{"AbsoluteIntoOtherFolder",
                             [](const TempFolder& f) {
                                 fs::create_directory(f / "sub");
                                 test::writeBytes(f / "sub/real.DAT", Bytes(900, 0x44));
                                 fs::create_symlink(f / "sub/real.DAT", f / "link.DAT");
                             },
                             "sub/real.DAT"},
                    LinkCase{"RelativeIntoOtherFolder",
                             [](const TempFolder& f) {
                                 fs::create_directory(f / "sub");
                                 test::writeBytes(f / "sub/real.DAT", Bytes(853, 0x44));
                                 fs::create_symlink("sub/real.DAT", f / "link.DAT");
                             },
                             "sub/real.DAT"},
                    LinkCase{"ChainOfTwoLinks",
                             [](const TempFolder& f) {
                                 fs::create_directory(f / "sub");
                                 test::writeBytes(f / "sub/real.DAT", Bytes(853, 0x44));
                                 // This text counts from "sub", where the link lies, so link.DAT
                                 // leads to sub/middle.DAT and from there to sub/real.DAT.
                                 // Resolving both links against the outer folder would end at a
                                 // real.DAT that does not exist.
                                 fs::create_symlink("real.DAT", f / "sub/middle.DAT");
                                 fs::create_symlink("sub/middle.DAT", f / "link.DAT");
                             },
                             "sub/real.DAT"},
                    LinkCase{"DanglingLinkCreatesItsFile",
                             [](const TempFolder& f) {
                                 // Nothing exists at later.DAT yet. The link is followed all the
                                 // same, and the write creates the file it points to.
                                 fs::create_symlink("later.DAT", f / "link.DAT");
                             },
                             "later.DAT"}),
    [](const auto& info) { return std::string(info.param.name); });

#endif

// Targets that cannot be written: the call fails with the system's reason and the folder holds
// exactly what it held before, with no temporary file.
struct RefusedCase {
    const char* name;
    std::function<void(const TempFolder&)> setUp;
    const char* target;
    FileErrorCode code;
};

// Gives the case its name in failure messages, as for LinkCase.
void PrintTo(const RefusedCase& c, std::ostream* os) {
    *os << c.name;
}

class AtomicWriteRefused : public testing::TestWithParam<RefusedCase> {};

TEST_P(AtomicWriteRefused, FailsAndChangesNothing) {
    TempFolder folder;
    GetParam().setUp(folder);
    // Taken after the set-up, so the comparison at the end covers what the set-up made and would
    // show a leftover temporary file as an extra entry.
    const auto before = test::snapshot(folder.path());

    const auto failed = writeFileAtomically(folder / GetParam().target, test::patternBytes(853));

    // An assertion that ends the test, because the lines after it read through the optional.
    ASSERT_NE(failed, std::nullopt);
    EXPECT_EQ(failed->code, GetParam().code);
    EXPECT_FALSE(failed->detail.empty());
    EXPECT_EQ(test::snapshot(folder.path()), before);
}

// The table stands outside the macro call so that it can hold an #ifndef; preprocessor directives
// inside macro arguments are undefined behaviour.
const RefusedCase kRefusedCases[] = {
    {"MissingFolder", [](const TempFolder&) {}, "missing/out.DAT", FileErrorCode::CannotOpen},
    {"TargetIsFolder",
     [](const TempFolder& f) {
         // A folder already has the target's name, and it is not empty. The expected code is the
         // one for opening, so the refusal may not surface as a write error.
         fs::create_directory(f / "out.DAT");
         test::writeBytes(f / "out.DAT/inside", Bytes(4, 0x55));
     },
     "out.DAT", FileErrorCode::CannotOpen},
    {"FolderIsPlainFile",
     [](const TempFolder& f) { test::writeBytes(f / "plain", Bytes(4, 0x55)); }, "plain/out.DAT",
     FileErrorCode::CannotOpen},
#ifndef _WIN32
    {"LinkIntoMissingFolder",
     [](const TempFolder& f) { fs::create_symlink("missing/x.DAT", f / "out.DAT"); }, "out.DAT",
     FileErrorCode::CannotOpen},
    {"LinkLoop",
     [](const TempFolder& f) {
         // A link may point to a name that does not exist yet, so "a" can be made before "b".
         // Following them goes round without end, and the write has to give up with an error.
         fs::create_symlink("b", f / "a");
         fs::create_symlink("a", f / "b");
     },
     "a", FileErrorCode::CannotOpen},
#endif
};

INSTANTIATE_TEST_SUITE_P(Targets, AtomicWriteRefused, testing::ValuesIn(kRefusedCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A full disk, staged with a file size limit.
#ifndef _WIN32
TEST(AtomicWrite, FailureWhileWritingKeepsPreviousFileAndRemovesTemporary) {
    TempFolder folder;
    const fs::path target = folder / "keep.DAT";
    const Bytes previous = test::patternBytes(853, 9);
    test::writeBytes(target, previous);
    const auto before = test::snapshot(folder.path());

    // Declared outside the block so that the result outlives the limit.
    std::optional<FileError> failed;
    {
        // The limit holds until the end of this block. The 853 bytes of the previous file were
        // written before it, and the 20000 new ones fail after the first 100.
        test::FileSizeLimit limit(100);
        // If the limit did not take hold, the write would succeed and the test would prove
        // nothing.
        ASSERT_TRUE(limit.active());
        failed = writeFileAtomically(target, test::patternBytes(20000));
    }

    ASSERT_NE(failed, std::nullopt);
    EXPECT_EQ(failed->code, FileErrorCode::CannotWrite);
    // The reason must be the one of the failed write. Removing the temporary file afterwards must
    // not put another error in its place.
    EXPECT_EQ(failed->detail, std::strerror(EFBIG));
    EXPECT_EQ(test::snapshot(folder.path()), before);
    EXPECT_EQ(test::readBytes(target), previous);
}
#endif

struct PrefixCase {
    std::size_t fileSize;
    std::size_t maxBytes;
    // The smaller of fileSize and maxBytes.
    std::size_t expected;
};

class ReadPrefix : public testing::TestWithParam<PrefixCase> {};

TEST_P(ReadPrefix, ReadsUpToTheLimit) {
    TempFolder folder;
    const Bytes content = test::patternBytes(GetParam().fileSize);
    test::writeBytes(folder / "f", content);

    const auto read = readFilePrefix(folder / "f", GetParam().maxBytes);

    // Reaching the limit is no error: a longer file gives its first bytes, and a shorter one gives
    // all it has.
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read.value(), Bytes(content.begin(), content.begin() + GetParam().expected));
}

// The pairs cover an empty file, one below, at and above the limit of 855, a larger limit of 9000
// and a limit of 0, which gives no bytes and still succeeds.
INSTANTIATE_TEST_SUITE_P(Sizes, ReadPrefix,
                         testing::Values(PrefixCase{0, 855, 0}, PrefixCase{10, 855, 10},
                                         PrefixCase{855, 855, 855}, PrefixCase{2000, 855, 855},
                                         PrefixCase{10000, 9000, 9000}, PrefixCase{10, 0, 0}));

TEST(ReadPrefix, MissingFileAndFolderCannotBeOpened) {
    TempFolder folder;
    fs::create_directory(folder / "dir");
    // POSIX lets a folder be opened for reading and fails only at the first read, yet both names
    // must give the same code, CannotOpen.
    for (const char* name : {"missing", "dir"}) {
        const auto read = readFilePrefix(folder / name, 855);
        ASSERT_FALSE(read.ok()) << name;
        EXPECT_EQ(read.error().code, FileErrorCode::CannotOpen) << name;
        EXPECT_FALSE(read.error().detail.empty()) << name;
    }
}

TEST(AppendToFile, AddsAtTheEndWithTheHeaderOnlyForAnEmptyFile) {
    TempFolder folder;
    const fs::path log = folder / "fleet.csv";
    const Bytes header = test::bytesOf("time,port\n");
    // The file does not exist yet. It is created and counts as empty, so the header goes in before
    // the line; the second call finds content and adds its line alone.
    EXPECT_EQ(appendToFile(log, test::bytesOf("1,COM1\n"), header), std::nullopt);
    EXPECT_EQ(appendToFile(log, test::bytesOf("2,COM2\n"), header), std::nullopt);
    EXPECT_EQ(test::readBytes(log), test::bytesOf("time,port\n1,COM1\n2,COM2\n"));

    // A file that holds something keeps it; an empty one gets the header first.
    test::writeBytes(folder / "old.csv", test::bytesOf("kept"));
    EXPECT_EQ(appendToFile(folder / "old.csv", test::bytesOf("\n3"), header), std::nullopt);
    EXPECT_EQ(test::readBytes(folder / "old.csv"), test::bytesOf("kept\n3"));
    test::writeBytes(folder / "empty.csv", {});
    // The header is written even when there is no data to append.
    EXPECT_EQ(appendToFile(folder / "empty.csv", {}, header), std::nullopt);
    EXPECT_EQ(test::readBytes(folder / "empty.csv"), header);
}

TEST(AppendToFile, AFolderOrAMissingFolderIsRefused) {
    TempFolder folder;
    fs::create_directory(folder / "sub");
    // Appending creates a missing file but not a missing folder.
    for (const fs::path& path : {folder / "sub", folder / "missing" / "log.csv"}) {
        const std::optional<FileError> failed = appendToFile(path, test::bytesOf("x"));
        ASSERT_TRUE(failed) << path;
        EXPECT_EQ(failed->code, FileErrorCode::CannotOpen) << path;
    }
}

#ifndef _WIN32
// Looked at before it is opened, as a file to read is: opening a serial device already changes
// its lines, and a pipe without a reader would only give a puzzling reason.
TEST(AppendToFile, APipeOrADeviceIsRefusedWithoutBeingOpened) {
    TempFolder folder;
    ASSERT_EQ(::mkfifo((folder / "log.csv").c_str(), 0600), 0);
    // /dev/null would accept the bytes without an error, so it is refused only because its file
    // type is looked at.
    for (const fs::path& path : {folder / "log.csv", fs::path("/dev/null")}) {
        const std::optional<FileError> failed = appendToFile(path, test::bytesOf("x"));
        ASSERT_TRUE(failed) << path;
        EXPECT_EQ(failed->code, FileErrorCode::CannotOpen) << path;
        EXPECT_EQ(failed->detail, "not a regular file") << path;
    }
}
#endif

}  // namespace
}  // namespace qm310::storage
