#pragma once

// The reads of a copy that goes through stretches of the disc in a known order: the reader can
// work ahead of them (a GCZ inflates the blocks to come on every core) and hand them over in
// that order.

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>

// How much of a read of `size` bytes (at least 1) at `offset` a reader answers: the count must
// fit the int it returns, and the disc positions must not wrap around.
inline std::size_t answerableSize(std::uint64_t offset, std::size_t size) {
    size = std::min<std::size_t>(size, INT_MAX);
    return static_cast<std::size_t>(std::min<std::uint64_t>(size - 1, UINT64_MAX - offset)) + 1;
}

// A stretch of the disc.
struct DiscExtent {
    std::uint64_t offset = 0;
    std::uint64_t length = 0;
};

// The stretches a copy reads, in the order it reads them. Asked from other threads while a
// stream works on it, so it must not change meanwhile.
class DiscExtentList {
public:
    virtual ~DiscExtentList() = default;
    virtual std::size_t extentCount() const = 0;
    virtual DiscExtent extent(std::size_t index) const = 0;
};

class DiscStream {
public:
    DiscStream() = default;
    DiscStream(const DiscStream&) = delete;
    DiscStream& operator=(const DiscStream&) = delete;
    virtual ~DiscStream() = default;

    // As DiscReader::read. Reads that follow the extents in order go at the stream's pace;
    // any other read is answered too, only without the work done ahead.
    virtual int read(std::uint64_t offset, std::size_t size, void* out) = 0;
};
