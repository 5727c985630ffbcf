#include "disc/DiscReader.h"

#include "disc/ByteOrder.h"
#include "disc/DiscContainer.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>
#include <new>

namespace {

constexpr std::size_t headerReadSize = 544;
constexpr std::size_t smallestImage = 32;
constexpr std::size_t nkitMarkerEnd = 0x204;
constexpr std::uint32_t gameCubeMagic = 0xC2339F3D;
constexpr std::uint32_t wiiMagic = 0x5D1C9EA3;
constexpr std::uint32_t gczMagic = 0xB10BC001;

// The two messages that carry a value are formats with one %s.
constexpr const char* outOfMemoryMessage = "Out of memory.";
constexpr const char* openFailedMessage =
    "That file could not be opened:\n\n  %s\n\nCheck the path and that the file is readable.";
constexpr const char* notRegularMessage = "That is not a regular file.";
constexpr const char* tooSmallMessage = "That file is too small to be a disc image.";
constexpr const char* reencodedMessage =
    "That is a .%s disc image, which this port cannot read.\n\n"
    "RVZ and WIA store the disc re-encoded, zstd, LZMA and bzip2 blocks, with the\n"
    "layout rebuilt around the partitions; which is a much larger reader than the\n"
    "three formats here put together.\n\n"
    "Convert it to a plain .iso first. In Dolphin: right-click the game, Convert File\n"
    "Format..., and set Format to ISO.";
constexpr const char* wiiMessage =
    "That is a Wii disc image. Pelltide is a GameCube game, the disc\n"
    "this needs has a code beginning Z7W.";
constexpr const char* unknownFormatMessage =
    "That file is not a disc image this port recognises.\n\n"
    "It reads .iso and .gcm (a plain disc image, NKit-processed or not), .ciso and\n"
    ".gcz. It names .rvz and .wia and says to convert them; anything else has no\n"
    "header it knows.";
constexpr const char* truncatedContainerMessage =
    "That image could not be read past its own header, it is truncated or damaged.";
constexpr const char* notGameCubeInsideMessage =
    "That image decompresses to something that is not a GameCube disc: the disc\n"
    "magic is missing from its header. It is either damaged or an image of\n"
    "something else.";
constexpr const char* nkitNote =
    "[port] disc: NKit-processed image, the disc's padding was removed and rebuilt.\n"
    "[port] disc: the filesystem is complete, so it is read as an ordinary image.\n";

void setMessage(char* message, std::size_t capacity, const char* text) {
    if (message != nullptr && capacity > 0)
        std::snprintf(message, capacity, "%s", text);
}

bool hasNkitMarker(const std::uint8_t* header, std::int64_t size) {
    return size >= static_cast<std::int64_t>(nkitMarkerEnd) &&
           std::memcmp(header + 0x200, "NKIT", 4) == 0;
}

// Writes the refusal and says the open failed.
bool refuse(char* message, std::size_t capacity, const char* text) {
    setMessage(message, capacity, text);
    return false;
}

// Opens the file and decides the container; false with the message written when it is refused.
bool openContainer(DiscReader& reader, const char* path, char* message, std::size_t capacity) {
    if (!reader.file.open(path)) {
        if (message != nullptr && capacity > 0)
            std::snprintf(message, capacity, openFailedMessage, path);
        return false;
    }
    // Checked on the open file itself, so that nothing swapped in after a caller's own check
    // can make the reads below wait on a FIFO or run on forever through a device.
    if (!reader.file.isRegularFile())
        return refuse(message, capacity, notRegularMessage);

    std::uint8_t header[headerReadSize];
    const std::int64_t headerSize = reader.file.readAt(header, sizeof header, 0);
    if (headerSize < static_cast<std::int64_t>(smallestImage))
        return refuse(message, capacity, tooSmallMessage);

    if (std::memcmp(header, "RVZ\x01", 4) == 0 || std::memcmp(header, "WIA\x01", 4) == 0) {
        if (message != nullptr && capacity > 0)
            std::snprintf(message, capacity, reencodedMessage, header[0] == 'R' ? "rvz" : "wia");
        return false;
    }
    if (readBigEndian32(header + 0x1C) == gameCubeMagic) {
        if (hasNkitMarker(header, headerSize))
            std::fputs(nkitNote, stderr);
        return true;
    }
    if (readBigEndian32(header + 0x18) == wiiMagic)
        return refuse(message, capacity, wiiMessage);

    const char* refusal = nullptr;
    if (std::memcmp(header, "CISO", 4) == 0)
        refusal = openCiso(reader, header);
    else if (readLittleEndian32(header) == gczMagic)
        refusal = openGcz(reader, header);
    else
        refusal = unknownFormatMessage;
    if (refusal != nullptr)
        return refuse(message, capacity, refusal);

    // The disc inside the container must itself be a GameCube disc.
    const int discHeaderSize = discRead(&reader, header, sizeof header, 0);
    if (discHeaderSize < static_cast<int>(nkitMarkerEnd))
        return refuse(message, capacity, truncatedContainerMessage);
    if (readBigEndian32(header + 0x1C) != gameCubeMagic)
        return refuse(message, capacity, notGameCubeInsideMessage);
    if (hasNkitMarker(header, discHeaderSize))
        std::fputs(nkitNote, stderr);
    return true;
}

} // namespace

DiscReader* discOpen(const char* path, char* message, std::size_t capacity) {
    setMessage(message, capacity, "");
    DiscReader* reader = new (std::nothrow) DiscReader{};
    if (reader == nullptr) {
        setMessage(message, capacity, outOfMemoryMessage);
        return nullptr;
    }
    if (openContainer(*reader, path, message, capacity))
        return reader;
    delete reader;
    return nullptr;
}

int discRead(DiscReader* reader, void* destination, std::size_t length, std::uint64_t offset) {
    if (reader == nullptr || destination == nullptr)
        return -1;
    if (length == 0)
        return 0;
    // The count must fit the result, and the disc positions must not wrap around.
    length = std::min<std::size_t>(length, INT_MAX);
    length = static_cast<std::size_t>(std::min<std::uint64_t>(length - 1, UINT64_MAX - offset)) + 1;
    if (reader->kind == Plain)
        return static_cast<int>(reader->file.readAt(destination, length, offset));

    auto* bytes = static_cast<std::uint8_t*>(destination);
    std::size_t delivered = 0;
    while (delivered < length) {
        const std::uint64_t position = offset + delivered;
        const std::size_t wanted = static_cast<std::size_t>(std::min<std::uint64_t>(
            length - delivered, reader->blockSize - position % reader->blockSize));
        const std::int64_t got = reader->kind == Ciso
                                     ? readCisoBlock(*reader, bytes + delivered, wanted, position)
                                     : readGczBlock(*reader, bytes + delivered, wanted, position);
        if (got < 0)
            return delivered > 0 ? static_cast<int>(delivered) : -1;
        delivered += static_cast<std::size_t>(got);
        if (static_cast<std::size_t>(got) < wanted)
            break;
    }
    return static_cast<int>(delivered);
}

const char* discFormatName(const DiscReader* reader) {
    return reader != nullptr ? reader->formatName : "?";
}

void discClose(DiscReader* reader) {
    delete reader;
}
