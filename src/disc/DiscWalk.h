#pragma once

// Walks a disc's file table (FST), handing each entry to a visitor in table order, each
// directory before its contents.

#include "disc/DiscFileTable.h"
#include "disc/DiscReader.h"

#include <cstdint>

// One visited entry.
struct DiscWalkEntry {
    std::uint32_t index;  // the entry's position in the file table
    std::uint32_t depth;  // directories entered above it: 0 for an entry at the disc's root
    const char* path;     // '/'-separated, relative to the disc root, NUL-terminated
    std::uint32_t offset; // data offset on the disc; 0 for a directory
    std::uint32_t length; // data length in bytes; 0 for a directory
    bool isDirectory;
};

// Return non-zero to stop the walk.
using FileVisitor = int (*)(void* userData, const DiscWalkEntry& entry);

// Reads the file table of `reader` and walks it. No error when the walk ran to its end or the
// visitor stopped it; a damaged table, or a directory or file path of 1024 bytes or more,
// fails it.
DiscError discWalkFiles(DiscReader& reader, FileVisitor visitor, void* userData);

// Walks a table already read, the same way.
DiscError discWalkTable(const DiscFileTable& table, FileVisitor visitor, void* userData);
