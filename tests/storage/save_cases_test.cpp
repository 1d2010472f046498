// What a save does in the cases that decide whether it is safe: targets that may not be written,
// who may read the new file and when, owners, folders without room for a temporary file, links in
// shared folders, hard links, signals during the save, and inputs that are not regular files.
// Each case runs in a child process, as an unprivileged user where permission bits must bind.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <type_traits>

#include "storage/atomic_file.h"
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

// With 2000 old and 853 new bytes, a write in place that forgot to cut the file would leave 1147
// old bytes behind, and the comparison of the whole content would fail.
const Bytes kOldBytes = test::patternBytes(2000, 1);  // longer than the new, so a cut shows
// The check of gSyncedSize repeats this length as a literal, so the two change together.
const Bytes kNewBytes = test::patternBytes(853, 7);

// Save, SaveSecret and Read run directly in the case's child; SaveInterrupted forks once more,
// since the process that reports must outlive the signal.
enum class Act { Save, SaveSecret, Read, SaveInterrupted };

// How the program treats the signal that arrives in the middle of the save.
enum class SignalSetting { Default, Ignored, Handled };

// What the sync call saw of the temporary file: every byte, and still its owner's alone?
mode_t gSyncedMode = 0;
// -1 means that no regular file has been synced yet. The sync hook, the preparation and the check
// share these globals because they run in the same process.
off_t gSyncedSize = -1;
ino_t gInodeBefore = 0;

// Tells the sync of the file from the sync of its folder, as both reach the hooks as a bare
// descriptor. A failed fstat counts as not regular.
bool isRegular(int fd) {
    struct stat st {};
    return ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
}

// Stands in for fsync and notes the first regular file it is given, then does the real sync so
// that the save goes on as usual.
int recordTemporary(int fd) {
    struct stat st {};
    // A recorded size is never negative, so the last condition keeps later syncs from overwriting
    // the first record.
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && gSyncedSize < 0) {
        gSyncedMode = st.st_mode & 07777;
        gSyncedSize = st.st_size;
    }
    return ::fsync(fd);
}
// Fails before the target is replaced. errno is set as a real fsync would set it, because the case
// expects the text of EIO as the reason.
int failOnFile(int fd) {
    if (isRegular(fd)) {
        errno = EIO;
        return -1;
    }
    return ::fsync(fd);
}
// Lets the file's own sync through and fails the folder's, which comes when the new file already
// bears the target's name.
int failOnFolder(int fd) {
    if (!isRegular(fd)) {
        errno = EIO;
        return -1;
    }
    return ::fsync(fd);
}

// The interrupted save: the saving process tells when its temporary file is written and waits
// there for the word to go on, so the signal comes at that point and no sooner or later.
int gReadyFd = -1;
// Both descriptors are set in the forked saver before it installs stopInTheMiddle; elsewhere they
// stay -1.
int gGoFd = -1;
// The type that a signal handler may write while the interrupted code reads it later.
volatile sig_atomic_t gHandled = 0;
// Its address matters too: the saver compares the setting it finds after the save with this
// function.
void noteSignal(int) {
    gHandled = 1;
}

// Holds the save at the sync of the regular file, with the temporary file still in place; the
// folder's sync passes straight through. The parent sends a single byte, so a save may stop here
// only once.
int stopInTheMiddle(int fd) {
    if (isRegular(fd)) {
        char byte = 'r';
        test::writeWhole(gReadyFd, std::string(1, byte));
        // A handled signal can end the read with EINTR. Without the retry the save would go on
        // before the parent's word.
        while (::read(gGoFd, &byte, 1) < 0 && errno == EINTR) {
        }
    }
    return ::fsync(fd);
}

