// The tool's own handling of Ctrl+C, SIGTERM and SIGHUP while a file is being saved, as during a
// write to several radios, when a radio's backup is kept while the others are still running.
#include "cli/stop_signals.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "cli/cli_application.h"
#include "storage/atomic_file.h"
#include "storage/saver_process.h"
#include "storage/temp_folder.h"

namespace qm310::cli {
namespace {

namespace fs = std::filesystem;

// The save stops when its temporary file is written, says so and waits for the word to go on.
int gReadyFd = -1;
int gGoFd = -1;

int waitInTheMiddle(int fd) {
    struct stat status {};
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode)) {
        storage::test::writeWhole(gReadyFd, "r");
        char byte = 0;
        while (::read(gGoFd, &byte, 1) < 0 && errno == EINTR) {
        }
    }
    return ::fsync(fd);
}

std::string temporaryFiles(const fs::path& folder) {
    std::string found;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (entry.path().filename().string().starts_with(".qm310-")) {
            found += entry.path().filename().string() + ' ';
        }
    }
    return found;
}

// The first signal only asks the radios to stop; the second ends the program at once, and the
// save it cuts short leaves nothing behind.
TEST(StopSignals, ASecondSignalDuringASaveEndsTheProgramWithoutLeavingTheTemporaryFile) {
    storage::test::TempFolder folder;
    int ready[2];
    int go[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(go), 0);
    const pid_t saver = ::fork();
    ASSERT_GE(saver, 0);
    if (saver == 0) {
        for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
            ::signal(signal, SIG_DFL);
        }
        const std::unique_ptr<QCoreApplication> application = ensureApplication();
        const StopSignals stopSignals([] {});
        gReadyFd = ready[1];
        gGoFd = go[0];
        storage::replaceSyncCallForTesting(&waitInTheMiddle);
        const std::string bytes = "BKZ72 a backup";
        storage::writeFileAtomically(
            folder / "backup.DAT",
            {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
        ::_exit(0);
    }
    char byte = 0;
    while (::read(ready[0], &byte, 1) < 0 && errno == EINTR) {
    }
    // Two different signals, so that neither can merge into the other while pending.
    ASSERT_EQ(::kill(saver, SIGINT), 0);
    ASSERT_EQ(::kill(saver, SIGTERM), 0);
    storage::test::writeWhole(go[1], "g");  // a saver that lives on goes on
    int status = 0;
    while (::waitpid(saver, &status, 0) < 0 && errno == EINTR) {
    }
    for (const int fd : {ready[0], ready[1], go[0], go[1]}) {
        ::close(fd);
    }
    ASSERT_TRUE(WIFSIGNALED(status)) << "status " << status;
    EXPECT_TRUE(WTERMSIG(status) == SIGINT || WTERMSIG(status) == SIGTERM) << WTERMSIG(status);
    EXPECT_EQ(temporaryFiles(folder.path()), "");
    EXPECT_FALSE(fs::exists(folder / "backup.DAT"));
}

}  // namespace
}  // namespace qm310::cli
