/*
 * Serves byte reads from a GCZ image, whose data lies in blocks that are either zlib streams or
 * stored as they are. load must succeed first, since it checks the header and sets the block size,
 * pointer table and data start that the rest rely on. A read goes from readInBlock to fetchBlock,
 * which answers from a cached slot or has loadBlock fill one through locate, readStored and
 * inflate. Those three leave the cache alone and work on what the caller passes in. streamExtents
 * empties the cache and hands the reader to a GczStream.
 */
#include "disc/GczReader.h"

#include "disc/ByteOrder.h"
#include "disc/GczStream.h"

#include <algorithm>
#include <cstring>
#include <libdeflate.h>
#include <new>
#include <system_error>

namespace {

constexpr std::uint32_t smallestBlockSize = 1024;
constexpr std::uint32_t largestBlockSize = 0x1000000;
constexpr std::uint32_t largestBlockCount = 0x4000000;
constexpr std::uint64_t pointerTableOffset = 0x20;
// The top bit of a table entry is a flag and the rest an offset, so it must be masked off before
// any arithmetic.
constexpr std::uint64_t storedUncompressed = std::uint64_t{1} << 63;

// A zlib-compressed block may be a little larger than the block itself.
std::size_t largestStoredBlock(std::uint32_t blockSize) {
    // The smallest block, 1024 bytes, may take 1024 + 128 + 256 = 1408 bytes in the file.
    return std::size_t{blockSize} + blockSize / 8 + 256;
}

} // namespace

void DecompressorDeleter::operator()(libdeflate_decompressor* decompressor) const {
    libdeflate_free_decompressor(decompressor);
}

Decompressor makeDecompressor() {
    return Decompressor(libdeflate_alloc_decompressor());
}

// `header` must hold at least 0x20 bytes, as the last field read ends there.
DiscErrorKind GczReader::load(const std::uint8_t* header) {
    compressedSize_ = readLittleEndian(header + 0x08, 8);
    blockSize_ = readLittleEndian32(header + 0x18);
    blockCount_ = readLittleEndian32(header + 0x1C);
    if (blockSize_ < smallestBlockSize || blockSize_ > largestBlockSize || blockCount_ == 0 ||
        blockCount_ > largestBlockCount)
        return DiscErrorKind::GczBadHeader;

    // A file too short for the table it announces is refused before the table is allocated:
    // a few hostile header bytes must not cost half a gigabyte.
    const std::uint64_t tableBytes = std::uint64_t{blockCount_} * 8;
    const std::int64_t fileSize = file_.size();
    // A negative size skips this check and leaves a short file to the table read below.
    if (fileSize >= 0 && static_cast<std::uint64_t>(fileSize) < pointerTableOffset + tableBytes)
        return DiscErrorKind::GczShortTable;

    blockPointers_.reset(new (std::nothrow) std::uint64_t[blockCount_]);
    if (!blockPointers_)
        return DiscErrorKind::GczTableMemory;

    auto* tableBytesInPlace = reinterpret_cast<std::uint8_t*>(blockPointers_.get());
    if (!file_.readExactly(tableBytesInPlace, tableBytes, pointerTableOffset))
        return DiscErrorKind::GczShortTable;
    // Decoding in place works because each entry is read from its own eight bytes before they are
    // overwritten.
    for (std::uint32_t i = 0; i < blockCount_; ++i)
        blockPointers_[i] = readLittleEndian(tableBytesInPlace + 8 * std::size_t{i}, 8);
    // Offsets in the table count from here: with 100 blocks, 32 + 1200 = 1232.
    dataStart_ = 32 + 12 * std::uint64_t{blockCount_};
    // Larger blocks get fewer slots, but one remains even when a block exceeds the limit.
    usableSlots_ = static_cast<std::uint32_t>(
        std::clamp<std::size_t>(cacheBytesLimit / blockSize_, 1, cacheSlotCount));

    decompressor_ = makeDecompressor();
    if (!decompressor_)
        return DiscErrorKind::GczCacheMemory;
    return DiscErrorKind::None;
}

std::unique_ptr<DiscStream> GczReader::streamExtents(const DiscExtentList& extents) {
    for (CacheSlot& slot : cacheSlots_)
        slot = CacheSlot();
    readBuffer_.reset();
    // Must be zeroed with the buffer, or readBufferFor would take the missing buffer for one that
    // is big enough.
    readBufferSize_ = 0;
    try {
        return std::make_unique<GczStream>(*this, extents);
    } catch (const std::system_error&) {
        // No thread to spare: the copy reads through the cache, on its own thread.
        return BlockReader::streamExtents(extents);
    }
}

