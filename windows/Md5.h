#pragma once

// MD5 (RFC 1321) of a byte stream, for comparing what two builds read; not for security.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

class Md5 {
public:
    void add(const void* data, std::size_t length);
    // The digest as 32 lower-case hex digits; the object is used up.
    std::string finishHex();

private:
    void addBlock(const std::uint8_t* block);

    std::array<std::uint32_t, 4> state_{0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
    std::array<std::uint8_t, 64> pending_{};
    std::size_t pendingLength_ = 0;
    std::uint64_t totalLength_ = 0;
};
