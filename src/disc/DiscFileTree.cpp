#include "disc/DiscFileTree.h"

#include "disc/DiscWalk.h"

#include <array>
#include <cstring>

namespace {

// The walk enters at most this many directories, and forms no path of 1024 bytes or more.
constexpr std::size_t deepestNesting = 15;
constexpr std::size_t longestName = 1023;

} // namespace

// While the walk runs: the tree being filled, and the position of each open directory by
// depth, which is the parent of everything visited one level below it.
struct DiscFileTree::Loading {
    DiscFileTree& tree;
    std::array<std::uint32_t, deepestNesting> openAt{};
};

int DiscFileTree::addVisited(void* loading, const DiscWalkEntry& visit) {
    auto& state = *static_cast<Loading*>(loading);
    std::vector<Entry>& entries = state.tree.entries_;
    const std::uint32_t parent = visit.depth == 0 ? atRoot : state.openAt[visit.depth - 1];
    if (visit.isDirectory)
        state.openAt[visit.depth] = static_cast<std::uint32_t>(entries.size());
    entries.push_back(Entry{visit.index, parent});
    return 0;
}

DiscError DiscFileTree::load(DiscReader& reader) {
    entries_.clear();
    if (DiscError error = table_.read(reader))
        return error;
    // Every entry but the root may be visited; reserving once keeps the peak at one array.
    entries_.reserve(table_.count() - 1);
    Loading loading{*this};
    if (DiscError error = discWalkTable(table_, addVisited, &loading)) {
        entries_.clear();
        return error;
    }
    return {};
}

bool DiscFileTree::isDirectory(std::size_t position) const {
    return table_.isDirectory(entries_[position].index);
}

std::uint32_t DiscFileTree::fileOffset(std::size_t position) const {
    return table_.fileOffset(entries_[position].index);
}

std::uint32_t DiscFileTree::fileLength(std::size_t position) const {
    return table_.fileLength(entries_[position].index);
}

std::string_view DiscFileTree::name(std::size_t position) const {
    const char* name = table_.name(entries_[position].index);
    return {name, strnlen(name, longestName)};
}

std::string DiscFileTree::path(std::size_t position) const {
    // The entry and the directories above it, innermost first.
    std::array<std::uint32_t, deepestNesting + 1> chain{};
    std::size_t links = 0;
    for (auto at = static_cast<std::uint32_t>(position); at != atRoot; at = entries_[at].parent)
        chain[links++] = at;
    std::string path;
    while (links > 0) {
        // The walk's rule: a separator only after a path that is not empty.
        if (!path.empty())
            path += '/';
        path += name(chain[--links]);
    }
    return path;
}
