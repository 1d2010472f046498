/*
 * Asks the operating system for a port's unsent byte count, through a stateless object handed out
 * behind the interface.
 */
#include "link/output_queue.h"

#include <QtGlobal>

#ifdef Q_OS_UNIX
#include <sys/ioctl.h>
#include <termios.h>
#endif
#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace qm310::link {
namespace {

class SystemDriverOutputQueue : public DriverOutputQueue {
  public:
    std::size_t queuedBytes(PortHandle handle) const override {
#if defined(Q_OS_UNIX)
        int queued = 0;
        // A failed call and a negative count both end as 0, so the cast to an unsigned size cannot
        // wrap.
        if (::ioctl(handle, TIOCOUTQ, &queued) == 0 && queued > 0) {
            return static_cast<std::size_t>(queued);
        }
        return 0;
#elif defined(Q_OS_WIN)
        DWORD errors = 0;
        COMSTAT status{};
        // Reading the status this way also clears the port's error flag.
        if (::ClearCommError(handle, &errors, &status) != 0) {
            return status.cbOutQue;
        }
        return 0;
#else
        Q_UNUSED(handle);
        return 0;
#endif
    }
};

}  // namespace

std::unique_ptr<DriverOutputQueue> systemDriverOutputQueue() {
    return std::make_unique<SystemDriverOutputQueue>();
}

}  // namespace qm310::link
