#pragma once

// Reads GameCube disc images: plain (ISO/GCM, NKit or not), CISO and GCZ containers, each
// behind the same interface, and refuses RVZ, WIA and Wii images with the reason. Plain C++
// without the toolkit, so that it can be fuzzed and built for any system.

#include "disc/DiscError.h"

#include <cstddef>
#include <cstdint>
#include <memory>

class DiscStream;
class DiscExtentList;

// One open image. A reader is used by one thread at a time.
class DiscReader {
public:
    DiscReader() = default;
    DiscReader(const DiscReader&) = delete;
    DiscReader& operator=(const DiscReader&) = delete;
    virtual ~DiscReader() = default;

    // "raw", "CISO" or "GCZ".
    virtual const char* formatName() const = 0;

    // Copies `size` bytes of the disc at `offset` into `out`. Returns the bytes delivered (short
    // where the stored disc ends, and never more than INT_MAX, so that the count fits), or -1
    // when an error came before any byte or `out` is null.
    int read(std::uint64_t offset, std::size_t size, void* out);

    // Reads for copying `extents`, each from its start to its end in their order. The reader
    // may work ahead on other threads meanwhile; it must outlive the stream, and is not read
    // otherwise while the stream lives.
    virtual std::unique_ptr<DiscStream> streamExtents(const DiscExtentList& extents);

protected:
    // `read` with `size` at least 1 and at most INT_MAX, and `offset` + `size` not past 2^64.
    virtual int readClamped(std::uint64_t offset, std::size_t size, std::uint8_t* out) = 0;
};

// The reader, or why the image was refused; exactly one of the two is set.
struct DiscOpening {
    std::unique_ptr<DiscReader> reader;
    DiscError error;
};

// Opens `path` (bytes in the platform's file-name encoding; on Windows, where the system's
// names are UTF-16, the reader takes them as UTF-8) and decides its container. A refusal leaves
// nothing open. An NKit-processed image writes a note to standard error.
DiscOpening discOpen(const char* path);
