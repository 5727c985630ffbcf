#pragma once

// A copy out of a GCZ on every core: one thread reads the stored blocks the extents need, in
// their order, as many workers as there are cores inflate them, and the reads of the copy take
// them in that order. Blocks go through in runs of neighbours, a few hundred KiB of disc each,
// so that the threads meet once a run rather than once a block. What is in flight is bounded
// by its bytes, not by the number of runs, as a block may hold anything from 1 KiB to 16 MiB.

#include "disc/DiscStream.h"
#include "disc/GczReader.h"

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

class GczStream final : public DiscStream {
public:
    // Starts the threads; throws std::system_error when the system cannot start one.
    GczStream(GczReader& reader, const DiscExtentList& extents);
    ~GczStream() override;

    int read(std::uint64_t offset, std::size_t size, void* out) override;

private:
    struct Run;

    void readRuns();
    void scheduleRuns();
    // Reads the run's stored bytes and hands it on; false when nothing more is to be read.
    bool submit(std::unique_ptr<Run> run);
    bool readStoredBytes(Run& run);
    void inflateRuns();
    // The run holding block `index`, once it is ready, as the next one in order; null when the
    // reads have left the order of the extents.
    Run* awaitRun(std::uint64_t index);
    void stop();

    GczReader& reader_;
    const DiscExtentList& extents_;

    std::mutex mutex_;
    std::condition_variable spaceFreed_;    // the reading thread waits on it
    std::condition_variable workQueued_;    // the workers
    std::condition_variable runDone_;       // the reads of the copy
    std::deque<std::unique_ptr<Run>> runs_; // in the order they are read
    std::deque<Run*> toInflate_;
    std::size_t bytesInFlight_ = 0;
    bool headTaken_ = false; // the first of runs_ has been read from
    // No more runs will come: all were read, or one failed, or the stream is stopping.
    bool readingDone_ = false;
    bool stopping_ = false;

    std::vector<std::thread> threads_;
};
