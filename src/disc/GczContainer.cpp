// GCZ: a table of block pointers, then each block as a zlib stream or stored as it is. The
// last 16 blocks used stay decompressed, so sequential reads and the repeated header and
// file-table reads inflate each block once.

#include "disc/ByteOrder.h"
#include "disc/DiscContainer.h"

#include <algorithm>
#include <cstring>
#include <libdeflate.h>
#include <new>

namespace {

constexpr std::uint32_t smallestBlockSize = 1024;
constexpr std::uint32_t largestBlockSize = 0x1000000;
constexpr std::uint32_t largestBlockCount = 0x4000000;
constexpr std::uint64_t pointerTableOffset = 0x20;
constexpr std::uint64_t storedUncompressed = std::uint64_t{1} << 63;

constexpr const char* badHeaderMessage =
    "That .gcz file's header does not make sense (block size or block count out of\n"
    "range). It is probably damaged; re-create it, or use a plain .iso.";
constexpr const char* tableMemoryMessage = "Out of memory reading the .gcz block table.";
constexpr const char* shortTableMessage =
    "That .gcz file ends inside its block table, it is truncated.";
constexpr const char* cacheMemoryMessage = "Out of memory sizing the .gcz block cache.";

// A zlib-compressed block may be a little larger than the block itself.
std::size_t largestStoredBlock(std::uint32_t blockSize) {
    return std::size_t{blockSize} + blockSize / 8 + 256;
}

GczCacheSlot* findCachedBlock(DiscReader& reader, std::uint64_t index) {
    for (GczCacheSlot& slot : reader.cacheSlots) {
        if (slot.block == index)
            return &slot;
    }
    return nullptr;
}

// The least recently used slot; never-used slots first, in slot order.
GczCacheSlot& chooseVictim(DiscReader& reader) {
    GczCacheSlot* victim = &reader.cacheSlots[0];
    for (GczCacheSlot& slot : reader.cacheSlots) {
        if (slot.stamp < victim->stamp)
            victim = &slot;
    }
    return *victim;
}

// Reads block `index`'s stored bytes and decompresses them into `slot`.
bool loadBlock(DiscReader& reader, std::uint32_t index, GczCacheSlot& slot) {
    const std::uint64_t pointer = reader.gczBlockPointers[index];
    const std::uint64_t start = pointer & ~storedUncompressed;
    const std::uint64_t end = index + 1 < reader.gczBlockCount
                                  ? reader.gczBlockPointers[index + 1] & ~storedUncompressed
                                  : reader.gczCompressedSize;
    if (end < start)
        return false;
    const std::uint64_t storedSize = end - start;
    const std::uint64_t fileOffset = reader.gczDataStart + start;

    if ((pointer & storedUncompressed) != 0) {
        const std::size_t wanted =
            static_cast<std::size_t>(std::min<std::uint64_t>(storedSize, reader.blockSize));
        if (!reader.file.readExactly(slot.data.get(), wanted, fileOffset))
            return false;
        slot.length = static_cast<std::int32_t>(wanted);
        return true;
    }

    if (storedSize > largestStoredBlock(reader.blockSize))
        return false;
    const auto size = static_cast<std::size_t>(storedSize);
    if (!reader.file.readExactly(reader.gczReadBuffer.get(), size, fileOffset))
        return false;
    // Straight into the slot: a stream that inflates to nothing or to more than a block fails.
    std::size_t inflated = 0;
    if (libdeflate_zlib_decompress(reader.gczDecompressor.get(), reader.gczReadBuffer.get(), size,
                                   slot.data.get(), reader.blockSize,
                                   &inflated) != LIBDEFLATE_SUCCESS ||
        inflated == 0)
        return false;
    slot.length = static_cast<std::int32_t>(inflated);
    return true;
}

const GczCacheSlot* fetchGczBlock(DiscReader& reader, std::uint64_t index) {
    // Only a valid index can hit: empty slots carry the same marker as block 0xFFFFFFFF.
    if (index < reader.gczBlockCount) {
        if (GczCacheSlot* slot = findCachedBlock(reader, index)) {
            slot->stamp = ++reader.cacheClock;
            return slot;
        }
    }
    GczCacheSlot& victim = chooseVictim(reader);
    if (!victim.data) {
        victim.data.reset(new (std::nothrow) std::uint8_t[reader.blockSize]);
        if (!victim.data)
            return nullptr;
    }
    victim.block = GczCacheSlot::noBlock;
    victim.length = 0;
    if (index >= reader.gczBlockCount ||
        !loadBlock(reader, static_cast<std::uint32_t>(index), victim))
        return nullptr;
    victim.block = static_cast<std::uint32_t>(index);
    victim.stamp = ++reader.cacheClock;
    return &victim;
}

} // namespace

