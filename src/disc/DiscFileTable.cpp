#include "disc/DiscFileTable.h"

#include "disc/ByteOrder.h"

#include <cstdio>
#include <cstring>
#include <new>

namespace {

constexpr std::size_t discHeaderSize = 1088;
constexpr std::size_t entrySize = 12;
constexpr std::uint32_t largestTable = 0x1000000;

constexpr const char* shortHeaderMessage = "That image is too short to hold a disc header.";
constexpr const char* badTableSizeMessage =
    "That image's file table is not a sane size, so it is damaged or is not a\n"
    "GameCube disc.";
constexpr const char* tableMemoryMessage = "Out of memory reading that image's file table.";
constexpr const char* truncatedTableMessage =
    "That image ends inside its file table: it is truncated. A part-downloaded\n"
    "image looks exactly like this.";
constexpr const char* badCountMessage =
    "That image's file table claims more entries than it contains. It is damaged.";

bool fail(char* message, std::size_t capacity, const char* text) {
    if (message != nullptr && capacity > 0)
        std::snprintf(message, capacity, "%s", text);
    return false;
}

} // namespace

bool DiscFileTable::read(DiscReader* reader, char* message, std::size_t capacity) {
    *this = DiscFileTable();
    std::uint8_t header[discHeaderSize];
    if (discRead(reader, header, sizeof header, 0) != static_cast<int>(sizeof header))
        return fail(message, capacity, shortHeaderMessage);
    const std::uint32_t tableOffset = readBigEndian32(header + 0x424);
    const std::uint32_t tableSize = readBigEndian32(header + 0x428);
    if (tableSize < entrySize || tableSize > largestTable)
        return fail(message, capacity, badTableSizeMessage);

    std::unique_ptr<std::uint8_t[]> bytes(new (std::nothrow) std::uint8_t[tableSize]);
    if (!bytes)
        return fail(message, capacity, tableMemoryMessage);
    if (discRead(reader, bytes.get(), tableSize, tableOffset) != static_cast<int>(tableSize))
        return fail(message, capacity, truncatedTableMessage);

    const std::uint32_t count = readBigEndian32(bytes.get() + 8);
    if (count == 0 || count > tableSize / entrySize ||
        std::uint64_t{count} * entrySize >= tableSize)
        return fail(message, capacity, badCountMessage);

    // Found once here, so that no entry has to scan an unterminated name table to the end:
    // with many entries pointing into one, that scan would cost the table's size each time.
    std::size_t terminatedEnd = tableSize;
    while (terminatedEnd > std::size_t{count} * entrySize && bytes[terminatedEnd - 1] != 0)
        --terminatedEnd;

    bytes_ = std::move(bytes);
    size_ = tableSize;
    count_ = count;
    terminatedEnd_ = terminatedEnd;
    return true;
}

const std::uint8_t* DiscFileTable::entry(std::uint32_t index) const {
    return bytes_.get() + std::size_t{index} * entrySize;
}

bool DiscFileTable::isDirectory(std::uint32_t index) const {
    return (entry(index)[0] & 1) != 0;
}

std::uint32_t DiscFileTable::fileOffset(std::uint32_t index) const {
    return readBigEndian32(entry(index) + 4);
}

std::uint32_t DiscFileTable::fileLength(std::uint32_t index) const {
    return readBigEndian32(entry(index) + 8);
}

const char* DiscFileTable::name(std::uint32_t index) const {
    const std::uint8_t* at = entry(index);
    const std::size_t nameAt = std::size_t{count_} * entrySize +
                               (std::size_t{at[1]} << 16 | std::size_t{at[2]} << 8 | at[3]);
    if (nameAt >= terminatedEnd_)
        return nullptr;
    return reinterpret_cast<const char*>(bytes_.get() + nameAt);
}
