#pragma once

// Disc headers store numbers big-endian; the CISO and GCZ containers little-endian. Read
// byte by byte so that alignment and the host's order never matter.

#include <cstddef>
#include <cstdint>

inline std::uint64_t readLittleEndian(const std::uint8_t* bytes, std::size_t width) {
    std::uint64_t value = 0;
    for (std::size_t i = width; i-- > 0;)
        value = value << 8 | bytes[i];
    return value;
}

inline std::uint32_t readLittleEndian32(const std::uint8_t* bytes) {
    return static_cast<std::uint32_t>(readLittleEndian(bytes, 4));
}

inline std::uint32_t readBigEndian32(const std::uint8_t* bytes) {
    return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 |
           std::uint32_t{bytes[2]} << 8 | std::uint32_t{bytes[3]};
}
