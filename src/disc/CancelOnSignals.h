#pragma once

// For a console job that can be stopped from outside: while an object lives, SIGINT, SIGTERM
// and SIGHUP set its cancel flag instead of ending the process, so that the job cleans up and
// says so, and SIGPIPE is ignored, so that a reader that stopped listening (`| head -1`) does
// not end the job. One object at a time; the previous handlers return when it goes.

#include <atomic>
#include <csignal>

class CancelOnSignals {
public:
    CancelOnSignals();
    ~CancelOnSignals();
    CancelOnSignals(const CancelOnSignals&) = delete;
    CancelOnSignals& operator=(const CancelOnSignals&) = delete;

    // Set by the first of the signals to arrive.
    const std::atomic<bool>* cancelFlag() const;
    // That signal's number; 0 while none has arrived.
    int signalNumber() const;

private:
    static constexpr int handledCount = 4; // SIGINT, SIGTERM, SIGHUP, SIGPIPE
    struct sigaction m_previous[handledCount];
};
