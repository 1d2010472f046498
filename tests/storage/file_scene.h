// The scene of the file cases: a test's folder with files, links and folders of given owners
// and modes, who prepares it and who acts, and the findings that a case's child sends back.
#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>
#include <type_traits>

#include "storage/saver_process.h"
#include "storage/temp_folder.h"

namespace qm310::storage::test {

namespace fs = std::filesystem;

// Who prepares the folder and who saves.
enum class Who {
    Saver,          // an unprivileged user: the one running the tests, or nobody for root
    Root,           // root does both; needs the tests to run as root
    RootThenSaver,  // root prepares what only root can (files of another user), nobody saves
};

class Scene {
  public:
    explicit Scene(fs::path folder) : folder_(std::move(folder)) {}
    fs::path path(const std::string& name) const { return folder_ / name; }
    const fs::path& folder() const { return folder_; }
    struct stat status(const std::string& name) const {
        struct stat st {};
        ::lstat(path(name).c_str(), &st);
        return st;
    }
    mode_t mode(const std::string& name) const { return status(name).st_mode & 07777; }
    Bytes bytes(const std::string& name) const { return test::readBytes(path(name)); }
    void file(const std::string& name, const Bytes& bytes, mode_t mode = 0644) const {
        test::writeBytes(path(name), bytes);
        ::chmod(path(name).c_str(), mode);
    }
    void folderWithMode(const std::string& name, mode_t mode) const {
        fs::create_directory(path(name));
        ::chmod(path(name).c_str(), mode);
    }
    void link(const std::string& to, const std::string& name,
              uid_t owner = static_cast<uid_t>(-1)) const {
        fs::create_symlink(to, path(name));
        if (owner != static_cast<uid_t>(-1) &&
            ::lchown(path(name).c_str(), owner, static_cast<gid_t>(-1)) != 0) {
            throw std::system_error(errno, std::generic_category(), "lchown " + name);
        }
    }
    // Gives an entry to another owner (-1 keeps the group); only root may.
    void giveTo(const std::string& name, uid_t owner, gid_t group = static_cast<gid_t>(-1)) const {
        if (::chown(path(name).c_str(), owner, group) != 0) {
            throw std::system_error(errno, std::generic_category(), "chown " + name);
        }
    }

  private:
    fs::path folder_;
};

// Collects what does not hold as text, for the child to send back.
class Findings {
  public:
    template <typename A, typename E>
    Findings& equal(const char* what, const A& actual, const E& expected) {
        if (!(actual == expected)) {
            out_ << what << ": got " << show(actual) << ", expected " << show(expected) << '\n';
        }
        return *this;
    }
    Findings& that(const char* what, bool holds) {
        if (!holds) {
            out_ << what << '\n';
        }
        return *this;
    }
    std::string text() const { return out_.str(); }

  private:
    template <typename T>
    static std::string show(const T& value) {
        std::ostringstream s;
        if constexpr (std::is_same_v<T, Bytes>) {
            s << value.size() << " bytes";
        } else if constexpr (std::is_integral_v<T>) {
            s << value << " (0" << std::oct << value << ")";
        } else {
            s << value;
        }
        return s.str();
    }
    std::ostringstream out_;
};

// Temporary files anywhere under the folder.
inline std::string leftovers(const fs::path& folder) {
    std::string found;
    for (const auto& [name, content] : test::snapshot(folder)) {
        if (fs::path(name).filename().string().rfind(".qm310-", 0) == 0) {
            found += name + ' ';
        }
    }
    return found;
}

// Folders a case made unwritable, opened again so the scene can be removed.
inline void makeRemovable(const fs::path& folder) {
    // Without following links: a case may leave a link loop behind.
    std::error_code error;
    for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        if (fs::is_directory(it->symlink_status(error))) {
            ::chmod(it->path().c_str(), 0755);
        }
    }
}

// Prepares the scene as the one that who names, and ends as the one who acts: the unprivileged
// user unless root does both. A failure to drop goes into findings.
inline void prepareScene(Who who, const std::function<void(const Scene&)>& prepare,
                         const Scene& scene, Findings& findings) {
    if (who == Who::Saver && runningAsRoot()) {
        findings.equal("dropping to nobody", dropToUnprivilegedUser(), std::string());
    }
    prepare(scene);
    if (who == Who::RootThenSaver) {
        findings.equal("dropping to nobody", dropToUnprivilegedUser(), std::string());
    }
}

// The error an act gave against the one a case expects (none: success), with its reason where
// the case names one.
inline void checkError(Findings& findings, const std::optional<FileError>& actual,
                       const std::optional<FileErrorCode>& expected, const std::string& detail) {
    findings.equal("fails", actual.has_value(), expected.has_value());
    if (actual && expected) {
        findings.equal("error code", static_cast<int>(actual->code), static_cast<int>(*expected));
        findings.that("a reason is given", !actual->detail.empty());
        if (!detail.empty()) {
            findings.equal("reason", actual->detail, detail);
        }
    }
}

// The checks every case ends with: no temporary file left, the case's own check; then the
// folder is made removable again. The findings' text for the parent.
inline std::string finishCase(const Scene& scene, Findings& findings,
                              const std::function<void(const Scene&, Findings&)>& check) {
    findings.equal("temporary files left", leftovers(scene.folder()), std::string());
    if (check) {
        check(scene, findings);
    }
    makeRemovable(scene.folder());
    return findings.text();
}

// Runs one case in a fresh folder (the unprivileged user's unless root does all) and a child
// process; what the child finds fails the test. A case that needs root is skipped without it.
inline void runSceneCase(Who who, const std::function<std::string(const Scene&)>& body) {
    if (who != Who::Saver && !runningAsRoot()) {
        GTEST_SKIP() << "only root can give files to other users";
    }
    TempFolder folder;
    if (who != Who::Root && runningAsRoot()) {
        ASSERT_EQ(::chown(folder.path().c_str(), kUnprivilegedUid, kUnprivilegedGid), 0);
    }
    const Scene scene(folder.path());
    EXPECT_EQ(reportFromChild([&] { return body(scene); }), "");
}

}  // namespace qm310::storage::test
