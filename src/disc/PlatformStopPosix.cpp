#include "disc/Platform.h"

#include <csignal>
#include <iterator>

namespace platform {

namespace {

// SIGPIPE last: it is ignored, the others are stop requests.
constexpr int handledSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGPIPE};
constexpr int handledCount = static_cast<int>(std::size(handledSignals));

// The actions in place before catchStopRequests, given back by releaseStopRequests.
struct sigaction previousActions[handledCount];

} // namespace

void catchStopRequests(StopHandler handler) {
    struct sigaction action {};
    sigemptyset(&action.sa_mask);
    // Restarted, so that a signal never surfaces as an interrupted read or write.
    action.sa_flags = SA_RESTART;
    for (int i = 0; i < handledCount; ++i) {
        action.sa_handler = handledSignals[i] == SIGPIPE ? SIG_IGN : handler;
        sigaction(handledSignals[i], &action, &previousActions[i]);
    }
}

void releaseStopRequests() {
    for (int i = 0; i < handledCount; ++i)
        sigaction(handledSignals[i], &previousActions[i], nullptr);
}

} // namespace platform
