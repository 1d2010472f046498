#include "link/wine_port_reader.h"

#include <QMetaObject>
#include <QObject>
#include <QtGlobal>
#include <utility>

#include "link/read_handover.h"

#ifdef Q_OS_WIN
#include <windows.h>

#include <array>
#include <system_error>
#include <thread>
#endif

namespace qm310::link {

// Shared by the reading thread and the failure on its way to the receiver's thread.
struct WinePortReader::State {
    std::shared_ptr<ReadHandover> handover;
    std::function<void()> failed;
    int run = 0;  // the receiver's thread only: which start() a failure belongs to
};

#ifdef Q_OS_WIN

namespace {

// Qt's time-outs let a read end as soon as anything has come; should one end with nothing, the
// next waits this long, so that the thread cannot spin.
constexpr DWORD kEmptyReadPauseMs = 5;

enum class ReadResult { Bytes, Nothing, Cancelled, Stopped, Failed };

}  // namespace

struct WinePortReader::Thread {
    HANDLE port = INVALID_HANDLE_VALUE;
    HANDLE readDone = nullptr;  // manual reset, as overlapped reads want it
    HANDLE stopWanted = nullptr;
    std::thread thread;

    ~Thread() {
        for (HANDLE event : {readDone, stopWanted}) {
            if (event != nullptr) {
                CloseHandle(event);
            }
        }
    }

    bool stopped() const { return WaitForSingleObject(stopWanted, 0) == WAIT_OBJECT_0; }

    ReadResult readOnce(std::array<char, 4096>& buffer, DWORD& count) {
        OVERLAPPED overlapped{};
        // The low bit keeps the completion out of the port's completion queue, which is Qt's.
        overlapped.hEvent =
            reinterpret_cast<HANDLE>(reinterpret_cast<ULONG_PTR>(readDone) | ULONG_PTR{1});
        count = 0;
        if (!ReadFile(port, buffer.data(), static_cast<DWORD>(buffer.size()), nullptr,
                      &overlapped) &&
            GetLastError() != ERROR_IO_PENDING) {
            return ReadResult::Failed;
        }
        const std::array<HANDLE, 2> waits{readDone, stopWanted};
        if (WaitForMultipleObjects(2, waits.data(), FALSE, INFINITE) != WAIT_OBJECT_0) {
            // The buffer and the OVERLAPPED must outlive the read: it is cancelled and waited for.
            CancelIoEx(port, &overlapped);
            GetOverlappedResult(port, &overlapped, &count, TRUE);
            return ReadResult::Stopped;
        }
        if (!GetOverlappedResult(port, &overlapped, &count, FALSE)) {
            // A purge of the input cancels the read under way; the next starts at once.
            return GetLastError() == ERROR_OPERATION_ABORTED ? ReadResult::Cancelled
                                                             : ReadResult::Failed;
        }
        return count > 0 ? ReadResult::Bytes : ReadResult::Nothing;
    }

    void run(QObject* receiver, std::shared_ptr<State> state, int run) {
        std::array<char, 4096> buffer{};
        DWORD count = 0;
        while (!stopped()) {
            switch (readOnce(buffer, count)) {
                case ReadResult::Bytes:
                    state->handover->hand(buffer.data(), static_cast<qsizetype>(count));
                    break;
                case ReadResult::Nothing:
                    WaitForSingleObject(stopWanted, kEmptyReadPauseMs);
                    break;
                case ReadResult::Cancelled:
                    break;
                case ReadResult::Stopped:
                    return;
                case ReadResult::Failed:
                    QMetaObject::invokeMethod(
                        receiver,
                        [state, run] {
                            if (state->run == run) {
                                state->failed();
                            }
                        },
                        Qt::QueuedConnection);
                    return;
            }
        }
    }
};

bool WinePortReader::start(PortHandle handle) {
    stop();
    auto thread = std::make_unique<Thread>();
    thread->port = handle;
    thread->readDone = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    thread->stopWanted = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    if (thread->readDone == nullptr || thread->stopWanted == nullptr) {
        return false;
    }
    try {
        thread->thread = std::thread(&Thread::run, thread.get(), &receiver_, state_, state_->run);
    } catch (const std::system_error&) {
        return false;
    }
    thread_ = std::move(thread);
    return true;
}

void WinePortReader::stop() {
    if (!thread_) {
        return;
    }
    SetEvent(thread_->stopWanted);
    thread_->thread.join();
    thread_.reset();
    ++state_->run;
    state_->handover->drop();
}

#else

struct WinePortReader::Thread {};

bool WinePortReader::start(PortHandle) {
    return false;
}

void WinePortReader::stop() {}

#endif

WinePortReader::WinePortReader(QObject& receiver, Handlers handlers)
    : receiver_(receiver), state_(std::make_shared<State>()) {
    state_->handover = ReadHandover::create(receiver, std::move(handlers.bytes));
    state_->failed = std::move(handlers.failed);
}

WinePortReader::~WinePortReader() {
    stop();
}

void WinePortReader::dropUndelivered() {
    state_->handover->drop();
}

}  // namespace qm310::link
