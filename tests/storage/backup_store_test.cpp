// The backup store: names by time and direction, a number for a name in use, nothing ever
// replaced, a private folder, and the newest backup found again.
#include "storage/backup_store.h"

#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <algorithm>

#include "model/memory_image.h"
#include "storage/atomic_file.h"
#include "storage/profile_file.h"
#include "storage/temp_folder.h"

namespace qm310::storage {
namespace {

namespace fs = std::filesystem;
using test::TempFolder;

// Saves radio images as backup files in a temporary folder and checks their names, contents,
// permissions and which one counts as newest. The helpers turn a calendar time into a fixed point
// in time, so that the expected file names can be written out in full. A save builds its name from
// the time and the direction and adds a number while the name is taken; the Keep mode of the
// atomic write, tested here too, refuses to replace what already stands at a path.
std::tm dayAndTime(int year, int month, int day, int hour, int minute, int second) {
    std::tm t{};
    // The C library counts years from 1900 and months from 0, so December 2026 is stored as 126
    // and 11.
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    return t;
}

// A local time as the clock's point in time.
std::chrono::system_clock::time_point at(std::tm local) {
    // A negative value lets mktime find out whether summer time applies on that day. The 0 left by
    // dayAndTime would state that it does not and shift summer times by an hour.
    local.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&local));
}

// The password is the only thing that varies, so two images made with different passwords can be
// told apart.
model::MemoryImage imageWith(const std::string& password) {
    model::RadioProfile profile;
    profile.commPassword = password;
    profile.functionSettings.squelchLevel = 7;
    return model::EncodeImage(profile);
}

std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    // A folder is listed in no fixed order, so the names are sorted before they are compared with
    // a written list.
    std::sort(names.begin(), names.end());
    return names;
}

TEST(BackupNames, TimeThenDirectionThenNumber) {
    struct Case {
        std::tm time;
        BackupKind kind;
        int number;
        const char* name;
    };
    // Single digits are padded to two places, and number 1 adds nothing to the name while 2 adds
    // "-2". The time is written with hyphens because Windows does not allow colons in file names.
    const Case cases[] = {
        {dayAndTime(2026, 12, 19, 14, 3, 22), BackupKind::Read, 1, "2026-12-19T14-03-22-read.DAT"},
        {dayAndTime(2026, 1, 2, 3, 4, 5), BackupKind::Written, 1,
         "2026-01-02T03-04-05-written.DAT"},
        {dayAndTime(2026, 12, 19, 14, 3, 22), BackupKind::Read, 2,
         "2026-12-19T14-03-22-read-2.DAT"},
        {dayAndTime(2027, 6, 30, 23, 59, 59), BackupKind::Written, 12,
         "2027-06-30T23-59-59-written-12.DAT"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(backupFileName(c.time, c.kind, c.number), c.name);
    }
}

TEST(BackupStore, KeepsTheImageUnderItsTimeAndNumbersAClash) {
    TempFolder temp;
    // Neither "data" nor "backups" exists yet, so the first save has to create both levels.
    const fs::path folder = temp / "data" / "backups";
    const auto when = at(dayAndTime(2026, 12, 19, 14, 3, 22));
    const model::MemoryImage image = imageWith("");

    const auto first = saveBackup(folder, image, BackupKind::Read, when);
    ASSERT_TRUE(first.ok()) << first.error().detail;
    EXPECT_EQ(first.value(), folder / "2026-12-19T14-03-22-read.DAT");
    const auto read = readProfileFile(first.value());
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read.value(), image);

    // The same second again, and a file that something else put at the next name: neither is
    // replaced.
    test::writeBytes(folder / "2026-12-19T14-03-22-read-2.DAT", test::bytesOf("not mine"));
    // The plain name and number 2 are both taken, so the save goes on to number 3.
    const auto second = saveBackup(folder, imageWith("12"), BackupKind::Read, when);
    ASSERT_TRUE(second.ok()) << second.error().detail;
    EXPECT_EQ(second.value(), folder / "2026-12-19T14-03-22-read-3.DAT");
    EXPECT_EQ(readProfileFile(first.value()).value(), image);
    EXPECT_EQ(test::readBytes(folder / "2026-12-19T14-03-22-read-2.DAT"),
              test::bytesOf("not mine"));
    // Names clash only within one direction, so a written backup in the same second gets its plain
    // name without a number.
    const auto written = saveBackup(folder, image, BackupKind::Written, when);
    ASSERT_TRUE(written.ok());
    EXPECT_EQ(written.value(), folder / "2026-12-19T14-03-22-written.DAT");
    // In byte order a hyphen comes before a full stop, so the numbered names stand ahead of
    // "read.DAT".
    EXPECT_EQ(namesIn(folder),
              (std::vector<std::string>{
                  "2026-12-19T14-03-22-read-2.DAT", "2026-12-19T14-03-22-read-3.DAT",
                  "2026-12-19T14-03-22-read.DAT", "2026-12-19T14-03-22-written.DAT"}));
}

