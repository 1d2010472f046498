// The built qm310-cli run as a user runs it, on files in a test's folder.
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <string>
#include <vector>

#include "model/memory_image.h"
#include "storage/profile_file.h"
#include "storage/temp_folder.h"

// Starts the program with posix_spawn in the test's own environment, waits for it to end, then
// loads its captured streams from the folder into a CliRun. The capture files have fixed names, so
// a later run in the same folder overwrites them. Input files made by writeText sit beside them,
// and the path it returns can go straight into the arguments.
extern char** environ;

namespace qm310::cli::test {

using storage::test::TempFolder;

struct CliRun {
    // Stays -1 unless the program started and exited by itself, so death by a signal also gives
    // -1.
    int code = -1;
    std::string out;
    std::string err;
};

// Runs the program with its standard output and error going to files of the folder.
inline CliRun runProgram(const TempFolder& folder, const std::vector<std::string>& args) {
    const std::filesystem::path outPath = folder / ".stdout";
    const std::filesystem::path errPath = folder / ".stderr";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    std::vector<std::string> all{QM310_CLI_PATH};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // By reference, because argv points into the strings of all, which must stay unchanged until
    // the spawn.
    for (std::string& a : all) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);

    CliRun run;
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, QM310_CLI_PATH, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    EXPECT_EQ(spawned, 0) << QM310_CLI_PATH;
    int status = 0;
    // Testing spawned first matters: waitpid with pid still 0 would wait for any child in the
    // process group.
    if (spawned == 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status)) {
        run.code = WEXITSTATUS(status);
    }
    const storage::test::Bytes out = storage::test::readBytes(outPath);
    const storage::test::Bytes err = storage::test::readBytes(errPath);
    run.out.assign(out.begin(), out.end());
    run.err.assign(err.begin(), err.end());
    return run;
}

inline std::string writeText(const TempFolder& folder, const std::string& name,
                             const std::string& text) {
    const std::filesystem::path path = folder / name;
    storage::test::writeBytes(path, storage::test::bytesOf(text));
    return path.string();
}

// A file a command wrote, as it is.
inline std::string readText(const std::string& path) {
    const storage::test::Bytes bytes = storage::test::readBytes(path);
    return std::string(bytes.begin(), bytes.end());
}

// A profile file for a command to read.
inline std::string writeDat(const TempFolder& folder, const std::string& name,
                            const model::RadioProfile& profile) {
    const std::string path = (folder / name).string();
    EXPECT_EQ(storage::writeProfileFile(path, model::EncodeImage(profile)), std::nullopt);
    return path;
}

// The profile a command wrote, decoded onto the start-up values.
inline model::RadioProfile readDat(const std::string& path) {
    const auto read = storage::readProfileFile(path);
    EXPECT_TRUE(read.ok()) << path;
    model::RadioProfile profile;
    if (read.ok()) {
        model::DecodeImage(read.value(), profile);
    }
    return profile;
}

}  // namespace qm310::cli::test
