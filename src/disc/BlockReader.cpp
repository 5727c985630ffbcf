/*
 * Fills a read piece by piece, asking the derived container for each one, until the request is
 * complete or a piece comes back short.
 */
#include "disc/BlockReader.h"

#include <algorithm>

int BlockReader::readClamped(std::uint64_t offset, std::size_t size, std::uint8_t* out) {
    std::size_t delivered = 0;
    while (delivered < size) {
        const std::uint64_t position = offset + delivered;
        // With 2048-byte blocks, 100 bytes at offset 2000 become pieces of 48 and 52.
        const auto wanted = static_cast<std::size_t>(
            std::min<std::uint64_t>(size - delivered, blockSize_ - position % blockSize_));
        const std::int64_t got = readInBlock(position, wanted, out + delivered);
        // An error after some bytes were delivered is reported as a short read.
        if (got < 0)
            return delivered > 0 ? static_cast<int>(delivered) : -1;
        delivered += static_cast<std::size_t>(got);
        if (static_cast<std::size_t>(got) < wanted)
            break;
    }
    return static_cast<int>(delivered);
}