void DecompressorDeleter::operator()(libdeflate_decompressor* decompressor) const {
    libdeflate_free_decompressor(decompressor);
}

const char* openGcz(DiscReader& reader, const std::uint8_t* header) {
    reader.kind = Gcz;
    reader.formatName = "GCZ";
    reader.gczCompressedSize = readLittleEndian(header + 0x08, 8);
    reader.blockSize = static_cast<std::uint32_t>(readLittleEndian(header + 0x18, 4));
    reader.gczBlockCount = static_cast<std::uint32_t>(readLittleEndian(header + 0x1C, 4));
    if (reader.blockSize < smallestBlockSize || reader.blockSize > largestBlockSize ||
        reader.gczBlockCount == 0 || reader.gczBlockCount > largestBlockCount)
        return badHeaderMessage;

    // A file too short for the table it announces is refused before the table is allocated:
    // a few hostile header bytes must not cost half a gigabyte.
    const std::uint64_t tableBytes = std::uint64_t{reader.gczBlockCount} * 8;
    const std::int64_t fileSize = reader.file.size();
    if (fileSize >= 0 && static_cast<std::uint64_t>(fileSize) < pointerTableOffset + tableBytes)
        return shortTableMessage;

    reader.gczBlockPointers.reset(new (std::nothrow) std::uint64_t[reader.gczBlockCount]);
    reader.gczReadBuffer.reset(new (std::nothrow)
                                   std::uint8_t[largestStoredBlock(reader.blockSize)]);
    if (!reader.gczBlockPointers || !reader.gczReadBuffer)
        return tableMemoryMessage;

    auto* tableBytesInPlace = reinterpret_cast<std::uint8_t*>(reader.gczBlockPointers.get());
    if (!reader.file.readExactly(tableBytesInPlace, tableBytes, pointerTableOffset))
        return shortTableMessage;
    for (std::uint32_t i = 0; i < reader.gczBlockCount; ++i)
        reader.gczBlockPointers[i] = readLittleEndian(tableBytesInPlace + 8 * std::size_t{i}, 8);
    reader.gczDataStart = 32 + 12 * std::uint64_t{reader.gczBlockCount};

    reader.gczDecompressor.reset(libdeflate_alloc_decompressor());
    if (!reader.gczDecompressor)
        return cacheMemoryMessage;
    return nullptr;
}

std::int64_t readGczBlock(DiscReader& reader, std::uint8_t* destination, std::size_t length,
                          std::uint64_t position) {
    const GczCacheSlot* slot = fetchGczBlock(reader, position / reader.blockSize);
    if (slot == nullptr)
        return -1;
    const std::uint64_t inBlock = position % reader.blockSize;
    if (inBlock >= static_cast<std::uint64_t>(slot->length))
        return 0;
    const std::size_t count = std::min(
        length, static_cast<std::size_t>(slot->length - static_cast<std::int64_t>(inBlock)));
    std::memcpy(destination, slot->data.get() + inBlock, count);
    return static_cast<std::int64_t>(count);
}
