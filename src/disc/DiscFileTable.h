#pragma once

// A disc's file table (FST), read whole through the container reader and checked to hold the
// entries its root claims. Entries are decoded where they lie, so the table stays the only
// copy of the names, however many entries share or repeat them.

#include "disc/DiscReader.h"

#include <cstddef>
#include <cstdint>
#include <memory>

class DiscFileTable {
public:
    // Reads the table the disc header names. On failure the table is empty.
    DiscError read(DiscReader& reader);

    // Entries, the root included; 0 before a successful read.
    std::uint32_t count() const { return count_; }

    // For `index` in 1 .. count() - 1:
    bool isDirectory(std::uint32_t index) const;
    std::uint32_t fileOffset(std::uint32_t index) const;
    std::uint32_t fileLength(std::uint32_t index) const;
    // A directory's end: the first entry after its contents.
    std::uint32_t directoryEnd(std::uint32_t index) const { return fileLength(index); }
    // The entry's name, NUL-terminated inside the table; null when the name offset lies past
    // the table or no NUL follows it. Answered without scanning the name.
    const char* name(std::uint32_t index) const;

private:
    const std::uint8_t* entry(std::uint32_t index) const;

    std::unique_ptr<std::uint8_t[]> bytes_;
    std::uint32_t size_ = 0;
    std::uint32_t count_ = 0;
    // One past the table's last NUL byte: a name that starts there or later is unterminated.
    std::size_t terminatedEnd_ = 0;
};
