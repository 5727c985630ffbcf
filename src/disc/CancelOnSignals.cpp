/*
 * Turns stop requests into two process-wide atomics that a job can poll. The constructor clears
 * them before installing the handler, so a request left from an earlier object is not seen again.
 */
#include "disc/CancelOnSignals.h"

#include "disc/Platform.h"

namespace {

// A handler may only touch lock-free atomics.
static_assert(std::atomic<bool>::is_always_lock_free && std::atomic<int>::is_always_lock_free);
std::atomic<bool> cancelRequested{false};
std::atomic<int> receivedSignal{0};

void requestCancel(int signal) {
    int none = 0;
    // Succeeds only while the number is 0, so the first signal is kept. It is stored before the
    // flag, so whoever sees the flag set also finds the number.
    receivedSignal.compare_exchange_strong(none, signal);
    cancelRequested.store(true);
}

} // namespace

CancelOnSignals::CancelOnSignals() {
    cancelRequested.store(false);
    receivedSignal.store(0);
    platform::catchStopRequests(requestCancel);
}

CancelOnSignals::~CancelOnSignals() {
    platform::releaseStopRequests();
}

const std::atomic<bool>* CancelOnSignals::cancelFlag() const {
    return &cancelRequested;
}

int CancelOnSignals::signalNumber() const {
    return receivedSignal.load();
}
