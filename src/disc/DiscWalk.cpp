#include "disc/DiscWalk.h"

#include <cstring>

namespace {

constexpr std::size_t pathCapacity = 1024;
constexpr std::uint32_t deepestNesting = 15;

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

} // namespace

DiscError discWalkFiles(DiscReader& reader, FileVisitor visitor, void* userData) {
    DiscFileTable table;
    if (DiscError error = table.read(reader))
        return error;
    return discWalkTable(table, visitor, userData);
}

DiscError discWalkTable(const DiscFileTable& table, FileVisitor visitor, void* userData) {
    OpenDirectory open[deepestNesting];
    std::uint32_t depth = 0;
    EntryPath path;

    for (std::uint32_t index = 1; index < table.count(); ++index) {
        while (depth > 0 && index >= open[depth - 1].endIndex)
            path.cutTo(open[--depth].pathLength);

        const bool isDirectory = table.isDirectory(index);
        // Not entered, and its contents are visited under the enclosing path.
        if (isDirectory && depth == deepestNesting)
            continue;
        const char* name = table.name(index);
        if (name == nullptr)
            continue;
        // A name of pathCapacity bytes or more can never fit, so the scan stops there.
        const std::size_t nameLength = strnlen(name, pathCapacity);
        const std::size_t parentLength = path.length();
        // A cut path would name another file, so a file path that does not fit fails too.
        if (!path.append(name, nameLength))
            return DiscError{DiscErrorKind::PathTooLong, {}, {}};

        DiscWalkEntry entry{index, depth, path.text(), 0, 0, isDirectory};
        if (isDirectory) {
            open[depth++] = OpenDirectory{table.directoryEnd(index), parentLength};
        } else {
            entry.offset = table.fileOffset(index);
            entry.length = table.fileLength(index);
        }
        const int result = visitor(userData, entry);
        if (!isDirectory)
            path.cutTo(parentLength);
        if (result != 0)
            return {};
    }
    return {};
}
