// Any bytes as an image file: opening must refuse or succeed cleanly, and reads at any offset
// must stay inside the destination and report a count no larger than asked.

#include "MemoryFile.h"
#include "disc/DiscReader.h"

#include <vector>

namespace {

std::uint64_t littleEndian(const std::uint8_t* bytes, std::size_t width) {
    std::uint64_t value = 0;
    for (std::size_t i = width; i-- > 0;)
        value = value << 8 | bytes[i];
    return value;
}

// Each read takes 12 bytes from the end of the input: 2 bits choose how far the offset may
// reach (anywhere in 64 bits, or within the file's neighbourhood, the first MiB or the first
// GiB), 62 bits give the offset, 4 bytes the length.
std::uint64_t chooseOffset(std::uint64_t raw, std::size_t fileSize) {
    const std::uint64_t value = raw >> 2;
    switch (raw & 3) {
    case 0:
        return raw;
    case 1:
        return value % (std::uint64_t{fileSize} * 2 + 1);
    case 2:
        return value % 0x100000;
    default:
        return value % 0x40000000;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static MemoryFile file;
    file.write({{data, size}});

    const DiscOpening opening = discOpen(file.path());
    // Exactly one of the reader and the refusal.
    if (!opening.reader != bool(opening.error))
        std::abort();
    if (!opening.reader)
        return 0;
    DiscReader& reader = *opening.reader;

    constexpr std::size_t readPlanSize = 12;
    for (std::size_t read = 0; read < 4 && size >= (read + 1) * readPlanSize; ++read) {
        const std::uint8_t* plan = data + size - (read + 1) * readPlanSize;
        const std::uint64_t offset = chooseOffset(littleEndian(plan, 8), size);
        const std::size_t length = 1 + littleEndian(plan + 8, 4) % 0x40000;
        std::vector<std::uint8_t> destination(length);
        const int result = reader.read(offset, length, destination.data());
        if (result < -1 || result > static_cast<int>(length))
            std::abort();
    }
    return 0;
}
