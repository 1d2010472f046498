// The backups folder, the way back and the log in the cases that decide whether they are safe:
// folders that cannot be looked at, folders and links of other users, folders others may write
// in, the umask, names from a clock that was wrong, many backups of one second, and a log file
// or link that another user planted in a shared folder. Each case runs in a child process, as an
// unprivileged user where permission bits must bind, as the save cases do.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <functional>
#include <optional>
#include <string>

#include "model/memory_image.h"
#include "storage/atomic_file.h"
#include "storage/backup_store.h"
#include "storage/file_scene.h"
#include "storage/saver_process.h"
#include "storage/temp_folder.h"

namespace qm310::storage {
namespace {

namespace fs = std::filesystem;
using test::Bytes;
using test::Findings;
using test::Scene;
using test::Who;

// The value picks the storage function that act() calls and with it which fields of Outcome get
// filled.
enum class Act {
    Backup,  // saveBackup into the folder target
    Newest,  // newestBackup of the folder target
    Append,  // appendToFile of the file target
};

// These ten bytes are what each Append row tries to add to its target.
const Bytes kLogLine = test::bytesOf("time,port\n");
// Content for files that exist before the act, so that a changed or replaced file can be told from
// an untouched one.
const Bytes kOldBytes = test::patternBytes(300, 3);

// One row of the table. The defaults describe a plain successful backup, so a row names only what
// differs. Designated initializers must follow the order of the fields here, so moving a field
// means reordering the rows that use it.
struct FolderCase {
    const char* name;
    Who who = Who::Saver;
    // An empty function instead of null lets each row go to prepareScene() with something that can
    // be called.
    std::function<void(const Scene&)> prepare = [](const Scene&) {};
    Act act = Act::Backup;
    std::string target = "backups";
    // Takes effect only after the scene is prepared, so it bears on the act and not on the files
    // laid out for it.
    mode_t umask = 022;
    std::optional<FileErrorCode> error = std::nullopt;  // none: the act succeeds
    std::string detail = {};                            // the expected reason, where it matters
    // Compared only when an error was both expected and returned.
    FileRefusal refusal = FileRefusal::None;
    // Looked at for Act::Newest alone. Left empty, it says that no backup may be found.
    std::string newest = {};  // Act::Newest: the name found, empty for none
    // Extra checks on the scene after the act, handed to finishCase(); null where the row has
    // none.
    std::function<void(const Scene&, Findings&)> check = nullptr;
};

// GoogleTest finds this through argument-dependent lookup, so it must stay in the namespace of
// FolderCase. Failures then show the name of the row instead of its raw bytes.
void PrintTo(const FolderCase& c, std::ostream* os) {
    *os << c.name;
}

// The point in time that the way-back cases take as now.
std::chrono::system_clock::time_point now() {
    // Zeroed first, so minutes and seconds are 0. The year counts from 1900 and the month from 0,
    // so 11 is December and the result is 2026-12-19 15:00:00 local time.
    std::tm local{};
    local.tm_year = 2026 - 1900;
    local.tm_mon = 11;
    local.tm_mday = 19;
    local.tm_hour = 15;
    // A negative value lets mktime() work out whether daylight saving time applies, so the hour
    // stays 15 in the local zone.
    local.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&local));
}

// A failed backup sets only the error and a successful one only the name. A search for the newest
// backup reports no error, just a name that may be empty.
struct Outcome {
    std::optional<FileError> error = std::nullopt;
    std::string found = {};  // the file a backup went to, or the newest found
};

// The umask belongs to the whole process and is not put back, which is harmless only because each
// case has a child process to itself.
Outcome act(const FolderCase& c, const Scene& scene) {
    ::umask(c.umask);
    // Each value of Act returns from its own branch; the empty Outcome at the end only gives the
    // function a return on every path.
    switch (c.act) {
        case Act::Backup: {
            const auto saved =
                saveBackup(scene.path(c.target), model::EncodeImage({}), BackupKind::Read, now());
            if (!saved.ok()) {
                return {.error = saved.error()};
            }
            // The scene folder is taken off the path as text, without a look at the disk.
            return {.found = saved.value().lexically_relative(scene.folder()).string()};
        }
        case Act::Newest: {
            const auto newest = newestBackup(scene.path(c.target), now());
            // Finding nothing becomes an empty string, which matches the default of
            // FolderCase::newest.
            return {.found = newest ? newest->filename().string() : std::string()};
        }
        case Act::Append:
            return {.error = appendToFile(scene.path(c.target), kLogLine)};
    }
    return {};
}

