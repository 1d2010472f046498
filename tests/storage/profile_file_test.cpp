// Profile files: the signature test, short and long files, and saving.
#include "storage/profile_file.h"

#include <gtest/gtest.h>

#include <string>

#include "storage/temp_folder.h"

namespace qm310::storage {
namespace {

namespace fs = std::filesystem;
using model::kImageSize;
using test::Bytes;
using test::TempFolder;

// Takes the head by value, so it can extend its own copy and leave a constant such as kSignature
// unchanged.
Bytes concat(Bytes head, const Bytes& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

const Bytes kSignature = test::bytesOf("BKZ72");

TEST(ProfileFile, SavedFileIsSignatureThenImageAndReadsBack) {
    TempFolder folder;
    const fs::path path = folder / "radio.DAT";
    const model::MemoryImage image = test::patternBytes(kImageSize, 3);

    ASSERT_EQ(writeProfileFile(path, image), std::nullopt);

    const Bytes file = test::readBytes(path);
    // An assertion, not an expectation: the iterators below step five bytes in, which would be
    // undefined on a shorter file. 853 is the 5 signature bytes plus an image of 848.
    ASSERT_EQ(file.size(), 853u);
    EXPECT_EQ(Bytes(file.begin(), file.begin() + 5), kSignature);
    EXPECT_EQ(Bytes(file.begin() + 5, file.end()), image);
    const auto read = readProfileFile(path);
    ASSERT_TRUE(read.ok()) << read.error().detail;
    EXPECT_EQ(read.value(), image);
}

TEST(ProfileFile, SaveOverLongerFileLeavesExactly853Bytes) {
    TempFolder folder;
    const fs::path path = folder / "radio.DAT";
    // 3005 bytes, so a save that only overwrote the start would leave a tail of zeros behind.
    test::writeBytes(path, concat(kSignature, Bytes(3000, 0x00)));

    ASSERT_EQ(writeProfileFile(path, test::patternBytes(kImageSize)), std::nullopt);

    EXPECT_EQ(test::readBytes(path), concat(kSignature, test::patternBytes(kImageSize)));
}

// A full disk, staged with a file size limit.
#ifndef _WIN32
TEST(ProfileFile, FailedSaveKeepsPreviousFileAndLeavesNoTemporary) {
    TempFolder folder;
    const fs::path path = folder / "radio.DAT";
    // The old and the new image use different pattern arguments, so a file with some new bytes in
    // it cannot pass for the old one.
    const Bytes previous = concat(kSignature, test::patternBytes(kImageSize, 1));
    test::writeBytes(path, previous);
    const auto before = test::snapshot(folder.path());

    std::optional<FileError> failed;
    {
        // Room for the signature and part of the image only, like a disk that fills up.
        test::FileSizeLimit limit(300);
        // Without a working limit the save would succeed and the test would say nothing about a
        // full disk.
        ASSERT_TRUE(limit.active());
        // The 300 bytes hold the signature and 295 bytes of the image, so the write fails partway.
        // The block then ends the limit's lifetime before the folder is examined.
        failed = writeProfileFile(path, test::patternBytes(kImageSize, 2));
    }

    ASSERT_NE(failed, std::nullopt);
    EXPECT_EQ(failed->code, FileErrorCode::CannotWrite);
    // Comparing the whole folder also catches a leftover temporary file, which would appear as an
    // extra entry.
    EXPECT_EQ(test::snapshot(folder.path()), before);
    EXPECT_EQ(test::readBytes(path), previous);
}
#endif

// The writer evens out the length itself. An empty image becomes 848 bytes of 0xFF, 100 bytes get
// 748 more, and of an image 50 bytes too long the last 50 are dropped.
TEST(ProfileFile, ImageOfWrongLengthStillGivesA853ByteFile) {
    for (std::size_t length : {std::size_t{0}, std::size_t{100}, kImageSize + 50}) {
        const Bytes file = profileFileBytes(test::patternBytes(length));
        ASSERT_EQ(file.size(), 853u) << length;
        const auto parsed = parseProfileFile(file);
        ASSERT_TRUE(parsed.ok());
        Bytes expected = test::patternBytes(std::min(length, kImageSize));
        expected.resize(kImageSize, 0xFF);
        EXPECT_EQ(parsed.value(), expected) << length;
    }
}

class WrongSignature : public testing::TestWithParam<std::string> {};

// The body has the full image length, so the signature is the only reason left for a refusal.
TEST_P(WrongSignature, IsNotAProfile) {
    const auto parsed = parseProfileFile(concat(test::bytesOf(GetParam()), Bytes(kImageSize, 0)));

    ASSERT_FALSE(parsed.ok());
    EXPECT_EQ(parsed.error().code, FileErrorCode::NotAProfile);
}

// The match is exact in case, position and length: a leading space moves the right text by one
// byte and is refused, and the zero byte in the fifth place shows that the last byte counts too.
// That zero is added as a separate string because a literal converted to std::string would stop at
// it.
INSTANTIATE_TEST_SUITE_P(Signatures, WrongSignature,
                         testing::Values("bkz72", "Bkz72", "BKZ7" + std::string(1, '\0'), "BKZ73",
                                         "AKZ72", " BKZ72", "42 4B", "424B5A3732"));

// Files too short to hold the signature, each a start of the right one.
class TooShortForSignature : public testing::TestWithParam<std::size_t> {};

TEST_P(TooShortForSignature, IsNotAProfile) {
    TempFolder folder;
    test::writeBytes(folder / "short.DAT",
                     test::bytesOf(std::string("BKZ72").substr(0, GetParam())));

    const auto read = readProfileFile(folder / "short.DAT");

    ASSERT_FALSE(read.ok());
    EXPECT_EQ(read.error().code, FileErrorCode::NotAProfile);
}

// Range leaves out its end, so the lengths are 0 to 4. Five would be the complete signature, which
// is a valid start.
INSTANTIATE_TEST_SUITE_P(Lengths, TooShortForSignature, testing::Range<std::size_t>(0, 5));

class FileLength : public testing::TestWithParam<std::size_t> {};

TEST_P(FileLength, ImageIsTheBodyCutOrFilledWithFF) {
    TempFolder folder;
    const Bytes body = test::patternBytes(GetParam(), 7);
    test::writeBytes(folder / "f.DAT", concat(kSignature, body));

    const auto read = readProfileFile(folder / "f.DAT");

    ASSERT_TRUE(read.ok()) << read.error().detail;
    // The minimum keeps the end iterator inside a short body. A body of 10 bytes is expected back
    // with 838 bytes of 0xFF after it, one of 3000 as its first 848 bytes.
    Bytes expected(body.begin(), body.begin() + std::min(body.size(), kImageSize));
    expected.resize(kImageSize, 0xFF);
    EXPECT_EQ(read.value(), expected);
}

// Bytes after the signature: none, a truncated file, one short, as saved, then extra bytes after
// the image up to the read limit and far beyond it.
INSTANTIATE_TEST_SUITE_P(Bodies, FileLength,
                         testing::Values(0, 10, kImageSize - 1, kImageSize, kImageSize + 1,
                                         kImageSize + 2, 3000));

// Fixed bytes at fixed places, independent of the resize logic the other tests use for their
// expectation. The first filled byte is index 2, the last is index 847.
TEST(ProfileFile, ShortFileMissingBytesReadAsFF) {
    const auto parsed = parseProfileFile(concat(kSignature, Bytes{0x00, 0x12}));

    ASSERT_TRUE(parsed.ok());
    ASSERT_EQ(parsed.value().size(), kImageSize);
    EXPECT_EQ(parsed.value()[0], 0x00);
    EXPECT_EQ(parsed.value()[1], 0x12);
    EXPECT_EQ(parsed.value()[2], 0xFF);
    EXPECT_EQ(parsed.value()[kImageSize - 1], 0xFF);
}

// A folder in the file's place gives the same code as a missing file, and not NotAProfile, which
// is kept for files that could be read.
TEST(ProfileFile, MissingFileAndFolderCannotBeOpened) {
    TempFolder folder;
    fs::create_directory(folder / "dir.DAT");
    for (const char* name : {"missing.DAT", "dir.DAT"}) {
        const auto read = readProfileFile(folder / name);
        ASSERT_FALSE(read.ok()) << name;
        EXPECT_EQ(read.error().code, FileErrorCode::CannotOpen) << name;
    }
}

}  // namespace
}  // namespace qm310::storage
