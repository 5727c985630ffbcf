#include "disc/GczStream.h"

#include "disc/Platform.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <system_error>

namespace {

// The stored and inflated bytes of the runs read ahead, together. One run is always let
// through, so a 16 MiB block of a hostile image costs its own size and no more.
constexpr std::size_t bytesInFlightLimit = std::size_t{2} << 20;
// A run holds neighbouring blocks up to this much disc, or one block where a block is larger.
constexpr std::size_t runDiscBytes = std::size_t{256} << 10;
constexpr std::size_t runBlocksLimit = 64;

} // namespace

struct GczStream::Run {
    enum class State { Reading, Stored, Ready };

    std::uint64_t first = 0; // the index of its first block
    std::size_t count = 0;
    // Its blocks from `failedAt` on cannot be delivered: the one there could not be located,
    // read or inflated. `count` when all can.
    std::size_t failedAt = 0;
    State state = State::Reading;
    GczStoredBlock stored[runBlocksLimit];
    std::size_t storedAt[runBlocksLimit] =
        {};                                  // where a compressed block's bytes lie in storedBytes
    std::size_t length[runBlocksLimit] = {}; // the bytes of each block, once ready
    std::size_t storedBytesSize = 0;
    std::unique_ptr<std::uint8_t[]> storedBytes; // the compressed blocks', until inflated
    std::unique_ptr<std::uint8_t[]> data;        // block i at i * block size
    std::size_t cost = 0;                        // what it counts in bytesInFlight_

    bool hasCompressed() const {
        return std::any_of(stored, stored + failedAt,
                           [](const GczStoredBlock& block) { return block.compressed; });
    }
};

GczStream::GczStream(GczReader& reader, const DiscExtentList& extents)
    : reader_(reader), extents_(extents) {
    const unsigned workers = platform::usableProcessors();
    try {
        threads_.emplace_back(&GczStream::readRuns, this);
        for (unsigned i = 0; i < workers; ++i)
            threads_.emplace_back(&GczStream::inflateRuns, this);
    } catch (const std::system_error&) {
        stop();
        throw;
    }
}

GczStream::~GczStream() {
    stop();
}

void GczStream::stop() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    spaceFreed_.notify_all();
    workQueued_.notify_all();
    for (std::thread& thread : threads_)
        thread.join();
    threads_.clear();
}

void GczStream::readRuns() {
    scheduleRuns();
    const std::lock_guard lock(mutex_);
    readingDone_ = true;
    runDone_.notify_all();
}

// Each block the extents touch, in their order; a block shared by the end of one extent and the
// start of the next is read once. Neighbours go together into runs.
void GczStream::scheduleRuns() {
    const std::uint64_t blockSize = reader_.blockSize();
    const std::size_t runBlocks = std::clamp<std::size_t>(
        static_cast<std::size_t>(runDiscBytes / blockSize), 1, runBlocksLimit);
    std::unique_ptr<Run> run;
    bool haveLast = false;
    std::uint64_t last = 0;
    const std::size_t count = extents_.extentCount();
    for (std::size_t i = 0; i < count; ++i) {
        const DiscExtent extent = extents_.extent(i);
        if (extent.length == 0)
            continue;
        const std::uint64_t first = extent.offset / blockSize;
        const std::uint64_t end = (extent.offset + (extent.length - 1)) / blockSize;
        for (std::uint64_t index = first; index <= end; ++index) {
            if (haveLast && index == last)
                continue;
            haveLast = true;
            last = index;
            if (run && (run->count == runBlocks || index != run->first + run->count)) {
                if (!submit(std::move(run)))
                    return;
            }
            if (!run) {
                // Without memory for it, nothing more is read ahead: the reads take their own
                // way.
                run.reset(new (std::nothrow) Run);
                if (!run)
                    return;
                run->first = index;
            }
            const bool located = reader_.locate(index, run->stored[run->count]);
            ++run->count;
            // Nothing after a block that cannot be located is read: the copy stops there.
            if (!located) {
                run->failedAt = run->count - 1;
                submit(std::move(run));
                return;
            }
            run->failedAt = run->count;
        }
    }
    if (run)
        submit(std::move(run));
}

bool GczStream::submit(std::unique_ptr<Run> run) {
    const std::size_t blockSize = reader_.blockSize();
    for (std::size_t i = 0; i < run->failedAt; ++i) {
        if (run->stored[i].compressed) {
            run->storedAt[i] = run->storedBytesSize;
            run->storedBytesSize += run->stored[i].size;
        }
    }
    run->cost = run->storedBytesSize + run->failedAt * blockSize;

    Run* placed = run.get();
    {
        std::unique_lock lock(mutex_);
        spaceFreed_.wait(lock, [&] {
            return stopping_ || bytesInFlight_ == 0 ||
                   bytesInFlight_ + placed->cost <= bytesInFlightLimit;
        });
        if (stopping_)
            return false;
        bytesInFlight_ += placed->cost;
        runs_.push_back(std::move(run));
    }

    // Both buffers are taken here, on one thread, so that their memory comes back to one
    // place however many workers there are.
    const bool whole = placed->failedAt == placed->count;
    if (placed->failedAt > 0 && !readStoredBytes(*placed))
        placed->failedAt = 0;

    const std::lock_guard lock(mutex_);
    if (placed->hasCompressed()) {
        placed->state = Run::State::Stored;
        toInflate_.push_back(placed);
        workQueued_.notify_one();
    } else {
        placed->state = Run::State::Ready;
        runDone_.notify_all();
    }
    // Nothing after a block that could not be located or read is read.
    return whole && placed->failedAt == placed->count;
}