TEST(BackupStore, AFolderThatCannotBeMadeIsAFailedBackup) {
    TempFolder temp;
    // A file where the folder should be stops root as well as anyone.
    test::writeBytes(temp / "backups", test::bytesOf("a file"));
    const auto saved = saveBackup(temp / "backups", imageWith(""), BackupKind::Read);
    ASSERT_FALSE(saved.ok());
    // The failure to make the folder is reported as CannotWrite, not as the CannotOpen that a
    // direct write below a plain file gives.
    EXPECT_EQ(saved.error().code, FileErrorCode::CannotWrite);
    EXPECT_FALSE(saved.error().detail.empty());
    EXPECT_EQ(test::readBytes(temp / "backups"), test::bytesOf("a file"));
}

TEST(BackupStore, NewestIsTheOneSavedLast) {
    TempFolder temp;
    const fs::path folder = temp / "backups";
    // A missing folder means that there is no backup, which is not an error.
    EXPECT_EQ(newestBackup(folder), std::nullopt);  // no folder yet
    const auto when = at(dayAndTime(2026, 12, 19, 14, 3, 22));
    // "written" sorts after "read" by name; the read that follows it in the same second is
    // still the newest.
    const auto written = saveBackup(folder, imageWith(""), BackupKind::Written, when);
    ASSERT_TRUE(written.ok());
    // File times can be coarse; the next save must be seen as later.
    const auto writtenTime = fs::last_write_time(written.value());
    // The first backup is moved back by one second, so that the two differ even where the file
    // system stores whole seconds. newestBackup has to go by file time, since the names hold the
    // same second and would sort the wrong way.
    fs::last_write_time(written.value(), writtenTime - std::chrono::seconds(1));
    const auto read = saveBackup(folder, imageWith(""), BackupKind::Read, when);
    ASSERT_TRUE(read.ok());
    test::writeBytes(folder / "notes.txt", test::bytesOf("other files are no backups"));
    // An hour later than either backup, so this file would win if names that are not backups were
    // not left out.
    fs::last_write_time(folder / "notes.txt", writtenTime + std::chrono::hours(1));
    EXPECT_EQ(newestBackup(folder), read.value());
}

TEST(KeptFiles, AWriteThatKeepsExistingFilesNeverReplacesOne) {
    TempFolder temp;
    const fs::path target = temp / "kept.DAT";
    // An empty result means success: with nothing at the path, Keep writes like the default mode.
    EXPECT_FALSE(
        writeFileAtomically(target, test::bytesOf("first"), {.existingFile = ExistingFile::Keep}));
    const auto again =
        writeFileAtomically(target, test::bytesOf("second"), {.existingFile = ExistingFile::Keep});
    ASSERT_TRUE(again);
    EXPECT_EQ(again->code, FileErrorCode::AlreadyExists);
    EXPECT_EQ(test::readBytes(target), test::bytesOf("first"));
    EXPECT_EQ(namesIn(temp.path()), std::vector<std::string>{"kept.DAT"});  // no temporary left
}

#ifndef _WIN32
TEST(BackupStore, TheFolderIsItsOwnersAndAPasswordFileToo) {
    TempFolder temp;
    const fs::path folder = temp / "backups";
    const auto secret = saveBackup(folder, imageWith("1234"), BackupKind::Read);
    ASSERT_TRUE(secret.ok());
    // A second save into the folder that now exists, so the mode checked below is the one that
    // remains after both.
    const auto open = saveBackup(folder, imageWith(""), BackupKind::Written);
    ASSERT_TRUE(open.ok());
    struct stat status {};
    ASSERT_EQ(::stat(folder.c_str(), &status), 0);
    // The mask drops the file type bits and leaves the nine permission bits. 0700 lets the owner
    // alone list or enter the folder.
    EXPECT_EQ(status.st_mode & 0777, 0700u);
    ASSERT_EQ(::stat(secret.value().c_str(), &status), 0);
    // This image holds a password, so no one but the owner may read the file.
    EXPECT_EQ(status.st_mode & 0777, 0600u);
}

// Keep treats a link as a name in use, while the default mode writes through it to the file
// behind.
TEST(KeptFiles, ALinkInTheWayIsNotFollowed) {
    TempFolder temp;
    test::writeBytes(temp / "elsewhere", test::bytesOf("precious"));
    fs::create_symlink(temp / "elsewhere", temp / "kept.DAT");
    // The harder of the two cases. An existence test that follows links finds nothing behind this
    // one and would take the name as free.
    fs::create_symlink(temp / "nowhere", temp / "dangling.DAT");
    for (const char* name : {"kept.DAT", "dangling.DAT"}) {
        const auto failed = writeFileAtomically(temp / name, test::bytesOf("new"),
                                                {.existingFile = ExistingFile::Keep});
        ASSERT_TRUE(failed) << name;
        EXPECT_EQ(failed->code, FileErrorCode::AlreadyExists) << name;
    }
    EXPECT_EQ(test::readBytes(temp / "elsewhere"), test::bytesOf("precious"));
    // Shows that the refused write did not create the file the dangling link points to.
    EXPECT_FALSE(fs::exists(temp / "nowhere"));
}
#endif

}  // namespace
}  // namespace qm310::storage