// The order matters: prepare the scene, take the snapshot, act, then compare. Problems are
// gathered in findings, and finishCase() turns them into the text returned to runSceneCase().
std::string runCase(const FolderCase& c, const Scene& scene) {
    Findings findings;
    test::prepareScene(c.who, c.prepare, scene, findings);
    // Taken after the preparation and before the act, so a difference later on can only come from
    // the act.
    const auto before = test::snapshot(scene.folder());
    const Outcome outcome = act(c, scene);

    test::checkError(findings, outcome.error, c.error, c.detail);
    // An expected failure must also give the right kind of refusal and leave no trace: no new
    // folder, no half-made file, no changed mode that the snapshot would show.
    if (outcome.error && c.error) {
        findings.equal("refusal", static_cast<int>(outcome.error->refusal),
                       static_cast<int>(c.refusal));
        findings.that("the folder is as it was", test::snapshot(scene.folder()) == before);
    }
    // For a backup, found holds a path relative to the scene, which has no counterpart in the row,
    // so only the search is compared.
    if (c.act == Act::Newest) {
        findings.equal("the newest backup", outcome.found, c.newest);
    }
    return test::finishCase(scene, findings, c.check);
}

// Holds no state of its own, since the scene and the findings are made anew for each case.
class FolderCases : public testing::TestWithParam<FolderCase> {};

TEST_P(FolderCases, BehaveSafely) {
    const FolderCase& c = GetParam();
    test::runSceneCase(c.who, [&c](const Scene& scene) { return runCase(c, scene); });
}

// The name that a backup of kind Read gets at the time given by now(). Some way-back cases also
// plant a file of this name, which is then not ahead of the clock.
constexpr const char* kBackupName = "2026-12-19T15-00-00-read.DAT";

// A backups folder of the unprivileged user, owned by them, with the given backups in it.
void backupsWith(const Scene& s, std::initializer_list<const char*> names, mode_t mode = 0700) {
    // The folder starts as 0700 so that the files can be put in whatever the final mode is. The
    // chmod comes last and, unlike mkdir, is not cut down by the umask, so 0777 really becomes
    // 0777.
    s.folderWithMode("backups", 0700);
    for (const char* name : names) {
        s.file(std::string("backups/") + name, kOldBytes, 0600);
    }
    ::chmod(s.path("backups").c_str(), mode);
}

// All files of the folder the same modification time, as backups of one second have.
void sameTimes(const Scene& s) {
    // Read once before the loop; asking the clock for each file would give times that differ and
    // could decide the order.
    const auto time = fs::file_time_type::clock::now();
    for (const auto& entry : fs::directory_iterator(s.path("backups"))) {
        fs::last_write_time(entry.path(), time);
    }
}

// The name serves both as the path within the scene and as the label of the finding.
void modeIs(Findings& f, const Scene& s, const char* name, mode_t mode) {
    f.equal(name, s.mode(name), mode);
}

// Looks for the exact name without a number, so it also shows that the backup was the first of its
// second in that folder.
void backupIn(Findings& f, const Scene& s, const char* folder) {
    f.that("the backup is there",
           fs::is_regular_file(s.path(std::string(folder) + "/" + kBackupName)));
}

// A shared folder (sticky, writable by all) of root's with a link of the unprivileged user in
// it, to a root-only file or folder.
void sharedFolderWithForeignLink(const Scene& s, const std::string& to) {
    // The leading 1 is the sticky bit: all may add entries, but an entry can be removed or renamed
    // only by its owner, the folder's owner or root. The link's text is resolved from within
    // shared, hence the "../".
    s.folderWithMode("shared", 01777);
    s.link("../" + to, "shared/backups", test::kUnprivilegedUid);
}

