#include "disc/GczStream.h"

#include "disc/Platform.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <system_error>

namespace {

// The stored and inflated bytes of the blocks read ahead, together. One block is always let
// through, so a 16 MiB block of a hostile image costs its own size and no more.
constexpr std::size_t bytesInFlightLimit = std::size_t{2} << 20;

} // namespace

struct GczStream::Block {
    enum class State { Reading, Stored, Ready, Failed };

    std::uint64_t index = 0;
    State state = State::Reading;
    GczStoredBlock stored;
    std::unique_ptr<std::uint8_t[]> storedBytes; // until inflated
    std::unique_ptr<std::uint8_t[]> data;        // the block itself, filled once ready
    std::size_t length = 0;
    std::size_t cost = 0; // what it counts in bytesInFlight_
};

GczStream::GczStream(GczReader& reader, const DiscExtentList& extents)
    : reader_(reader), extents_(extents) {
    const unsigned workers = platform::usableProcessors();
    try {
        threads_.emplace_back(&GczStream::readBlocks, this);
        for (unsigned i = 0; i < workers; ++i)
            threads_.emplace_back(&GczStream::inflateBlocks, this);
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

void GczStream::readBlocks() {
    scheduleBlocks();
    const std::lock_guard lock(mutex_);
    readingDone_ = true;
    blockDone_.notify_all();
}

// Each block the extents touch, in their order; a block shared by the end of one extent and the
// start of the next is read once.
void GczStream::scheduleBlocks() {
    const std::uint64_t blockSize = reader_.blockSize();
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
            // Nothing after a failed block is read: the copy stops there.
            if (!schedule(index))
                return;
        }
    }
}

bool GczStream::schedule(std::uint64_t index) {
    // Without memory for it, nothing more is read ahead: the reads take their own way.
    std::unique_ptr<Block> block(new (std::nothrow) Block);
    if (!block)
        return false;
    block->index = index;
    const bool located = reader_.locate(index, block->stored);
    block->cost = located ? block->stored.size : 0;
    if (located && block->stored.compressed)
        block->cost += reader_.blockSize();

    Block* placed = block.get();
    {
        std::unique_lock lock(mutex_);
        spaceFreed_.wait(lock, [&] {
            return stopping_ || bytesInFlight_ == 0 ||
                   bytesInFlight_ + block->cost <= bytesInFlightLimit;
        });
        if (stopping_)
            return false;
        bytesInFlight_ += block->cost;
        blocks_.push_back(std::move(block));
    }

    // Both buffers are taken here, on one thread, so that their memory comes back to one
    // place however many workers there are.
    std::unique_ptr<std::uint8_t[]> bytes;
    std::unique_ptr<std::uint8_t[]> data;
    bool stored = located;
    if (stored) {
        bytes.reset(new (std::nothrow) std::uint8_t[std::max<std::size_t>(placed->stored.size, 1)]);
        if (placed->stored.compressed)
            data.reset(new (std::nothrow) std::uint8_t[reader_.blockSize()]);
        stored = bytes && (data || !placed->stored.compressed) &&
                 reader_.readStored(placed->stored, bytes.get());
    }

    const std::lock_guard lock(mutex_);
    if (!stored) {
        placed->state = Block::State::Failed;
        blockDone_.notify_all();
        return false;
    }
    if (placed->stored.compressed) {
        placed->storedBytes = std::move(bytes);
        placed->data = std::move(data);
        placed->state = Block::State::Stored;
        toInflate_.push_back(placed);
        workQueued_.notify_one();
    } else {
        placed->data = std::move(bytes);
        placed->length = placed->stored.size;
        placed->state = Block::State::Ready;
        blockDone_.notify_all();
    }
    return true;
}

void GczStream::inflateBlocks() {
    const Decompressor decompressor = makeDecompressor();
    for (;;) {
        Block* block = nullptr;
        {
            std::unique_lock lock(mutex_);
            workQueued_.wait(lock, [&] { return stopping_ || !toInflate_.empty(); });
            if (stopping_)
                return;
            block = toInflate_.front();
            toInflate_.pop_front();
        }
        const std::int64_t length =
            decompressor ? reader_.inflate(decompressor.get(), block->storedBytes.get(),
                                           block->stored.size, block->data.get())
                         : -1;
        {
            const std::lock_guard lock(mutex_);
            if (length < 0) {
                block->state = Block::State::Failed;
            } else {
                block->length = static_cast<std::size_t>(length);
                block->state = Block::State::Ready;
            }
            // The stored bytes are done with: that much more may be read ahead.
            block->storedBytes.reset();
            bytesInFlight_ -= block->stored.size;
            block->cost -= block->stored.size;
        }
        blockDone_.notify_all();
        spaceFreed_.notify_one();
    }
}

GczStream::Block* GczStream::awaitBlock(std::uint64_t index) {
    std::unique_lock lock(mutex_);
    for (;;) {
        blockDone_.wait(lock, [&] { return !blocks_.empty() || readingDone_; });
        if (blocks_.empty())
            return nullptr;
        Block* head = blocks_.front().get();
        if (head->index == index) {
            blockDone_.wait(lock, [&] {
                return head->state == Block::State::Ready || head->state == Block::State::Failed;
            });
            headTaken_ = true;
            return head;
        }
        // A read that asks for a block not yet taken has left the order.
        if (!headTaken_)
            return nullptr;
        // Done with the block read last: it makes room for one more.
        bytesInFlight_ -= head->cost;
        blocks_.pop_front();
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
    while (delivered < size) {
        const std::uint64_t position = offset + delivered;
        const Block* block = awaitBlock(position / blockSize);
        if (block == nullptr) {
            // Out of order: the reader answers the rest the ordinary way.
            const int got = reader_.read(position, size - delivered, bytes + delivered);
            if (got < 0)
                return failed();
            return static_cast<int>(delivered + static_cast<std::size_t>(got));
        }
        if (block->state == Block::State::Failed)
            return failed();
        const std::uint64_t inBlock = position % blockSize;
        const auto wanted = static_cast<std::size_t>(
            std::min<std::uint64_t>(size - delivered, blockSize - inBlock));
        // A short block ends the stored disc there.
        if (inBlock >= block->length)
            break;
        const std::size_t count =
            std::min(wanted, block->length - static_cast<std::size_t>(inBlock));
        std::memcpy(bytes + delivered, block->data.get() + inBlock, count);
        delivered += count;
        if (count < wanted)
            break;
    }
    return static_cast<int>(delivered);
}
