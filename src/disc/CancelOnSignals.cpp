#include "disc/CancelOnSignals.h"

#include <iterator>

namespace {

// SIGPIPE last: it is ignored, the others cancel.
constexpr int handledSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGPIPE};

// A handler may only touch lock-free atomics.
static_assert(std::atomic<bool>::is_always_lock_free && std::atomic<int>::is_always_lock_free);
std::atomic<bool> cancelRequested{false};
std::atomic<int> receivedSignal{0};

void requestCancel(int signal) {
    int none = 0;
    receivedSignal.compare_exchange_strong(none, signal);
    cancelRequested.store(true);
}

} // namespace

CancelOnSignals::CancelOnSignals() {
    static_assert(std::size(handledSignals) == handledCount);
    cancelRequested.store(false);
    receivedSignal.store(0);
    struct sigaction action {};
    sigemptyset(&action.sa_mask);
    // Restarted, so that a signal never surfaces as an interrupted read or write.
    action.sa_flags = SA_RESTART;
    for (int i = 0; i < handledCount; ++i) {
        action.sa_handler = handledSignals[i] == SIGPIPE ? SIG_IGN : requestCancel;
        sigaction(handledSignals[i], &action, &m_previous[i]);
    }
}

CancelOnSignals::~CancelOnSignals() {
    for (int i = 0; i < handledCount; ++i)
        sigaction(handledSignals[i], &m_previous[i], nullptr);
}

const std::atomic<bool>* CancelOnSignals::cancelFlag() const {
    return &cancelRequested;
}

int CancelOnSignals::signalNumber() const {
    return receivedSignal.load();
}
