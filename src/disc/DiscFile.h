#pragma once

// The image file under a disc reader: opened read-only and read at explicit offsets, so that
// there is no file position to keep in step and a read goes straight into the caller's memory.

#include "disc/Platform.h"

#include <cstddef>
#include <cstdint>

class DiscFile {
public:
    DiscFile() = default;
    DiscFile(const DiscFile&) = delete;
    DiscFile& operator=(const DiscFile&) = delete;
    DiscFile(DiscFile&& other) noexcept;
    DiscFile& operator=(DiscFile&& other) noexcept;
    ~DiscFile();

    // Opens `path` (UTF-8 on Windows) without waiting: a FIFO or a device never holds the
    // caller up here.
    bool open(const char* path);

    // Whether the open file is a regular file; a folder, FIFO, device or socket is not.
    bool isRegularFile() const;

    // Reads up to `length` bytes at `offset`, fewer only where the file ends. Safe to call from
    // several threads at once: nothing but the offset given says where to read. Returns the bytes
    // read, or -1 when an error came before any byte (an offset past what the system can
    // address is such an error).
    std::int64_t readAt(void* destination, std::size_t length, std::uint64_t offset) const;

    // True when exactly `length` bytes could be read at `offset`.
    bool readExactly(void* destination, std::size_t length, std::uint64_t offset) const;

    // The file's size in bytes, or -1 when the system cannot tell.
    std::int64_t size() const;

private:
    platform::FileHandle file_ = platform::noFile;
};
