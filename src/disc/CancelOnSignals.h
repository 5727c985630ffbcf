#pragma once

// For a console job that can be stopped from outside: while an object lives, a stop request
// (Ctrl-C; SIGTERM and SIGHUP on POSIX systems; the console window closed on Windows) sets
// its cancel flag instead of ending the process, so that the job cleans up and says so, and a
// reader that stopped listening (`| head -1`) does not end the job. One object at a time; the
// previous handling returns when it goes.

#include <atomic>

class CancelOnSignals {
public:
    CancelOnSignals();
    ~CancelOnSignals();
    CancelOnSignals(const CancelOnSignals&) = delete;
    CancelOnSignals& operator=(const CancelOnSignals&) = delete;

    // Set by the first stop request to arrive.
    const std::atomic<bool>* cancelFlag() const;
    // The number of the POSIX signal that stands for that request (SIGINT, SIGTERM, SIGHUP);
    // 0 while none has arrived.
    int signalNumber() const;
};
