/*
 * Loads a disc's file table into one block of memory and decodes its 12-byte big-endian entries in
 * place. read() checks the table size and the entry count before it sets the members, and the
 * accessors rely on that: they do not check the index they are given. Names lie directly behind
 * the last entry.
 */
#include "disc/DiscFileTable.h"

#include "disc/ByteOrder.h"

#include <cstring>
#include <new>

namespace {

constexpr std::size_t discHeaderSize = 1088;
constexpr std::size_t entrySize = 12;
constexpr std::uint32_t largestTable = 0x1000000;

DiscError fail(DiscErrorKind kind) {
    return DiscError{kind, {}, {}};
}

} // namespace

DiscError DiscFileTable::read(DiscReader& reader) {
    *this = DiscFileTable();
    std::uint8_t header[discHeaderSize];
    if (reader.read(0, sizeof header, header) != static_cast<int>(sizeof header))
        return fail(DiscErrorKind::ShortDiscHeader);
    const std::uint32_t tableOffset = readBigEndian32(header + 0x424);
    const std::uint32_t tableSize = readBigEndian32(header + 0x428);
    // The root entry must fit, as its count is read next; the upper bound also keeps the size
    // within the int that the reader returns.
    if (tableSize < entrySize || tableSize > largestTable)
        return fail(DiscErrorKind::BadTableSize);

    std::unique_ptr<std::uint8_t[]> bytes(new (std::nothrow) std::uint8_t[tableSize]);
    if (!bytes)
        return fail(DiscErrorKind::TableMemory);
    if (reader.read(tableOffset, tableSize, bytes.get()) != static_cast<int>(tableSize))
        return fail(DiscErrorKind::TruncatedTable);

    const std::uint32_t count = readBigEndian32(bytes.get() + 8);
    // At least one byte must remain for names: 10 entries take 120 bytes, so a table of 120 bytes
    // is refused and one of 121 passes.
    if (count == 0 || count > tableSize / entrySize ||
        std::uint64_t{count} * entrySize >= tableSize)
        return fail(DiscErrorKind::BadEntryCount);

    // Found once here, so that no entry has to scan an unterminated name table to the end:
    // with many entries pointing into one, that scan would cost the table's size each time.
    std::size_t terminatedEnd = tableSize;
    // With no NUL at all this stops where the names begin, and name() then answers null for any
    // entry.
    while (terminatedEnd > std::size_t{count} * entrySize && bytes[terminatedEnd - 1] != 0)
        --terminatedEnd;

    bytes_ = std::move(bytes);
    size_ = tableSize;
    count_ = count;
    terminatedEnd_ = terminatedEnd;
    return {};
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
    // The name offset has 24 bits and counts from the end of the entries: bytes 00 01 02 mean 258
    // bytes past it.
    const std::size_t nameAt = std::size_t{count_} * entrySize +
                               (std::size_t{at[1]} << 16 | std::size_t{at[2]} << 8 | at[3]);
    if (nameAt >= terminatedEnd_)
        return nullptr;
    return reinterpret_cast<const char*>(bytes_.get() + nameAt);
}
