#pragma once

// A copy out of a GCZ on every core: one thread reads the stored blocks the extents need, in
// their order, as many workers as there are cores inflate them, and the reads of the copy take
// them in that order. The blocks in flight are bounded by their bytes, not their number, as a
// block may hold anything from 1 KiB to 16 MiB.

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
    struct Block;

    void readBlocks();
    void scheduleBlocks();
    bool schedule(std::uint64_t index);
    void inflateBlocks();
    // The block `index` as the next one in order, once it is ready or failed; null when the
    // reads have left the order of the extents.
    Block* awaitBlock(std::uint64_t index);
    void stop();

    GczReader& reader_;
    const DiscExtentList& extents_;

    std::mutex mutex_;
    std::condition_variable spaceFreed_;        // the reading thread waits on it
    std::condition_variable workQueued_;        // the workers
    std::condition_variable blockDone_;         // the reads of the copy
    std::deque<std::unique_ptr<Block>> blocks_; // in the order they are read
    std::deque<Block*> toInflate_;
    std::size_t bytesInFlight_ = 0;
    bool headTaken_ = false; // the first of blocks_ has been read from
    // No more blocks will come: all were read, or one failed, or the stream is stopping.
    bool readingDone_ = false;
    bool stopping_ = false;

    std::vector<std::thread> threads_;
};