// The defaults describe an unprivileged user's successful save of radio.DAT into an empty folder,
// so a row names only what differs. Designated initializers must follow the order of declaration,
// which binds the place of a new field.
struct SaveCase {
    const char* name;
    Who who = Who::Saver;
    // An empty function and not null, because prepareScene calls it without asking; check may be
    // null, as finishCase tests it first.
    std::function<void(const Scene&)> prepare = [](const Scene&) {};
    Act act = Act::Save;
    std::string target = "radio.DAT";
    // Applied after the preparation, so it shapes only what the act creates. A new file asked for
    // with 0666 gets 0644 under 022, and under 027 the 0640 that one row expects.
    mode_t umask = 022;
    SyncCall sync = nullptr;  // instead of fsync
    int signal = 0;           // Act::SaveInterrupted
    SignalSetting signalSetting = SignalSetting::Default;
    std::optional<FileErrorCode> error = std::nullopt;  // none: the act succeeds
    std::string detail = {};                            // the expected reason, where it matters
    // Looked at only when the row expects an error or a kill. The failed folder sync turns it off,
    // since the new file is in place by then.
    bool unchanged = true;  // on an error or a kill: the folder is as it was
    bool killed = false;    // the signal ended the saving process
    // Runs after the common comparisons and before locked folders are opened again, so it still
    // sees the modes the save left.
    std::function<void(const Scene&, Findings&)> check = nullptr;
};

// GoogleTest finds this by argument lookup, so it must stay in SaveCase's namespace; without it a
// failure would print the parameter as raw bytes.
void PrintTo(const SaveCase& c, std::ostream* os) {
    *os << c.name;
}

// An interrupted save never fills error: its process hands back only an exit status, so a failure
// there arrives as problem.
struct Outcome {
    std::optional<FileError> error = std::nullopt;
    bool killed = false;
    std::string problem = {};  // the interrupted save did not behave
};

// Called in the forked saver, so the parent that sends the signal keeps its own settings.
void setUpSignal(const SaveCase& c) {
    // SIG_IGN survives fork and exec. A saver that inherited it for SIGHUP would live through the
    // signal, and a row that expects a kill would fail.
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        ::signal(signal, SIG_DFL);  // a test runner may have them ignored
    }
    if (c.signalSetting == SignalSetting::Ignored) {
        ::signal(c.signal, SIG_IGN);
    } else if (c.signalSetting == SignalSetting::Handled) {
        // Zeroed flags mean no SA_RESTART, so a blocked read returns with EINTR once the handler
        // has run.
        struct sigaction action {};
        action.sa_handler = noteSignal;
        sigemptyset(&action.sa_mask);
        ::sigaction(c.signal, &action, nullptr);
    }
}

// The save in a process of its own that gets the signal while its temporary file is written.
Outcome saveInterrupted(const SaveCase& c, const Scene& scene) {
    // One pipe carries the saver's "ready", the other the parent's "go". Both processes keep all
    // four ends, so the waits end by a byte and not by end of file.
    int ready[2];
    int go[2];
    if (::pipe(ready) != 0 || ::pipe(go) != 0) {
        return {.problem = "pipe failed"};
    }
    const pid_t saver = ::fork();
    // This branch must leave through _exit: returning would run the rest of the case twice, and a
    // plain exit would flush buffers copied from the parent.
    if (saver == 0) {
        // The signal may come as soon as the ready byte is out, so its setting has to stand before
        // the save begins.
        setUpSignal(c);
        gReadyFd = ready[1];
        gGoFd = go[0];
        replaceSyncCallForTesting(&stopInTheMiddle);
        // A saver that the signal kills never gets past this call.
        const bool saved = !writeFileAtomically(scene.path(c.target), kNewBytes).has_value();
        // A null new action only reads the setting, which shows whether the save put back what the
        // program had chosen.
        struct sigaction after {};
        ::sigaction(c.signal, nullptr, &after);
        // Under Default this compares with noteSignal and is false, so a saver that should have
        // died but lives on exits with 2 and is reported as a problem.
        const bool settingKept = c.signalSetting == SignalSetting::Ignored
                                     ? after.sa_handler == SIG_IGN
                                     : after.sa_handler == &noteSignal;
        ::_exit(saved && settingKept && (c.signalSetting != SignalSetting::Handled || gHandled)
                    ? 0
                    : 2);
    }
    char byte = 0;
    // Returns once the saver stands in its sync hook, so the signal cannot come before the
    // temporary file exists.
    while (::read(ready[0], &byte, 1) < 0 && errno == EINTR) {
    }
    ::kill(saver, c.signal);
    // If the saver is already dead the byte just stays in the pipe: the parent's own open read end
    // keeps this write from raising SIGPIPE.
    test::writeWhole(go[1], "g");  // a saver that lives on goes on
    int status = 0;
    while (::waitpid(saver, &status, 0) < 0 && errno == EINTR) {
    }
    for (const int fd : {ready[0], ready[1], go[0], go[1]}) {
        ::close(fd);
    }
    // True only if the signal itself ended the process. A save that cleaned up and then called
    // exit would land in the next branch and fail the case, even with the folder in order.
    if (WIFSIGNALED(status)) {
        return {.killed = WTERMSIG(status) == c.signal,
                .problem = WTERMSIG(status) == c.signal ? "" : "ended by another signal"};
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return {.problem = "the save failed, or the program's own signal setting was lost"};
    }
    return {};
}

