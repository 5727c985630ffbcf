#include "disc/DiscWalk.h"

#include "disc/ByteOrder.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <new>

namespace {

constexpr std::size_t discHeaderSize = 1088;
constexpr std::size_t entrySize = 12;
constexpr std::uint32_t largestTable = 0x1000000;
constexpr std::size_t pathCapacity = 1024;
constexpr int deepestNesting = 15;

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
constexpr const char* pathTooLongMessage = "That image has a path too long to be this game's disc.";

int fail(char* message, std::size_t capacity, const char* text) {
    if (message != nullptr && capacity > 0)
        std::snprintf(message, capacity, "%s", text);
    return -1;
}

struct OpenDirectory {
    std::uint32_t endIndex;
    std::size_t pathLength; // the path's length before the directory was entered
};

// The entries' path so far, with the directories it passes through.
class EntryPath {
public:
    const char* text() const { return text_; }
    std::size_t length() const { return length_; }

    // Appends "/" (unless at the root) and `name`; false when the result would not fit.
    bool append(const char* name, std::size_t nameLength) {
        const std::size_t separator = length_ > 0 ? 1 : 0;
        if (length_ + separator + nameLength >= pathCapacity)
            return false;
        if (separator != 0)
            text_[length_++] = '/';
        std::memcpy(text_ + length_, name, nameLength);
        length_ += nameLength;
        text_[length_] = '\0';
        return true;
    }

    void cutTo(std::size_t length) {
        length_ = length;
        text_[length_] = '\0';
    }

private:
    char text_[pathCapacity] = {};
    std::size_t length_ = 0;
};

// Visits entries 1 .. count - 1 of a table already checked to hold them.
int walkEntries(const std::uint8_t* table, std::uint32_t tableSize, std::uint32_t count,
                FileVisitor visitor, void* userData, char* message, std::size_t capacity) {
    const std::size_t namesStart = std::size_t{count} * entrySize;
    OpenDirectory open[deepestNesting];
    int depth = 0;
    EntryPath path;

    for (std::uint32_t index = 1; index < count; ++index) {
        while (depth > 0 && index >= open[depth - 1].endIndex)
            path.cutTo(open[--depth].pathLength);

        const std::uint8_t* entry = table + std::size_t{index} * entrySize;
        const std::size_t nameAt =
            namesStart + (std::size_t{entry[1]} << 16 | std::size_t{entry[2]} << 8 | entry[3]);
        if (nameAt >= tableSize)
            continue;
        const auto* name = reinterpret_cast<const char*>(table + nameAt);
        const auto* nameEnd = static_cast<const char*>(std::memchr(name, '\0', tableSize - nameAt));
        if (nameEnd == nullptr)
            continue;
        const std::size_t nameLength = static_cast<std::size_t>(nameEnd - name);

        const bool isDirectory = (entry[0] & 1) != 0;
        const std::size_t parentLength = path.length();
        if (isDirectory) {
            if (depth == deepestNesting)
                continue;
            if (!path.append(name, nameLength))
                return fail(message, capacity, pathTooLongMessage);
            open[depth++] = OpenDirectory{readBigEndian32(entry + 8), parentLength};
            if (visitor(userData, path.text(), 0, 0, true) != 0)
                return 0;
        } else {
            // A cut path would name another file, so a file path that does not fit fails too.
            if (!path.append(name, nameLength))
                return fail(message, capacity, pathTooLongMessage);
            const int result = visitor(userData, path.text(), readBigEndian32(entry + 4),
                                       readBigEndian32(entry + 8), false);
            path.cutTo(parentLength);
            if (result != 0)
                return 0;
        }
    }
    return 0;
}

} // namespace

int discWalkFiles(DiscReader* reader, FileVisitor visitor, void* userData, char* message,
                  std::size_t capacity) {
    if (message != nullptr && capacity > 0)
        message[0] = '\0';

    std::uint8_t header[discHeaderSize];
    if (discRead(reader, header, sizeof header, 0) != static_cast<int>(sizeof header))
        return fail(message, capacity, shortHeaderMessage);
    const std::uint32_t tableOffset = readBigEndian32(header + 0x424);
    const std::uint32_t tableSize = readBigEndian32(header + 0x428);
    if (tableSize < entrySize || tableSize > largestTable)
        return fail(message, capacity, badTableSizeMessage);

    std::unique_ptr<std::uint8_t[]> table(new (std::nothrow) std::uint8_t[tableSize]);
    if (!table)
        return fail(message, capacity, tableMemoryMessage);
    if (discRead(reader, table.get(), tableSize, tableOffset) != static_cast<int>(tableSize))
        return fail(message, capacity, truncatedTableMessage);

    const std::uint32_t count = readBigEndian32(table.get() + 8);
    if (count == 0 || count > tableSize / entrySize ||
        std::uint64_t{count} * entrySize >= tableSize)
        return fail(message, capacity, badCountMessage);
    return walkEntries(table.get(), tableSize, count, visitor, userData, message, capacity);
}
