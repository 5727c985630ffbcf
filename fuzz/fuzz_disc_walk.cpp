// A valid plain disc header with any bytes as its file table: the walk must fail cleanly or
// hand the visitor NUL-terminated paths shorter than its 1024-byte buffer.

#include "MemoryFile.h"
#include "disc/DiscReader.h"
#include "disc/DiscWalk.h"

#include <cstring>

namespace {

constexpr std::size_t headerSize = 0x440;

void putBigEndian(std::uint8_t* at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        at[i] = static_cast<std::uint8_t>(value >> (24 - 8 * i));
}

int checkVisit(void*, const char* path, std::uint32_t, std::uint32_t length, bool isDirectory) {
    if (strnlen(path, 1024) >= 1024 || (isDirectory && length != 0))
        std::abort();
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
    char message[discMessageCapacity];
    DiscReader* reader = discOpen(file.path(), message, sizeof message);
    if (reader == nullptr)
        std::abort();
    std::memset(message, 'x', sizeof message);
    const int result = discWalkFiles(reader, checkVisit, nullptr, message, sizeof message);
    if (strnlen(message, sizeof message) == sizeof message || (result == 0) != (message[0] == '\0'))
        std::abort();
    discClose(reader);
    return 0;
}