// Changes the umask and the sync call of the whole process, which is why it belongs in the case's
// child.
Outcome act(const SaveCase& c, const Scene& scene) {
    ::umask(c.umask);
    if (c.sync != nullptr) {
        replaceSyncCallForTesting(c.sync);
    }
    switch (c.act) {
        case Act::Save:
            return {.error = writeFileAtomically(scene.path(c.target), kNewBytes)};
        case Act::SaveSecret:
            return {.error = writeFileAtomically(scene.path(c.target), kNewBytes,
                                                 {.newFileAccess = NewFileAccess::OwnerOnly})};
        case Act::Read: {
            // Only success or the error is passed on, not the bytes. For the pipe row the call
            // must return by itself, as a plain open for reading waits until a writer comes.
            const auto read = readFilePrefix(scene.path(c.target), 855);
            return {.error = read.ok() ? std::nullopt : std::optional(read.error())};
        }
        case Act::SaveInterrupted:
            return saveInterrupted(c, scene);
    }
    return {};
}

std::string runCase(const SaveCase& c, const Scene& scene) {
    Findings findings;
    test::prepareScene(c.who, c.prepare, scene, findings);
    // Taken after the preparation, which would otherwise count as a change, and before the act.
    const auto before = test::snapshot(scene.folder());
    const Outcome outcome = act(c, scene);

    findings.equal("problem", outcome.problem, std::string());
    findings.equal("killed", outcome.killed, c.killed);
    test::checkError(findings, outcome.error, c.error, c.detail);
    // Goes by what the row expects, so a save that should be refused but succeeds is also reported
    // for the folder it changed.
    if ((c.error || c.killed) && c.unchanged) {
        findings.that("the folder is as it was", test::snapshot(scene.folder()) == before);
    }
    if (!c.error && !c.killed && c.act != Act::Read) {
        findings.equal("the target's content", scene.bytes(c.target), kNewBytes);
    }
    // An empty text is a pass: runSceneCase compares it with "" in the parent.
    return test::finishCase(scene, findings, c.check);
}

class SaveCases : public testing::TestWithParam<SaveCase> {};

// The skip for rows that need root happens inside runSceneCase and returns only from there, so
// nothing may follow the call here.
TEST_P(SaveCases, BehaveSafely) {
    const SaveCase& c = GetParam();
    test::runSceneCase(c.who, [&c](const Scene& scene) { return runCase(c, scene); });
}

// The file that a save replaces, readable by all.
void oldFile(const Scene& s) {
    s.file("radio.DAT", kOldBytes);
}

// A root-only file, and a shared folder (sticky, writable by all, like /tmp) with a link to it.
void sharedFolderWithLink(const Scene& s, mode_t folderMode, uid_t folderOwner, uid_t linkOwner) {
    s.file("secret", kOldBytes, 0600);
    s.folderWithMode("shared", folderMode);
    // An owner may give an entry to itself, so this also works without root when both owners are
    // the caller's own id.
    s.giveTo("shared", folderOwner, static_cast<gid_t>(-1));
    // The link's text is resolved from shared/, so "../secret" is the file beside that folder.
    s.link("../secret", "shared/radio.DAT", linkOwner);
}

// A shared folder of root's with a file of the unprivileged user in it.
void sharedFolderWithFileOfNobody(const Scene& s, mode_t fileMode) {
    s.folderWithMode("shared", 01777);
    s.file("shared/radio.DAT", kOldBytes, fileMode);
    s.giveTo("shared/radio.DAT", test::kUnprivilegedUid, test::kUnprivilegedGid);
}

