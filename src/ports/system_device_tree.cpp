// The device tree of the running system: its files through the standard library, its device
// nodes and its user through POSIX. Elsewhere the tree knows nothing, and the doctor says no
// more than the port layer.
#include <filesystem>
#include <fstream>

#include "ports/device_tree.h"

#ifdef __unix__
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace qm310::ports {
namespace {

namespace fs = std::filesystem;

// sysfs attributes, /proc entries and rules files are small; a larger file is none of them.
constexpr std::streamsize kMaxText = 1 << 20;

// Holds no state: each query asks the system afresh, and a failed one comes back as an empty
// optional or a shorter list.
class SystemDeviceTree final : public DeviceTree {
  public:
    std::optional<std::string> readText(const std::string& path) const override {
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            return std::nullopt;
        }
        std::string text;
        char chunk[4096];
        // Reads until the data ends instead of asking for the size, which /proc files report as 0.
        // Chunks are full until the last, so a longer file is cut at exactly 1 MiB, 256 chunks of
        // 4096.
        while (in && static_cast<std::streamsize>(text.size()) < kMaxText) {
            in.read(chunk, sizeof chunk);
            text.append(chunk, static_cast<std::size_t>(in.gcount()));
        }
        // The short last read sets the fail bit along with end of file, so only bad tells a real
        // read error from a normal end.
        if (in.bad()) {
            return std::nullopt;
        }
        return text;
    }

    std::vector<std::string> list(const std::string& folder) const override {
        std::vector<std::string> names;
        std::error_code error;
        // With the error_code forms a folder that is missing or closed to the user gives an empty
        // list, not an exception. Names come in the directory's own order, so a caller that needs
        // them sorted must sort.
        for (fs::directory_iterator it(folder, error), end; !error && it != end;
             it.increment(error)) {
            names.push_back(it->path().filename().string());
        }
        return names;
    }

    std::optional<std::string> resolve(const std::string& path) const override {
        std::error_code error;
        const fs::path target = fs::canonical(path, error);
        if (error) {
            return std::nullopt;
        }
        return target.string();
    }

    std::optional<std::string> linkTarget(const std::string& path) const override {
        std::error_code error;
        // Gives the link's text as stored, without visiting the target as canonical does in
        // resolve.
        const fs::path target = fs::read_symlink(path, error);
        if (error) {
            return std::nullopt;
        }
        return target.string();
    }

    std::optional<NodeFacts> node(const std::string& path) const override {
#ifdef __unix__
        struct stat facts {};
        if (::stat(path.c_str(), &facts) != 0) {
            return std::nullopt;
        }
        // The mask drops the file type and keeps the permission bits: a character device with mode
        // 020660 gives 0660.
        return NodeFacts{facts.st_gid, facts.st_mode & 07777U,
                         ::access(path.c_str(), R_OK | W_OK) == 0};
#else
        (void)path;
        return std::nullopt;
#endif
    }

    UserFacts user() const override {
        UserFacts user;
#ifdef __unix__
        user.processId = static_cast<int>(::getpid());
        if (const passwd* entry = ::getpwuid(::geteuid())) {
            user.name = entry->pw_name;
            user.primaryGroupId = entry->pw_gid;
        }
        user.loginGroupIds.push_back(::getegid());
        // Size 0 only asks for the count. The second call returns -1 on failure, which leaves the
        // loop with nothing to do. The effective group is added separately above because getgroups
        // need not include it, so it may appear twice.
        const int count = ::getgroups(0, nullptr);
        if (count > 0) {
            std::vector<gid_t> groups(static_cast<std::size_t>(count));
            const int got = ::getgroups(count, groups.data());
            for (int k = 0; k < got; ++k) {
                user.loginGroupIds.push_back(groups[static_cast<std::size_t>(k)]);
            }
        }
#endif
        return user;
    }
};

}  // namespace

const DeviceTree& systemDeviceTree() {
    static const SystemDeviceTree tree;
    return tree;
}

}  // namespace qm310::ports
