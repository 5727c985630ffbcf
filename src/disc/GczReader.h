#pragma once

// GCZ: a table of block pointers, then each block as a zlib stream or stored as it is. The
// last blocks read stay decompressed (up to 16 of them, and no more than 8 MiB together), so
// sequential reads and the repeated header and file-table reads inflate each block once. A copy
// through streamExtents inflates the blocks to come on every core instead (GczStream).

#include "disc/BlockReader.h"

#include <cstddef>
#include <cstdint>
#include <memory>

struct libdeflate_decompressor;

struct DecompressorDeleter {
    void operator()(libdeflate_decompressor* decompressor) const;
};
using Decompressor = std::unique_ptr<libdeflate_decompressor, DecompressorDeleter>;
// Null when there is no memory for one.
Decompressor makeDecompressor();

// Where a block's stored bytes lie in the file, and how they are stored.
struct GczStoredBlock {
    std::uint64_t fileOffset = 0;
    std::size_t size = 0; // the bytes to read; for a block stored as it is, also its length
    bool compressed = false;
};

class GczReader final : public BlockReader {
public:
    explicit GczReader(DiscFile file) : BlockReader(std::move(file)) {}

    // Reads the block table after `header`, the container's first bytes; the kind of refusal,
    // or None when the reader is ready.
    DiscErrorKind load(const std::uint8_t* header);

    const char* formatName() const override { return "GCZ"; }
    // The cache and the read buffer are emptied for the stream: its blocks in flight take the
    // memory instead.
    std::unique_ptr<DiscStream> streamExtents(const DiscExtentList& extents) override;

    std::uint64_t blockCount() const { return blockCount_; }
    // The stored bytes of block `index`; false when there is no such block, or its pointers
    // are out of order, or its compressed bytes are more than any block's can be.
    bool locate(std::uint64_t index, GczStoredBlock& stored) const;
    // Reads them into `out`; true when all of them could be read. Any thread may call it.
    bool readStored(const GczStoredBlock& stored, std::uint8_t* out) const;
    // Inflates a block's zlib stream into `out`, which holds a block. The block's length, or
    // -1 when the stream is damaged or inflates to nothing or to more than a block.
    std::int64_t inflate(libdeflate_decompressor* decompressor, const std::uint8_t* stored,
                         std::size_t size, std::uint8_t* out) const;

protected:
    std::int64_t readInBlock(std::uint64_t position, std::size_t size, std::uint8_t* out) override;

private:
    static constexpr std::uint32_t cacheSlotCount = 16;
    static constexpr std::size_t cacheBytesLimit = std::size_t{8} << 20;

    // One decompressed block kept for reuse.
    struct CacheSlot {
        static constexpr std::uint32_t noBlock = 0xFFFFFFFF;

        std::unique_ptr<std::uint8_t[]> data; // block size bytes, allocated on first use
        std::uint32_t block = noBlock;
        std::int32_t length = 0; // valid bytes in `data`
        std::uint32_t stamp = 0; // last use; 0 = never used
    };

    const CacheSlot* fetchBlock(std::uint64_t index);
    CacheSlot& chooseVictim();
    bool loadBlock(std::uint32_t index, CacheSlot& slot);
    // The read buffer, grown to hold `size` stored bytes; null without memory for them.
    std::uint8_t* readBufferFor(std::size_t size);

    std::unique_ptr<std::uint64_t[]> blockPointers_;
    std::uint32_t blockCount_ = 0;
    std::uint64_t dataStart_ = 0;
    std::uint64_t compressedSize_ = 0;
    // A compressed block's stored bytes, as large as the largest read so far: compressible
    // data keeps it small whatever the block size.
    std::unique_ptr<std::uint8_t[]> readBuffer_;
    std::size_t readBufferSize_ = 0;
    Decompressor decompressor_;
    CacheSlot cacheSlots_[cacheSlotCount];
    std::uint32_t usableSlots_ = cacheSlotCount; // fewer for large blocks
    std::uint32_t cacheClock_ = 0;
};