// Both halves are needed: a rename onto the link's own name would leave a regular file there and
// the old bytes in secret. symlink_status looks at the link itself, where status would follow it.
void linkStaysAndSecretIsNew(const Scene& s, Findings& f) {
    f.that("the link stays a link", fs::is_symlink(fs::symlink_status(s.path("shared/radio.DAT"))));
    f.equal("the file behind the link", s.bytes("secret"), kNewBytes);
}

// Taken from strerror at run time because the wording depends on the C library and locale.
const std::string kPermissionDenied = std::strerror(EACCES);
// checkError compares the whole reason, so these two texts must match the saver's messages letter
// by letter.
const std::string kForeignLink = "a link that another user made in a shared folder is not followed";
const std::string kForeignFile = "a file that another user made in a shared folder is not replaced";

// The name becomes part of the test's name, so it must be unique and made of letters and digits.
// The row at the name limit uses 251 + 4 = 255 bytes, which leaves no room to form a temporary
// name by adding to the target's.
INSTANTIATE_TEST_SUITE_P(
    Table, SaveCases,
    testing::Values(
        SaveCase{.name = "ReadOnlyTargetIsRefused",
                 .prepare = [](const Scene& s) { s.file("radio.DAT", kOldBytes, 0444); },
                 .error = FileErrorCode::CannotWrite,
                 .detail = kPermissionDenied},
        SaveCase{.name = "RootMayReplaceAReadOnlyTargetWhichKeepsItsMode",
                 .who = Who::Root,
                 .prepare = [](const Scene& s) { s.file("radio.DAT", kOldBytes, 0400); },
                 .check = [](const Scene& s,
                             Findings& f) { f.equal("mode", s.mode("radio.DAT"), 0400u); }},
        SaveCase{.name = "TemporaryIsTheOwnersAloneUntilEveryByteIsSynced",
                 .prepare = [](const Scene& s) { s.file("radio.DAT", kOldBytes, 0666); },
                 .sync = &recordTemporary,
                 .check =
                     [](const Scene& s, Findings& f) {
                         // The old file is 0666, so 0600 here shows that its wider mode is not
                         // lent to the temporary file before the sync.
                         f.equal("mode while written", gSyncedMode, 0600u);
                         f.equal("size when synced", gSyncedSize, off_t{853});
                         // Creation under the umask 022 would give 0644, so 0666 can only come
                         // from the old file.
                         f.equal("mode afterwards", s.mode("radio.DAT"), 0666u);
                     }},
        SaveCase{.name = "NewFileGetsTheModeThatTheUmaskGives",
                 .umask = 027,
                 .check = [](const Scene& s,
                             Findings& f) { f.equal("mode", s.mode("radio.DAT"), 0640u); }},
        SaveCase{.name = "NewFileWithASecretIsTheOwnersAlone",
                 .act = Act::SaveSecret,
                 .umask = 0,
                 .check = [](const Scene& s,
                             Findings& f) { f.equal("mode", s.mode("radio.DAT"), 0600u); }},
        SaveCase{.name = "ExistingFileKeepsItsModeWhenASecretIsSaved",
                 .prepare = [](const Scene& s) { s.file("radio.DAT", kOldBytes, 0664); },
                 .act = Act::SaveSecret,
                 .umask = 077,
                 .check = [](const Scene& s,
                             Findings& f) { f.equal("mode", s.mode("radio.DAT"), 0664u); }},
        SaveCase{.name = "FailedSyncOfTheFileKeepsTheOldOne",
                 .prepare = oldFile,
                 .sync = &failOnFile,
                 .error = FileErrorCode::CannotWrite,
                 .detail = std::strerror(EIO)},
        SaveCase{.name = "FailedSyncOfTheFolderIsAFailedSave",
                 .prepare = oldFile,
                 .sync = &failOnFolder,
                 .error = FileErrorCode::CannotWrite,
                 .detail = std::strerror(EIO),
                 .unchanged = false,
                 .check =
                     [](const Scene& s, Findings& f) {
                         f.equal("the renamed file", s.bytes("radio.DAT"), kNewBytes);
                     }},
        SaveCase{.name = "OwnerAndGroupAreKept",
                 .who = Who::Root,
                 .prepare =
                     [](const Scene& s) {
                         s.file("radio.DAT", kOldBytes, 0640);
                         // Neither root nor its group, so a file that merely kept its creator's
                         // ids would fail the check.
                         s.giveTo("radio.DAT", test::kOtherUid, test::kOtherGid);
                     },
                 .check =
                     [](const Scene& s, Findings& f) {
                         f.equal("owner", s.status("radio.DAT").st_uid, test::kOtherUid);
                         f.equal("group", s.status("radio.DAT").st_gid, test::kOtherGid);
                         f.equal("mode", s.mode("radio.DAT"), 0640u);
                     }},
        SaveCase{.name = "OwnerThatMayNotBeGivenIsLeftToTheSaver",
                 .who = Who::RootThenSaver,
                 .prepare =
                     [](const Scene& s) {
                         s.file("radio.DAT", kOldBytes, 0666);
                         // The file is another user's but writable by all, and its folder belongs
                         // to the saver, so only the change of owner is out of reach.
                         s.giveTo("radio.DAT", test::kOtherUid, test::kOtherGid);
                     },
                 .check =
                     [](const Scene& s, Findings& f) {
                         // The replacement is a new file made by the saver, and only root could
                         // give it away; the mode must survive all the same.
                         f.equal("owner", s.status("radio.DAT").st_uid, test::kUnprivilegedUid);
                         f.equal("mode", s.mode("radio.DAT"), 0666u);
                     }},
        SaveCase{.name = "WritableFileInAFolderWithoutRoomIsWrittenInPlace",
                 .prepare =
                     [](const Scene& s) {
                         // Open at first, because the same unprivileged user must still create the
                         // file in it; the folder is closed last.
                         s.folderWithMode("locked", 0755);
                         s.file("locked/radio.DAT", kOldBytes, 0644);
                         gInodeBefore = s.status("locked/radio.DAT").st_ino;
                         ::chmod(s.path("locked").c_str(), 0555);
                     },
                 .target = "locked/radio.DAT",
                 .check =
                     [](const Scene& s, Findings& f) {
                         // A replacement by rename would bring another inode. Equal numbers show
                         // that the old file was written itself, which needs write permission on
                         // the file and not on its folder.
                         f.equal("the same file", s.status("locked/radio.DAT").st_ino,
                                 gInodeBefore);
                     }},
        SaveCase{.name = "NewFileInAFolderWithoutRoomIsRefused",
                 .prepare = [](const Scene& s) { s.folderWithMode("locked", 0555); },
                 .target = "locked/radio.DAT",
                 .error = FileErrorCode::CannotOpen,
                 .detail = kPermissionDenied},
        SaveCase{
            .name = "NameAtTheFileSystemsLimit",
            .prepare = [](const Scene& s) { s.file(std::string(251, 'n') + ".DAT", kOldBytes); },
            .target = std::string(251, 'n') + ".DAT"},
        SaveCase{.name = "HardLinkGetsANewFileAndTheOtherNameKeepsTheOld",
                 .prepare =
                     [](const Scene& s) {
                         oldFile(s);
                         fs::create_hard_link(s.path("radio.DAT"), s.path("other.DAT"));
                     },
                 .check =
                     [](const Scene& s, Findings& f) {
                         // Writing in place would change both names, as they share one inode.
                         f.equal("the other name", s.bytes("other.DAT"), kOldBytes);
                         // The count was 2 before the save; the new inode has one name, and the
                         // old one stays with other.DAT.
                         f.equal("links", s.status("radio.DAT").st_nlink, nlink_t{1});
                     }},
        SaveCase{
            .name = "LinkOfAnotherUserInASharedFolderIsRefused",
            .who = Who::Root,
            .prepare =
                [](const Scene& s) { sharedFolderWithLink(s, 01777, 0, test::kUnprivilegedUid); },
            .target = "shared/radio.DAT",
            .error = FileErrorCode::CannotOpen,
            .detail = kForeignLink},
        SaveCase{.name = "DanglingLinkOfAnotherUserInASharedFolderCreatesNothing",
                 .who = Who::Root,
                 .prepare =
                     [](const Scene& s) {
                         s.folderWithMode("shared", 01777);
                         // Following this link would make root create a file beside shared/, which
                         // the comparison of the folder before and after would show.
                         s.link("../created-by-root", "shared/radio.DAT", test::kUnprivilegedUid);
                     },
                 .target = "shared/radio.DAT",
                 .error = FileErrorCode::CannotOpen,
                 .detail = kForeignLink},
        SaveCase{.name = "LinkOfTheSharedFoldersOwnerIsFollowed",
                 .who = Who::Root,
                 .prepare =
                     [](const Scene& s) {
                         // Saver and link owner differ here as in the refused case; what lets the
                         // link through is that its owner also owns the folder.
                         sharedFolderWithLink(s, 01777, test::kUnprivilegedUid,
                                              test::kUnprivilegedUid);
                     },
                 .target = "shared/radio.DAT",
                 .check = linkStaysAndSecretIsNew},
        SaveCase{
            .name = "OwnLinkInASharedFolderIsFollowed",
            .prepare =
                [](const Scene& s) { sharedFolderWithLink(s, 01777, ::geteuid(), ::geteuid()); },
            .target = "shared/radio.DAT",
            .check = linkStaysAndSecretIsNew},
        SaveCase{
            .name = "LinkOfAnotherUserInAFolderThatIsNotStickyIsFollowed",
            .who = Who::Root,
            .prepare =
                [](const Scene& s) { sharedFolderWithLink(s, 0777, 0, test::kUnprivilegedUid); },
            .target = "shared/radio.DAT",
            .check = linkStaysAndSecretIsNew},
        SaveCase{.name = "FileOfAnotherUserInASharedFolderIsRefused",
                 .who = Who::Root,
                 .prepare = [](const Scene& s) { sharedFolderWithFileOfNobody(s, 0666); },
                 .target = "shared/radio.DAT",
                 .error = FileErrorCode::CannotWrite,
                 .detail = kForeignFile},
        SaveCase{.name = "OwnFileInASharedFolderOfAnotherUserIsReplaced",
                 .who = Who::RootThenSaver,
                 .prepare = [](const Scene& s) { sharedFolderWithFileOfNobody(s, 0640); },
                 .target = "shared/radio.DAT",
                 .check = [](const Scene& s,
                             Findings& f) { f.equal("mode", s.mode("shared/radio.DAT"), 0640u); }},
        SaveCase{.name = "PipeInTheTargetsPlaceIsRefused",
                 .prepare = [](const Scene& s) { ::mkfifo(s.path("radio.DAT").c_str(), 0644); },
                 .error = FileErrorCode::CannotOpen,
                 .detail = "not a regular file"},
        SaveCase{.name = "PipeIsNotReadAndNotWaitedFor",
                 .prepare = [](const Scene& s) { ::mkfifo(s.path("radio.DAT").c_str(), 0644); },
                 .act = Act::Read,
                 .error = FileErrorCode::CannotOpen,
                 .detail = "not a regular file"},
        SaveCase{.name = "DeviceBehindALinkIsNotRead",
                 .prepare = [](const Scene& s) { s.link("/dev/null", "radio.DAT"); },
                 .act = Act::Read,
                 .error = FileErrorCode::CannotOpen,
                 .detail = "not a regular file"},
        SaveCase{.name = "FolderIsNotRead",
                 .prepare = [](const Scene& s) { s.folderWithMode("radio.DAT", 0755); },
                 .act = Act::Read,
                 .error = FileErrorCode::CannotOpen,
                 .detail = std::strerror(EISDIR)},
        SaveCase{.name = "InterruptedBySigintLeavesNothing",
                 .prepare = oldFile,
                 .act = Act::SaveInterrupted,
                 .signal = SIGINT,
                 .killed = true},
        SaveCase{.name = "InterruptedBySigtermLeavesNothing",
                 .prepare = oldFile,
                 .act = Act::SaveInterrupted,
                 .signal = SIGTERM,
                 .killed = true},
        SaveCase{.name = "InterruptedBySighupLeavesNothing",
                 .prepare = oldFile,
                 .act = Act::SaveInterrupted,
                 .signal = SIGHUP,
                 .killed = true},
        SaveCase{.name = "IgnoredSighupLetsTheSaveFinish",
                 .prepare = oldFile,
                 .act = Act::SaveInterrupted,
                 .signal = SIGHUP,
                 .signalSetting = SignalSetting::Ignored},
        SaveCase{.name = "SigtermThatTheProgramHandlesLetsTheSaveFinish",
                 .prepare = oldFile,
                 .act = Act::SaveInterrupted,
                 .signal = SIGTERM,
                 .signalSetting = SignalSetting::Handled}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qm310::storage
