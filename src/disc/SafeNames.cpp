#include "disc/SafeNames.h"

#include <cstdint>
#include <vector>

namespace {

char foldCase(char byte) {
    return byte >= 'A' && byte <= 'Z' ? static_cast<char>(byte - 'A' + 'a') : byte;
}

bool equalIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (foldCase(a[i]) != foldCase(b[i]))
            return false;
    }
    return true;
}

// Windows opens the device, not a file, for these names, whatever follows the first dot.
bool isDeviceName(std::string_view name) {
    std::string_view stem = name.substr(0, name.find('.'));
    while (!stem.empty() && stem.back() == ' ')
        stem.remove_suffix(1);
    for (const std::string_view device : {"con", "prn", "aux", "nul"}) {
        if (equalIgnoringCase(stem, device))
            return true;
    }
    if (stem.size() != 4 || stem[3] < '1' || stem[3] > '9')
        return false;
    const std::string_view port = stem.substr(0, 3);
    return equalIgnoringCase(port, "com") || equalIgnoringCase(port, "lpt");
}

// The entries seen so far, by directory and case-folded name: an open-addressing table of
// tree positions, sized once so that a table of a million entries costs 4 bytes a slot.
class FolderNames {
public:
    explicit FolderNames(const DiscFileTree& tree) : tree_(tree) {
        std::size_t slots = 16;
        while (slots < 2 * tree.size())
            slots *= 2;
        slots_.assign(slots, empty);
        mask_ = slots - 1;
    }

    // False when an earlier entry of the same directory has this entry's name in some case.
    bool add(std::uint32_t position) {
        for (std::size_t slot = hash(position) & mask_;; slot = (slot + 1) & mask_) {
            const std::uint32_t held = slots_[slot];
            if (held == empty) {
                slots_[slot] = position;
                return true;
            }
            if (tree_.parent(held) == tree_.parent(position) &&
                equalIgnoringCase(tree_.name(held), tree_.name(position)))
                return false;
        }
    }

private:
    static constexpr std::uint32_t empty = 0xFFFFFFFF;

    // FNV-1a over the parent and the case-folded name.
    std::size_t hash(std::uint32_t position) const {
        std::uint64_t value = 0xcbf29ce484222325u;
        auto mix = [&value](std::uint8_t byte) {
            value ^= byte;
            value *= 0x100000001b3u;
        };
        const std::uint32_t parent = tree_.parent(position);
        for (int shift = 0; shift < 32; shift += 8)
            mix(static_cast<std::uint8_t>(parent >> shift));
        for (const char byte : tree_.name(position))
            mix(static_cast<std::uint8_t>(foldCase(byte)));
        return static_cast<std::size_t>(value ^ value >> 32);
    }

    const DiscFileTree& tree_;
    std::vector<std::uint32_t> slots_;
    std::size_t mask_ = 0;
};

} // namespace

bool isSafeDiscName(std::string_view name) {
    if (name.empty())
        return false;
    for (const char byte : name) {
        const auto code = static_cast<unsigned char>(byte);
        if (code < 0x20 || code > 0x7E || byte == '/' || byte == '\\' || byte == ':')
            return false;
    }
    // Windows drops a trailing dot or space, so such a name would land on another file; this
    // also refuses "." and "..".
    if (name.back() == '.' || name.back() == ' ')
        return false;
    return !isDeviceName(name);
}

std::size_t firstUnwritableEntry(const DiscFileTree& tree) {
    FolderNames seen(tree);
    for (std::size_t position = 0; position < tree.size(); ++position) {
        if (!isSafeDiscName(tree.name(position)) || !seen.add(static_cast<std::uint32_t>(position)))
            return position;
    }
    return tree.size();
}
