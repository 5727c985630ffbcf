#pragma once

// A file in memory that the disc reader can open by path, so that each fuzz input becomes an
// image file without touching the disk.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <sys/mman.h>
#include <unistd.h>
#include <utility>

class MemoryFile {
public:
    MemoryFile() : descriptor_(memfd_create("fuzz-image", MFD_CLOEXEC)) {
        if (descriptor_ < 0)
            std::abort();
        std::snprintf(path_, sizeof path_, "/proc/self/fd/%d", descriptor_);
    }

    // Replaces the contents with the given parts, one after the other.
    void write(std::initializer_list<std::pair<const std::uint8_t*, std::size_t>> parts) {
        if (ftruncate(descriptor_, 0) != 0)
            std::abort();
        off_t at = 0;
        for (const auto& [bytes, size] : parts) {
            if (size > 0 && pwrite(descriptor_, bytes, size, at) != static_cast<ssize_t>(size))
                std::abort();
            at += static_cast<off_t>(size);
        }
    }

    const char* path() const { return path_; }

private:
    int descriptor_;
    char path_[64] = {};
};
