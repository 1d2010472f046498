// Memory and time bounds for the tests of hostile inputs: what a case may take beyond what the
// test process holds already, so that an input whose cost grows out of bounds fails the case
// (an allocation that fails, a process that is ended) instead of filling the machine. The time
// bound is far above what the case needs; it ends a runaway, it measures nothing.
// AddressSanitizer reserves terabytes of address space, so there the memory bound is left out.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

#ifndef _WIN32
#include <sys/resource.h>
#include <unistd.h>

#include <fstream>

#include "storage/saver_process.h"
#endif

namespace qm310::test {

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kAddressSpaceBounded = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kAddressSpaceBounded = false;
#else
inline constexpr bool kAddressSpaceBounded = true;
#endif
#else
inline constexpr bool kAddressSpaceBounded = true;
#endif

inline constexpr std::size_t kMiB = std::size_t{1024} * 1024;

#ifndef _WIN32

// The address space this process holds now, in bytes.
inline std::size_t addressSpaceInUse() {
    std::ifstream statm("/proc/self/statm");
    std::size_t pages = 0;
    statm >> pages;
    return pages * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
}

// While it lives, this process's address space may grow by headroom bytes at the most; the
// limit it found is restored afterwards.
class AddressSpaceLimit {
  public:
    explicit AddressSpaceLimit(std::size_t headroom) {
        ::getrlimit(RLIMIT_AS, &previous_);
        if (kAddressSpaceBounded) {
            rlimit limited = previous_;
            limited.rlim_cur = static_cast<rlim_t>(addressSpaceInUse() + headroom);
            active_ = ::setrlimit(RLIMIT_AS, &limited) == 0;
        }
    }
    ~AddressSpaceLimit() { ::setrlimit(RLIMIT_AS, &previous_); }
    AddressSpaceLimit(const AddressSpaceLimit&) = delete;
    AddressSpaceLimit& operator=(const AddressSpaceLimit&) = delete;

    bool active() const { return active_; }

  private:
    rlimit previous_{};
    bool active_ = false;
};

// While it lives, the process is ended (SIGALRM) once seconds have passed.
class TimeLimit {
  public:
    explicit TimeLimit(unsigned seconds) { ::alarm(seconds); }
    ~TimeLimit() { ::alarm(0); }
    TimeLimit(const TimeLimit&) = delete;
    TimeLimit& operator=(const TimeLimit&) = delete;
};

// Runs body in a child process bounded by headroom bytes of address space beyond what it
// holds when it starts and by cpuSeconds of processor time; gives its report (an empty text
// when every check held), an allocation that failed or the end of a child that ran too long.
inline std::string reportFromBoundedChild(std::size_t headroom, unsigned cpuSeconds,
                                          const std::function<std::string()>& body) {
    return storage::test::reportFromChild([&] {
        const rlimit cpu{cpuSeconds, cpuSeconds};
        ::setrlimit(RLIMIT_CPU, &cpu);
        const AddressSpaceLimit memory(headroom);
        return body();
    });
}

#endif

}  // namespace qm310::test
