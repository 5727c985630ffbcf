// A valid plain disc header with any bytes as its file table: the walk must fail cleanly or
// hand the visitor NUL-terminated paths shorter than its 1024-byte buffer; the compact tree
// must fail the same way or form exactly the walk's paths; and the check for names that
// cannot be written must come to an end on it.

#include "MemoryFile.h"
#include "disc/DiscFileTree.h"
#include "disc/DiscReader.h"
#include "disc/DiscWalk.h"
#include "disc/SafeNames.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr std::size_t headerSize = 0x440;

void putBigEndian(std::uint8_t* at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        at[i] = static_cast<std::uint8_t>(value >> (24 - 8 * i));
}

int checkVisit(void* userData, const DiscWalkEntry& entry) {
    if (strnlen(entry.path, 1024) >= 1024 || (entry.isDirectory && entry.length != 0) ||
        entry.depth > 15)
        std::abort();
    static_cast<std::vector<std::string>*>(userData)->emplace_back(entry.path);
    return 0;
}

} // namespace

// The first input byte moves the header's table size away from the table's true size (by
// -128 .. 127 bytes); the rest is the table, right after the header.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const std::uint8_t* table = data + 1;
    const std::size_t tableSize = size - 1;
    const long long claimed = static_cast<long long>(tableSize) + static_cast<std::int8_t>(data[0]);

    std::uint8_t header[headerSize] = {};
    std::memcpy(header, "Z7WE01", 6);
    putBigEndian(header + 0x1C, 0xC2339F3D);
    putBigEndian(header + 0x424, headerSize);
    putBigEndian(header + 0x428, static_cast<std::uint32_t>(claimed < 0 ? 0 : claimed));

    static MemoryFile file;
    file.write({{header, sizeof header}, {table, tableSize}});
    const DiscOpening opening = discOpen(file.path());
    if (!opening.reader)
        std::abort();
    std::vector<std::string> paths;
    const DiscError walked = discWalkFiles(*opening.reader, checkVisit, &paths);

    DiscFileTree tree;
    const DiscError loaded = tree.load(*opening.reader);
    if (loaded.kind != walked.kind || (!walked && tree.size() != paths.size()))
        std::abort();
    for (std::size_t position = 0; position < tree.size(); ++position) {
        if (tree.path(position) != paths[position])
            std::abort();
    }
    if (firstUnwritableEntry(tree) > tree.size())
        std::abort();
    return 0;
}
