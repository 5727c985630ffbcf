#include "disc/Platform.h"

#include <atomic>
#include <csignal>
#include <windows.h>

namespace platform {

namespace {

std::atomic<StopHandler> currentHandler{nullptr};

// Runs on a thread the system starts for each console event, while the system holds the
// console's handler lock.
BOOL WINAPI onConsoleEvent(DWORD event) {
    const StopHandler handler = currentHandler.load();
    if (handler == nullptr)
        return FALSE; // the next handler, in the end the system's own: the process ends
    switch (event) {
    case CTRL_C_EVENT:
    case CTRL_BREAK_EVENT:
        handler(SIGINT);
        return TRUE;
    case CTRL_CLOSE_EVENT:
    case CTRL_LOGOFF_EVENT:
    case CTRL_SHUTDOWN_EVENT:
        handler(SIGTERM);
        // The system ends the process as soon as this returns, so it does not: the job gets
        // the time to clean up and end the process with its own exit code, until the
        // system's few seconds of patience run out.
        Sleep(INFINITE);
        return TRUE;
    default:
        return FALSE;
    }
}

} // namespace

void catchStopRequests(StopHandler handler) {
    currentHandler.store(handler);
    // Added once and never removed: removing takes the handler lock, which a waiting close
    // event holds, so the job would never get to its exit.
    [[maybe_unused]] static const BOOL added = SetConsoleCtrlHandler(onConsoleEvent, TRUE);
}

void releaseStopRequests() {
    currentHandler.store(nullptr);
}

} // namespace platform
