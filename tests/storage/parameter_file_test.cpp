// The three-byte parameter file: odd contents, missing and unusable files, and writing.
#include "storage/parameter_file.h"

#include <gtest/gtest.h>

#include <ostream>

#include "storage/temp_folder.h"

namespace qm310::storage {

// Found by GoogleTest through the namespace of ParameterValues, so it must stay outside the
// unnamed namespace below. The int casts print the bytes as numbers; a bare byte would go out as a
// character.
void PrintTo(const ParameterValues& v, std::ostream* os) {
    *os << "{locked " << v.locked << ", port " << int(v.portNumber) << ", language "
        << int(v.languageByte) << "}";
}

namespace {

namespace fs = std::filesystem;
using test::Bytes;
using test::TempFolder;

// The fallback for short, missing and unusable files. It equals what three zero bytes parse to, so
// a caller cannot tell these cases apart by the values.
const ParameterValues kEmptyFileValues{false, 0, 0};

// The name becomes the end of the test's name, so it must be unique and made of letters and
// digits.
struct ContentCase {
    const char* name;
    Bytes file;
    ParameterValues expected;
};

void PrintTo(const ContentCase& c, std::ostream* os) {
    *os << c.name;
}

class ParameterContent : public testing::TestWithParam<ContentCase> {};

TEST_P(ParameterContent, ParsesAsExpected) {
    EXPECT_EQ(parseParameterFile(GetParam().file), GetParam().expected);
}

// Runs the same table through the disk, then compares the bytes again to show that a read leaves
// an existing file alone, even a short or odd one.
TEST_P(ParameterContent, ReadsFromFileAsExpected) {
    TempFolder folder;
    test::writeBytes(folder / "parameter", GetParam().file);

    EXPECT_EQ(readParameterFile(folder / "parameter"), GetParam().expected);
    EXPECT_EQ(test::readBytes(folder / "parameter"), GetParam().file) << "reading changed the file";
}

// Fewer than three bytes give the fallback as a whole: {1, 5} yields neither the lock nor port 5.
// Only a lock byte of exactly 1 locks; 2 and 0xFF do not. Port and language pass through
// unchecked, and bytes after the third are dropped.
INSTANTIATE_TEST_SUITE_P(
    Contents, ParameterContent,
    testing::Values(ContentCase{"Empty", {}, kEmptyFileValues},
                    ContentCase{"OneByteLocked", {1}, kEmptyFileValues},
                    ContentCase{"TwoBytesLockedWithPort", {1, 5}, kEmptyFileValues},
                    ContentCase{"AllZero", {0, 0, 0}, kEmptyFileValues},
                    ContentCase{"LockedCom5English", {1, 5, 1}, {true, 5, 1}},
                    ContentCase{"UnlockedCom20", {0, 20, 0}, {false, 20, 0}},
                    ContentCase{"LockByteTwoStartsUnlocked", {2, 3, 1}, {false, 3, 1}},
                    ContentCase{"LockByteFFStartsUnlocked", {0xFF, 3, 0}, {false, 3, 0}},
                    ContentCase{"PortOutsideRangeAsItStands", {0, 25, 0}, {false, 25, 0}},
                    ContentCase{"LanguageTwoAsItStands", {0, 1, 2}, {false, 1, 2}},
                    ContentCase{"LanguageThreeAsItStands", {1, 7, 3}, {true, 7, 3}},
                    ContentCase{"ExtraBytesIgnored", {1, 9, 1, 0, 0, 7}, {true, 9, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ParameterFile, MissingFileGivesEmptyFileValuesAndIsCreatedEmpty) {
    TempFolder folder;
    const fs::path path = folder / "parameter";

    // The read itself creates the missing file, so the checks on the path have to follow it.
    EXPECT_EQ(readParameterFile(path), kEmptyFileValues);

    ASSERT_TRUE(fs::is_regular_file(path));
    EXPECT_EQ(fs::file_size(path), 0u);
}

TEST(ParameterFile, UnusableLocationsGiveEmptyFileValues) {
    TempFolder folder;
    fs::create_directory(folder / "dir");
    // Real contents, so a read that wrongly took this file for the parameter file would show up as
    // locked with port 5.
    test::writeBytes(folder / "plain", {1, 5, 1});
    const auto before = test::snapshot(folder.path());

    // A folder where the file should be, a folder that does not exist, a folder that is a file.
    for (const char* name : {"dir", "missing/parameter", "plain/parameter"}) {
        EXPECT_EQ(readParameterFile(folder / name), kEmptyFileValues) << name;
    }
    // Unlike a missing file in an existing folder, these reads may create nothing, not even the
    // folder "missing".
    EXPECT_EQ(test::snapshot(folder.path()), before);
}

TEST(ParameterFile, WrittenValuesReadBack) {
    TempFolder folder;
    const fs::path path = folder / "parameter";
    for (const ParameterValues values : {ParameterValues{true, 7, 1}, ParameterValues{false, 20, 0},
                                         ParameterValues{true, 0, 2}}) {
        // The loop keeps one path, so the second and third writes also replace an existing file.
        ASSERT_EQ(writeParameterFile(path, values), std::nullopt);
        // Built by hand so that matching mistakes in writing and reading cannot cancel out: {true,
        // 7, 1} must be stored as 1, 7, 1.
        const Bytes expected{std::uint8_t(values.locked ? 1 : 0), values.portNumber,
                             values.languageByte};
        EXPECT_EQ(test::readBytes(path), expected);
        EXPECT_EQ(readParameterFile(path), values);
    }
}

TEST(ParameterFile, WriteOverLongerFileLeavesExactlyThreeBytes) {
    TempFolder folder;
    const fs::path path = folder / "parameter";
    // Eight bytes, so a write that did not cut the file would leave 1, 3, 1 followed by five
    // nines.
    test::writeBytes(path, {9, 9, 9, 9, 9, 9, 9, 9});

    ASSERT_EQ(writeParameterFile(path, {true, 3, 1}), std::nullopt);

    EXPECT_EQ(test::readBytes(path), (Bytes{1, 3, 1}));
}

TEST(ParameterFile, WriteToFolderPathReportsErrorAndChangesNothing) {
    TempFolder folder;
    fs::create_directory(folder / "parameter");
    const auto before = test::snapshot(folder.path());

    // Declared outside the macro so the result outlives the no-throw check. The errors have to
    // come back as values, not as exceptions.
    std::optional<FileError> failed;
    EXPECT_NO_THROW(failed = writeParameterFile(folder / "parameter", {true, 3, 1}));

    ASSERT_NE(failed, std::nullopt);
    EXPECT_FALSE(failed->detail.empty());
    EXPECT_EQ(test::snapshot(folder.path()), before);
}

TEST(ParameterFile, WriteIntoMissingFolderReportsError) {
    TempFolder folder;

    std::optional<FileError> failed;
    EXPECT_NO_THROW(failed = writeParameterFile(folder / "missing/parameter", {false, 1, 0}));

    ASSERT_NE(failed, std::nullopt);
    // The parent folder is not created on the way, which the next check confirms.
    EXPECT_EQ(failed->code, FileErrorCode::CannotOpen);
    EXPECT_FALSE(fs::exists(folder / "missing"));
}

}  // namespace
}  // namespace qm310::storage
