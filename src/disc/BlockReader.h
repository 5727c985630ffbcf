#pragma once

// A container that stores the disc in blocks of one size (CISO, GCZ): a read is cut at the
// block boundaries and each piece asked of the container.

#include "disc/DiscFile.h"
#include "disc/DiscReader.h"

#include <cstdint>

class BlockReader : public DiscReader {
public:
    std::uint32_t blockSize() const { return blockSize_; }

protected:
    explicit BlockReader(DiscFile file) : file_(std::move(file)) {}

    int readClamped(std::uint64_t offset, std::size_t size, std::uint8_t* out) final;

    // Copies up to `size` bytes that lie in one block, from disc position `position`. Returns
    // the bytes delivered (fewer where the stored disc ends), or -1 on an error.
    virtual std::int64_t readInBlock(std::uint64_t position, std::size_t size,
                                     std::uint8_t* out) = 0;

    DiscFile file_;
    std::uint32_t blockSize_ = 0;
};