bool GczReader::locate(std::uint64_t index, GczStoredBlock& stored) const {
    if (index >= blockCount_)
        return false;
    const std::uint64_t pointer = blockPointers_[index];
    const std::uint64_t start = pointer & ~storedUncompressed;
    // A block ends where the next begins, whatever that one's flag: entries 0 and 0x300 with the
    // top bit set give block 0 a size of 0x300.
    const std::uint64_t end =
        index + 1 < blockCount_ ? blockPointers_[index + 1] & ~storedUncompressed : compressedSize_;
    // Without this check the unsigned subtraction below would wrap to a huge size.
    if (end < start)
        return false;
    const std::uint64_t storedSize = end - start;
    stored.fileOffset = dataStart_ + start;
    stored.compressed = (pointer & storedUncompressed) == 0;
    if (!stored.compressed) {
        // Capped because loadBlock reads these bytes straight into a slot of blockSize_ bytes.
        stored.size = static_cast<std::size_t>(std::min<std::uint64_t>(storedSize, blockSize_));
        return true;
    }
    if (storedSize > largestStoredBlock(blockSize_))
        return false;
    stored.size = static_cast<std::size_t>(storedSize);
    return true;
}

bool GczReader::readStored(const GczStoredBlock& stored, std::uint8_t* out) const {
    return file_.readExactly(out, stored.size, stored.fileOffset);
}

// `out` must have room for blockSize_ bytes; a stream that needs more, or yields nothing, gives
// -1. A libdeflate decompressor serves one thread at a time, so the caller supplies it.
std::int64_t GczReader::inflate(libdeflate_decompressor* decompressor, const std::uint8_t* stored,
                                std::size_t size, std::uint8_t* out) const {
    std::size_t inflated = 0;
    if (libdeflate_zlib_decompress(decompressor, stored, size, out, blockSize_, &inflated) !=
            LIBDEFLATE_SUCCESS ||
        inflated == 0)
        return -1;
    return static_cast<std::int64_t>(inflated);
}

// Reads block `index`'s stored bytes and decompresses them into `slot`: a block stored as it
// is goes straight into the slot, a compressed one through the read buffer.
bool GczReader::loadBlock(std::uint32_t index, CacheSlot& slot) {
    GczStoredBlock stored;
    if (!locate(index, stored))
        return false;
    if (!stored.compressed) {
        if (!readStored(stored, slot.data.get()))
            return false;
        slot.length = static_cast<std::int32_t>(stored.size);
        return true;
    }
    std::uint8_t* storedBytes = readBufferFor(stored.size);
    if (storedBytes == nullptr || !readStored(stored, storedBytes))
        return false;
    const std::int64_t inflated =
        inflate(decompressor_.get(), storedBytes, stored.size, slot.data.get());
    if (inflated < 0)
        return false;
    slot.length = static_cast<std::int32_t>(inflated);
    return true;
}

// Growing discards the old contents. After a failed allocation the size is 0, so the next call
// tries again.
std::uint8_t* GczReader::readBufferFor(std::size_t size) {
    if (size > readBufferSize_) {
        readBuffer_.reset(new (std::nothrow) std::uint8_t[size]);
        readBufferSize_ = readBuffer_ ? size : 0;
    }
    return readBuffer_.get();
}

// The least recently used slot; never-used slots first, in slot order.
GczReader::CacheSlot& GczReader::chooseVictim() {
    CacheSlot* victim = &cacheSlots_[0];
    for (std::uint32_t i = 1; i < usableSlots_; ++i) {
        if (cacheSlots_[i].stamp < victim->stamp)
            victim = &cacheSlots_[i];
    }
    return *victim;
}

const GczReader::CacheSlot* GczReader::fetchBlock(std::uint64_t index) {
    // Only a valid index can hit: empty slots carry the same marker as block 0xFFFFFFFF.
    if (index < blockCount_) {
        for (std::uint32_t i = 0; i < usableSlots_; ++i) {
            CacheSlot& slot = cacheSlots_[i];
            if (slot.block == index) {
                slot.stamp = ++cacheClock_;
                return &slot;
            }
        }
    }
    CacheSlot& victim = chooseVictim();
    if (!victim.data) {
        victim.data.reset(new (std::nothrow) std::uint8_t[blockSize_]);
        if (!victim.data)
            return nullptr;
    }
    // The load may overwrite part of the old block, so the slot stops matching it first. After a
    // failure the old stamp stays, which makes this slot the next victim again.
    victim.block = CacheSlot::noBlock;
    victim.length = 0;
    if (index >= blockCount_ || !loadBlock(static_cast<std::uint32_t>(index), victim))
        return nullptr;
    victim.block = static_cast<std::uint32_t>(index);
    victim.stamp = ++cacheClock_;
    return &victim;
}

// Reads up to the block's end at most: with blocks of 0x4000, position 0x4100 gives block 1,
// offset 0x100 and no more than 0x3F00 bytes. Returns -1 when the block cannot be loaded and 0
// past its data.
std::int64_t GczReader::readInBlock(std::uint64_t position, std::size_t size, std::uint8_t* out) {
    const CacheSlot* slot = fetchBlock(position / blockSize_);
    if (slot == nullptr)
        return -1;
    const std::uint64_t inBlock = position % blockSize_;
    if (inBlock >= static_cast<std::uint64_t>(slot->length))
        return 0;
    const std::size_t count =
        std::min(size, static_cast<std::size_t>(slot->length - static_cast<std::int64_t>(inBlock)));
    std::memcpy(out, slot->data.get() + inBlock, count);
    return static_cast<std::int64_t>(count);
}