// These three texts are the reasons expected from the storage code, so a message reworded there
// has to be changed here too.
const std::string kForeignFolder = "the folder belongs to another user";
const std::string kWritableFolder = "other users may write in the folder";
const std::string kForeignLink = "a link that another user made in a shared folder is not followed";

// Reasons that come from the system are written with strerror(), so they follow the platform's
// wording; a link to itself, for example, gives ELOOP. The last argument names each test after its
// row, so names must be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, FolderCases,
    testing::Values(
        // --- a backup problem is a failed backup, never a thrown exception
        FolderCase{.name = "BackupsFolderThatLinksToItselfIsAFailedBackup",
                   .prepare = [](const Scene& s) { s.link("backups", "backups"); },
                   .error = FileErrorCode::CannotWrite,
                   .detail = std::strerror(ELOOP)},
        FolderCase{.name = "BackupsFolderInAFolderThatMayNotBeEnteredIsAFailedBackup",
                   .prepare =
                       [](const Scene& s) {
                           // Mode 0600 lacks the execute bit, so the path through closed fails
                           // with EACCES. Root would pass regardless, so this row has to run as
                           // the unprivileged user.
                           s.folderWithMode("closed", 0600);
                           s.link("closed/backups", "backups");
                       },
                   .error = FileErrorCode::CannotWrite,
                   .detail = std::strerror(EACCES)},
        FolderCase{.name = "FileInTheBackupsFoldersPlaceIsAFailedBackup",
                   .prepare = [](const Scene& s) { s.file("backups", kOldBytes); },
                   .error = FileErrorCode::CannotWrite,
                   .detail = std::strerror(ENOTDIR)},
        // --- no one else's folder
        FolderCase{.name = "BackupsFolderOfAnotherUserIsRefusedEvenOpenToAll",
                   .who = Who::RootThenSaver,
                   .prepare =
                       [](const Scene& s) {
                           // The mode would let the saver write here, so only the owner can be the
                           // reason to refuse. The expected answer is ForeignFolder and not
                           // WritableFolder, so the owner counts first when both apply.
                           s.folderWithMode("backups", 0777);
                           s.giveTo("backups", test::kOtherUid, test::kOtherGid);
                       },
                   .error = FileErrorCode::CannotWrite,
                   .detail = kForeignFolder,
                   .refusal = FileRefusal::ForeignFolder},
        FolderCase{.name = "RootKeepsNoBackupInAFolderOfAnotherUser",
                   .who = Who::Root,
                   .prepare =
                       [](const Scene& s) {
                           // Root could write here whatever the mode says, so the refusal has to
                           // come from comparing owners.
                           s.folderWithMode("backups", 0700);
                           s.giveTo("backups", test::kUnprivilegedUid, test::kUnprivilegedGid);
                       },
                   .error = FileErrorCode::CannotWrite,
                   .detail = kForeignFolder,
                   .refusal = FileRefusal::ForeignFolder},
        FolderCase{.name = "LinkToAFolderOfAnotherUserIsRefused",
                   .who = Who::Root,
                   .prepare =
                       [](const Scene& s) {
                           // The link is root's own and only the folder behind it is not, so the
                           // owner must be checked at the end of the link.
                           s.folderWithMode("theirs", 0700);
                           s.giveTo("theirs", test::kUnprivilegedUid, test::kUnprivilegedGid);
                           s.link("theirs", "backups");
                       },
                   .error = FileErrorCode::CannotWrite,
                   .detail = kForeignFolder,
                   .refusal = FileRefusal::ForeignFolder},
        FolderCase{.name = "LinkOfAnotherUserInASharedFolderIsNotFollowed",
                   .who = Who::Root,
                   .prepare =
                       [](const Scene& s) {
                           // The folder behind the link is root's and closed to others, so it
                           // would pass by itself. What is refused is the link, made by another
                           // user in a sticky folder.
                           s.folderWithMode("mine", 0700);
                           sharedFolderWithForeignLink(s, "mine");
                       },
                   .target = "shared/backups",
                   .error = FileErrorCode::CannotWrite,
                   .detail = kForeignLink,
                   .refusal = FileRefusal::ForeignLink},
        FolderCase{.name = "OwnBackupsFolderThatOthersMayWriteInIsRefused",
                   .prepare = [](const Scene& s) { s.folderWithMode("backups", 0777); },
                   .error = FileErrorCode::CannotWrite,
                   .detail = kWritableFolder,
                   .refusal = FileRefusal::WritableFolder},
        FolderCase{.name = "OwnBackupsFolderThatTheGroupMayWriteInIsRefused",
                   .prepare = [](const Scene& s) { s.folderWithMode("backups", 0770); },
                   .error = FileErrorCode::CannotWrite,
                   .detail = kWritableFolder,
                   .refusal = FileRefusal::WritableFolder},
        FolderCase{.name = "OwnLinkToOwnFolderIsFollowed",
                   .prepare =
                       [](const Scene& s) {
                           // The group may read but not write, which is allowed; compare 0770 in
                           // the row above, which is refused.
                           s.folderWithMode("elsewhere", 0750);
                           s.link("elsewhere", "backups");
                       },
                   .check =
                       [](const Scene& s, Findings& f) {
                           // Looks in the real folder, not through the link. The mode must still
                           // be 0750, so a folder that already existed is not tightened to 0700.
                           backupIn(f, s, "elsewhere");
                           modeIs(f, s, "elsewhere", 0750);
                       }},
        // --- every folder made is its owner's alone
        FolderCase{.name = "FoldersMadeAreTheOwnersAloneUnderAnOpenUmask",
                   .target = "local/share/qm310/backups",
                   .umask = 0,
                   .check =
                       [](const Scene& s, Findings& f) {
                           // With a umask of 0, a folder made with the usual 0777 would stay open
                           // to all. The folders on the way are checked as well as the last one,
                           // since none of them existed before.
                           for (const char* folder : {"local", "local/share", "local/share/qm310",
                                                      "local/share/qm310/backups"}) {
                               modeIs(f, s, folder, 0700);
                           }
                           backupIn(f, s, "local/share/qm310/backups");
                       }},
        FolderCase{.name = "FoldersMadeAreUsableUnderAClosedUmask",
                   .target = "data/backups",
                   .umask = 0777,
                   .check =
                       [](const Scene& s, Findings& f) {
                           // A umask of 0777 strips every bit, so mkdir with 0700 alone would
                           // leave mode 0 and the unprivileged user could not make backups inside
                           // data. The mode therefore has to be set after the folder is made.
                           modeIs(f, s, "data", 0700);
                           modeIs(f, s, "data/backups", 0700);
                           backupIn(f, s, "data/backups");
                       }},
        // --- the way back: by the names, in a folder that passed
        FolderCase{.name = "WayBackAfterElevenBackupsOfOneSecondIsTheEleventh",
                   .prepare =
                       [](const Scene& s) {
                           // Compared as text, "read-9" comes after "read-11", and "read.DAT"
                           // after both, because '.' sorts behind '-'. The number must be compared
                           // as a number, with the name that has none as the first.
                           backupsWith(
                               s,
                               {"2026-12-19T14-03-22-read.DAT", "2026-12-19T14-03-22-read-2.DAT",
                                "2026-12-19T14-03-22-read-9.DAT", "2026-12-19T14-03-22-read-10.DAT",
                                "2026-12-19T14-03-22-read-11.DAT"});
                           // With equal file times nothing but the names can settle the order.
                           sameTimes(s);
                       },
                   .act = Act::Newest,
                   .newest = "2026-12-19T14-03-22-read-11.DAT"},
        FolderCase{.name = "WayBackIsByNameNotByFileTime",
                   .prepare =
                       [](const Scene& s) {
                           backupsWith(s, {"2026-12-19T14-03-22-written.DAT",
                                           "2026-12-18T09-00-00-read.DAT"});
                           // The backup with the older name gets a file time one day ahead, so a
                           // choice by file time would pick the wrong one.
                           fs::last_write_time(
                               s.path("backups/2026-12-18T09-00-00-read.DAT"),
                               fs::file_time_type::clock::now() + std::chrono::hours(24));
                       },
                   .act = Act::Newest,
                   .newest = "2026-12-19T14-03-22-written.DAT"},
        FolderCase{.name = "WayBackOfOneSecondIsTheReadAfterTheWrite",
                   .prepare =
                       [](const Scene& s) {
                           // By the alphabet "written" would come last. Within the same second the
                           // read counts as the later one, so the kind has an order of its own.
                           backupsWith(s, {"2026-12-19T14-03-22-written.DAT",
                                           "2026-12-19T14-03-22-read.DAT"});
                       },
                   .act = Act::Newest,
                   .newest = "2026-12-19T14-03-22-read.DAT"},
        FolderCase{.name = "BackupFromAClockAheadIsNoWayBackBesideAnother",
                   .prepare =
                       [](const Scene& s) {
                           // Now is 15:00 on 2026-12-19, so the name from 2027 lies ahead and is
                           // passed over, and 14:59:59 wins by being the latest before now. The
                           // next row shows that such a name is still taken when there is no
                           // other.
                           backupsWith(
                               s, {"2027-12-19T14-03-22-read.DAT", "2026-12-19T14-59-59-read.DAT",
                                   "2026-12-19T09-00-00-read.DAT"});
                       },
                   .act = Act::Newest,
                   .newest = "2026-12-19T14-59-59-read.DAT"},
        FolderCase{
            .name = "BackupFromAClockAheadIsTheWayBackWhenAlone",
            .prepare = [](const Scene& s) { backupsWith(s, {"2027-12-19T14-03-22-read.DAT"}); },
            .act = Act::Newest,
            .newest = "2027-12-19T14-03-22-read.DAT"},
        FolderCase{.name = "OnlyTheProgramsOwnNamesAreBackups",
                   .prepare =
                       [](const Scene& s) {
                           // The decoys with a date carry 10:00, later than the real backup of
                           // 09:00, so one accepted by mistake would win and show. Numbers begin
                           // at 2 and have no leading zero, which rules out "-1" and "-02".
                           backupsWith(s, {"2026-12-19T09-00-00-read.DAT", "notes.DAT",
                                           "2026-12-19T10-00-00-read-1.DAT",
                                           "2026-12-19T10-00-00-read-02.DAT",
                                           "2026-12-19T10-00-00-readme.DAT",
                                           "2026-12-19T10-00-00-read.DAT.bak",
                                           "x2026-12-19T10-00-00-read.DAT"});
                           // This name and the next are well formed and later still, but one is a
                           // folder and the other a link, and only regular files count.
                           s.folderWithMode("backups/2026-12-19T11-00-00-read.DAT", 0700);
                           s.link("../elsewhere", "backups/2026-12-19T12-00-00-written.DAT");
                       },
                   .act = Act::Newest,
                   .newest = "2026-12-19T09-00-00-read.DAT"},
        FolderCase{.name = "BackupOfAnotherUserIsNoWayBack",
                   .who = Who::Root,
                   .prepare =
                       [](const Scene& s) {
                           backupsWith(
                               s, {"2026-12-19T09-00-00-read.DAT", "2026-12-19T10-00-00-read.DAT"});
                           // The later backup would win by its name, but it no longer belongs to
                           // root. It is skipped and the search goes on to the older one, rather
                           // than ending with nothing.
                           s.giveTo("backups/2026-12-19T10-00-00-read.DAT", test::kUnprivilegedUid,
                                    test::kUnprivilegedGid);
                       },
                   .act = Act::Newest,
                   .newest = "2026-12-19T09-00-00-read.DAT"},
        FolderCase{.name = "BackupInAFolderOthersMayWriteInIsNoWayBack",
                   .prepare = [](const Scene& s) { backupsWith(s, {kBackupName}, 0777); },
                   .act = Act::Newest},
        FolderCase{.name = "BackupInAFolderOfAnotherUserIsNoWayBack",
                   .who = Who::Root,
                   .prepare =
                       [](const Scene& s) {
                           // The file's name is good and the folder's mode is closed, so only the
                           // folder's owner stands in the way. The row sets no newest, which means
                           // that none may be found.
                           backupsWith(s, {kBackupName});
                           s.giveTo("backups", test::kUnprivilegedUid, test::kUnprivilegedGid);
                       },
                   .act = Act::Newest},
        // --- the log
        FolderCase{.name = "LogLinkOfAnotherUserInASharedFolderIsRefused",
                   .who = Who::Root,
                   .prepare =
                       [](const Scene& s) {
                           // Root may write to this file, so an append that followed the link
                           // would succeed and change it. The snapshot taken before the act would
                           // show that.
                           s.file("secret", kOldBytes, 0600);
                           s.folderWithMode("shared", 01777);
                           s.link("../secret", "shared/fleet.csv", test::kUnprivilegedUid);
                       },
                   .act = Act::Append,
                   .target = "shared/fleet.csv",
                   .error = FileErrorCode::CannotOpen,
                   .detail = kForeignLink,
                   .refusal = FileRefusal::ForeignLink},
        FolderCase{.name = "DanglingLogLinkOfAnotherUserInASharedFolderCreatesNothing",
                   .who = Who::Root,
                   .prepare =
                       [](const Scene& s) {
                           s.folderWithMode("shared", 01777);
                           // Nothing exists at the end of this link. Opening it for appending with
                           // creation would make a new file there as root, which the comparison
                           // with the snapshot would catch.
                           s.link("../created-by-root", "shared/fleet.csv", test::kUnprivilegedUid);
                       },
                   .act = Act::Append,
                   .target = "shared/fleet.csv",
                   .error = FileErrorCode::CannotOpen,
                   .detail = kForeignLink,
                   .refusal = FileRefusal::ForeignLink},
        FolderCase{.name = "LogFileOfAnotherUserInASharedFolderIsRefused",
                   .who = Who::Root,
                   .prepare =
                       [](const Scene& s) {
                           s.folderWithMode("shared", 01777);
                           // Mode 0666 lets anyone write, so the refusal rests on the file's
                           // owner. The error is CannotWrite here, while a refused link gives
                           // CannotOpen.
                           s.file("shared/fleet.csv", kOldBytes, 0666);
                           s.giveTo("shared/fleet.csv", test::kUnprivilegedUid,
                                    test::kUnprivilegedGid);
                       },
                   .act = Act::Append,
                   .target = "shared/fleet.csv",
                   .error = FileErrorCode::CannotWrite,
                   .detail = "a file that another user made in a shared folder is not written to",
                   .refusal = FileRefusal::ForeignFile},
        FolderCase{.name = "OwnLogLinkInASharedFolderIsFollowed",
                   .prepare =
                       [](const Scene& s) {
                           s.file("own.csv", kOldBytes, 0644);
                           s.folderWithMode("shared", 01777);
                           // The link belongs to the same user who appends, so the sticky folder
                           // is no reason to refuse it.
                           s.link("../own.csv", "shared/fleet.csv");
                       },
                   .act = Act::Append,
                   .target = "shared/fleet.csv",
                   .check =
                       [](const Scene& s, Findings& f) {
                           // The old content must come first and the new line after it, which
                           // shows that the file was added to and not replaced.
                           Bytes expected = kOldBytes;
                           expected.insert(expected.end(), kLogLine.begin(), kLogLine.end());
                           f.equal("the file behind the link", s.bytes("own.csv"), expected);
                       }},
        FolderCase{.name = "OwnLogFileInASharedFolderOfAnotherUserIsAppendedTo",
                   .who = Who::RootThenSaver,
                   .prepare =
                       [](const Scene& s) {
                           // The folder stays root's and only the file goes to the unprivileged
                           // user, who then appends. A foreign folder alone does not stop the log,
                           // although it does stop a backup.
                           s.folderWithMode("shared", 01777);
                           s.file("shared/fleet.csv", kOldBytes, 0644);
                           s.giveTo("shared/fleet.csv", test::kUnprivilegedUid,
                                    test::kUnprivilegedGid);
                       },
                   .act = Act::Append,
                   .target = "shared/fleet.csv",
                   .check =
                       [](const Scene& s, Findings& f) {
                           // Exactly one log line, ten bytes, must have been added to the old
                           // content.
                           f.equal("the log's length", s.bytes("shared/fleet.csv").size(),
                                   kOldBytes.size() + kLogLine.size());
                       }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qm310::storage
