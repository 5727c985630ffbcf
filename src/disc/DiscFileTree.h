#pragma once

// The entries of a disc's file table that the walk visits, kept compact for extraction: each
// is its table index and the position of its enclosing directory, 8 bytes, while names,
// offsets and lengths stay in the table. A full path is formed only when asked for, so a
// crafted table of a million near-1 KiB paths costs a few MiB beside the table, not a GiB.

#include "disc/DiscFileTable.h"
#include "disc/DiscReader.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct DiscWalkEntry;

class DiscFileTree {
public:
    // The parent of an entry at the disc's root.
    static constexpr std::uint32_t atRoot = 0xFFFFFFFF;

    // Reads and walks the file table of `reader`. On failure the tree is empty.
    DiscError load(DiscReader& reader);

    // Visited entries in table order; positions below are 0 .. size() - 1.
    std::size_t size() const { return entries_.size(); }

    bool isDirectory(std::size_t position) const;
    std::uint32_t fileOffset(std::size_t position) const;
    std::uint32_t fileLength(std::size_t position) const;
    std::string_view name(std::size_t position) const;
    // The position of the enclosing directory, or atRoot.
    std::uint32_t parent(std::size_t position) const { return entries_[position].parent; }
    // '/'-separated, relative to the disc root: the walk's path for the entry.
    std::string path(std::size_t position) const;

private:
    struct Entry {
        std::uint32_t index;  // in the table
        std::uint32_t parent; // position in entries_, or atRoot
    };
    struct Loading;
    static int addVisited(void* loading, const DiscWalkEntry& visit);

    DiscFileTable table_;
    std::vector<Entry> entries_;
};
