/*
 * Serves disc reads from a file that omits some blocks: load() turns the byte map into ordinals,
 * and readInBlock() uses them to find a block's stored bytes or to supply zeros. load() must have
 * returned None before the first read, since reads divide by the block size and index the map it
 * sets up.
 */
#include "disc/CisoReader.h"

#include "disc/ByteOrder.h"

#include <cstring>
#include <new>

namespace {

constexpr std::uint32_t smallestBlockSize = 2048;
constexpr std::uint32_t largestBlockSize = 0x4000000;
constexpr std::uint64_t mapOffset = 8;
constexpr std::uint64_t firstBlockOffset = 0x8000;

} // namespace

DiscErrorKind CisoReader::load(const std::uint8_t* header) {
    blockSize_ = readLittleEndian32(header + 4);
    if (blockSize_ < smallestBlockSize || blockSize_ > largestBlockSize)
        return DiscErrorKind::CisoBadBlockSize;

    std::uint8_t mapBytes[mapCount];
    if (!file_.readExactly(mapBytes, sizeof mapBytes, mapOffset))
        return DiscErrorKind::CisoShortMap;

    map_.reset(new (std::nothrow) std::int32_t[mapCount]);
    if (!map_)
        return DiscErrorKind::CisoMapMemory;
    std::int32_t ordinal = 0;
    for (std::uint32_t block = 0; block < mapCount; ++block) {
        // A byte other than 0 or 1 refuses the whole file.
        if (mapBytes[block] > 1)
            return DiscErrorKind::CisoBadMap;
        // Map bytes 1, 1, 0, 1 give 0, 1, -1, 2.
        map_[block] = mapBytes[block] == 1 ? ordinal++ : -1;
    }
    if (map_[0] < 0)
        return DiscErrorKind::CisoFirstBlockMissing;
    return DiscErrorKind::None;
}

std::int64_t CisoReader::readInBlock(std::uint64_t position, std::size_t size, std::uint8_t* out) {
    const std::uint64_t block = position / blockSize_;
    if (block >= mapCount)
        return 0;
    const std::int32_t ordinal = map_[block];
    if (ordinal < 0) {
        std::memset(out, 0, size);
        return static_cast<std::int64_t>(size);
    }
    // With 2048-byte blocks, ordinal 3 starts at 32768 + 6144 = 38912.
    const std::uint64_t stored =
        firstBlockOffset + static_cast<std::uint64_t>(ordinal) * blockSize_ + position % blockSize_;
    return file_.readAt(out, size, stored);
}
