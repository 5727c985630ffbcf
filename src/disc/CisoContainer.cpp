// CISO: a block map after the magic and block size, then only the blocks the map marks as
// stored, in map order. Blocks left out read as zeros.

#include "disc/ByteOrder.h"
#include "disc/DiscContainer.h"

#include <cstring>
#include <new>

namespace {

constexpr std::uint32_t smallestBlockSize = 2048;
constexpr std::uint32_t largestBlockSize = 0x4000000;
constexpr std::uint64_t mapOffset = 8;
// Equals mapOffset plus the 32760 map bytes, so the stored blocks begin right after the map.
constexpr std::uint64_t firstBlockOffset = 0x8000;

constexpr const char* badBlockSizeMessage =
    "That .ciso file's block size is not a sane one, so this is not a GameCube CISO.\n\n"
    "The PSP uses a different format with the same four-letter magic. Convert the image\n"
    "to a plain .iso.";
constexpr const char* shortMapMessage = "That .ciso file ends inside its header.";
constexpr const char* mapMemoryMessage = "Out of memory reading the .ciso map.";
constexpr const char* badMapMessage =
    "That .ciso file's block map is not one byte per block, so it is not a GameCube\n"
    "CISO, the PSP's format uses the same magic. Convert the image to a plain .iso.";
constexpr const char* firstBlockMissingMessage =
    "That .ciso file does not store its first block, which holds the disc header.\n"
    "It is not a disc image this can read.";

} // namespace

// Fills the reader from the header and the map; `header` must hold at least 8 bytes. Fields set
// before a refusal keep their values, so the reader is ready only after a null return.
const char* openCiso(DiscReader& reader, const std::uint8_t* header) {
    reader.kind = Ciso;
    reader.formatName = "CISO";
    reader.blockSize = readLittleEndian32(header + 4);
    // The lower bound also keeps zero out of the divisions in readCisoBlock().
    if (reader.blockSize < smallestBlockSize || reader.blockSize > largestBlockSize)
        return badBlockSizeMessage;

    std::uint8_t mapBytes[DiscReader::cisoMapCount];
    if (!reader.file.readExactly(mapBytes, sizeof mapBytes, mapOffset))
        return shortMapMessage;

    // The non-throwing new gives null on failure, which becomes a message instead of an exception.
    reader.cisoMap.reset(new (std::nothrow) std::int32_t[DiscReader::cisoMapCount]);
    if (!reader.cisoMap)
        return mapMemoryMessage;
    std::int32_t ordinal = 0;
    for (std::uint32_t block = 0; block < DiscReader::cisoMapCount; ++block) {
        if (mapBytes[block] > 1)
            return badMapMessage;
        // Map bytes 1, 0, 1 become 0, -1, 1: the ordinal advances only for stored blocks.
        reader.cisoMap[block] = mapBytes[block] == 1 ? ordinal++ : -1;
    }
    if (reader.cisoMap[0] < 0)
        return firstBlockMissingMessage;
    return nullptr;
}

std::int64_t readCisoBlock(DiscReader& reader, std::uint8_t* destination, std::size_t length,
                           std::uint64_t position) {
    const std::uint64_t block = position / reader.blockSize;
    // A position past the last mapped block delivers nothing, and that is not an error.
    if (block >= DiscReader::cisoMapCount)
        return 0;
    const std::int32_t ordinal = reader.cisoMap[block];
    if (ordinal < 0) {
        std::memset(destination, 0, length);
        return static_cast<std::int64_t>(length);
    }
    // With 2048-byte blocks, position 5000 lies 904 bytes into block 2; if that block's ordinal is
    // 1, the read starts at 32768 + 2048 + 904 = 35720. The ordinal is widened first because the
    // product can exceed 32 bits.
    const std::uint64_t stored = firstBlockOffset +
                                 static_cast<std::uint64_t>(ordinal) * reader.blockSize +
                                 position % reader.blockSize;
    return reader.file.readAt(destination, length, stored);
}