// The compressed blocks' bytes into storedBytes, neighbours in the file with one read, and the
// blocks stored as they are straight into the run's data. A block that cannot be read ends the
// run there. False without memory for the buffers.
bool GczStream::readStoredBytes(Run& run) {
    const std::size_t blockSize = reader_.blockSize();
    run.data.reset(new (std::nothrow) std::uint8_t[run.failedAt * blockSize]);
    if (run.storedBytesSize > 0)
        run.storedBytes.reset(new (std::nothrow) std::uint8_t[run.storedBytesSize]);
    if (!run.data || (run.storedBytesSize > 0 && !run.storedBytes))
        return false;
    std::size_t i = 0;
    while (i < run.failedAt) {
        const GczStoredBlock& block = run.stored[i];
        if (!block.compressed) {
            if (!reader_.readStored(block, run.data.get() + i * blockSize)) {
                run.failedAt = i;
                break;
            }
            run.length[i] = block.size;
            ++i;
            continue;
        }
        // The compressed blocks that follow this one in the file too.
        std::size_t end = i + 1;
        GczStoredBlock together = block;
        while (end < run.failedAt && run.stored[end].compressed &&
               run.stored[end].fileOffset == together.fileOffset + together.size) {
            together.size += run.stored[end].size;
            ++end;
        }
        if (!reader_.readStored(together, run.storedBytes.get() + run.storedAt[i])) {
            // Block by block, to find the one that cannot be read.
            for (; i < end; ++i) {
                if (!reader_.readStored(run.stored[i], run.storedBytes.get() + run.storedAt[i]))
                    break;
            }
            run.failedAt = i;
            break;
        }
        i = end;
    }
    return true;
}

void GczStream::inflateRuns() {
    const Decompressor decompressor = makeDecompressor();
    const std::size_t blockSize = reader_.blockSize();
    for (;;) {
        Run* run = nullptr;
        {
            std::unique_lock lock(mutex_);
            workQueued_.wait(lock, [&] { return stopping_ || !toInflate_.empty(); });
            if (stopping_)
                return;
            run = toInflate_.front();
            toInflate_.pop_front();
        }
        std::size_t failedAt = run->failedAt;
        for (std::size_t i = 0; i < failedAt; ++i) {
            const GczStoredBlock& block = run->stored[i];
            if (!block.compressed)
                continue;
            const std::int64_t length =
                decompressor
                    ? reader_.inflate(decompressor.get(), run->storedBytes.get() + run->storedAt[i],
                                      block.size, run->data.get() + i * blockSize)
                    : -1;
            if (length < 0) {
                failedAt = i;
                break;
            }
            run->length[i] = static_cast<std::size_t>(length);
        }
        {
            const std::lock_guard lock(mutex_);
            run->failedAt = failedAt;
            run->state = Run::State::Ready;
            // The stored bytes are done with: that much more may be read ahead.
            run->storedBytes.reset();
            bytesInFlight_ -= run->storedBytesSize;
            run->cost -= run->storedBytesSize;
        }
        runDone_.notify_all();
        spaceFreed_.notify_one();
    }
}

GczStream::Run* GczStream::awaitRun(std::uint64_t index) {
    std::unique_lock lock(mutex_);
    for (;;) {
        runDone_.wait(lock, [&] { return !runs_.empty() || readingDone_; });
        if (runs_.empty())
            return nullptr;
        Run* head = runs_.front().get();
        if (index >= head->first && index - head->first < head->count) {
            runDone_.wait(lock, [&] { return head->state == Run::State::Ready; });
            headTaken_ = true;
            return head;
        }
        // A read that asks for a block before the run, or past it before taking from it, has
        // left the order.
        if (!headTaken_ || index < head->first)
            return nullptr;
        // Done with the run read last: it makes room for more.
        bytesInFlight_ -= head->cost;
        runs_.pop_front();
        headTaken_ = false;
        spaceFreed_.notify_one();
    }
}

int GczStream::read(std::uint64_t offset, std::size_t size, void* out) {
    if (out == nullptr)
        return -1;
    if (size == 0)
        return 0;
    size = answerableSize(offset, size);

    auto* bytes = static_cast<std::uint8_t*>(out);
    const std::uint64_t blockSize = reader_.blockSize();
    std::size_t delivered = 0;
    // An error before any byte is -1, as from the reader; after some, the count so far.
    const auto failed = [&] { return delivered > 0 ? static_cast<int>(delivered) : -1; };
    // Out of order, or past a block that failed: the reader answers the rest its own way.
    const auto readerAnswers = [&](std::uint64_t position) {
        const int got = reader_.read(position, size - delivered, bytes + delivered);
        if (got < 0)
            return failed();
        return static_cast<int>(delivered + static_cast<std::size_t>(got));
    };
    while (delivered < size) {
        const std::uint64_t position = offset + delivered;
        const std::uint64_t index = position / blockSize;
        const Run* run = awaitRun(index);
        if (run == nullptr)
            return readerAnswers(position);
        const auto inRun = static_cast<std::size_t>(index - run->first);
        if (inRun == run->failedAt)
            return failed();
        if (inRun > run->failedAt)
            return readerAnswers(position);
        const std::uint64_t inBlock = position % blockSize;
        const auto wanted = static_cast<std::size_t>(
            std::min<std::uint64_t>(size - delivered, blockSize - inBlock));
        const std::size_t length = run->length[inRun];
        // A short block ends the stored disc there.
        if (inBlock >= length)
            break;
        const std::size_t count = std::min(wanted, length - static_cast<std::size_t>(inBlock));
        std::memcpy(bytes + delivered,
                    run->data.get() + inRun * static_cast<std::size_t>(blockSize) + inBlock, count);
        delivered += count;
        if (count < wanted)
            break;
    }
    return static_cast<int>(delivered);
}
