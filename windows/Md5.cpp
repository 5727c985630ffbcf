/*
 * Computes an MD5 digest piece by piece. Input of whatever length collects in a 64-byte buffer,
 * and each time that fills, the block is mixed into four 32-bit state words. Finishing sends the
 * padding and the message length through the same path as the data, then writes the state out as
 * hex. The state is not reset afterwards, so one object serves one message.
 */
#include "Md5.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace {

// Per-round shift amounts and the sine-derived constants of RFC 1321.
constexpr std::uint32_t shifts[64] = {7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22,
                                      5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20,
                                      4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23,
                                      6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21};
constexpr std::uint32_t constants[64] = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};

// Built by shifts, so the result depends on neither the host's byte order nor alignment: 01 02 03
// 04 gives 0x04030201.
std::uint32_t littleEndian32(const std::uint8_t* bytes) {
    return std::uint32_t{bytes[0]} | std::uint32_t{bytes[1]} << 8 | std::uint32_t{bytes[2]} << 16 |
           std::uint32_t{bytes[3]} << 24;
}

} // namespace

void Md5::addBlock(const std::uint8_t* block) {
    std::uint32_t words[16];
    for (int i = 0; i < 16; ++i)
        words[i] = littleEndian32(block + 4 * i);
    std::uint32_t a = state_[0], b = state_[1], c = state_[2], d = state_[3];
    for (int i = 0; i < 64; ++i) {
        std::uint32_t mixed = 0;
        int word = 0;
        if (i < 16) {
            mixed = (b & c) | (~b & d);
            word = i;
        } else if (i < 32) {
            mixed = (d & b) | (~d & c);
            // Each group of 16 steps uses every word once, in its own order: here i = 16 takes
            // word 1 (81 % 16) and i = 17 word 6.
            word = (5 * i + 1) % 16;
        } else if (i < 48) {
            mixed = b ^ c ^ d;
            word = (3 * i + 5) % 16;
        } else {
            mixed = c ^ (b | ~d);
            word = (7 * i) % 16;
        }
        const std::uint32_t rotated =
            std::rotl(a + mixed + constants[i] + words[word], static_cast<int>(shifts[i]));
        // Each value moves on before it is overwritten, so this order matters.
        a = d;
        d = c;
        c = b;
        b += rotated;
    }
    state_[0] += a;
    state_[1] += b;
    state_[2] += c;
    state_[3] += d;
}

void Md5::add(const void* data, std::size_t length) {
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    // Padding is counted here too, which is why finishHex() works out the bit length first.
    totalLength_ += length;
    while (length > 0) {
        const std::size_t taken = std::min(length, pending_.size() - pendingLength_);
        std::memcpy(pending_.data() + pendingLength_, bytes, taken);
        pendingLength_ += taken;
        bytes += taken;
        length -= taken;
        // Emptying a full buffer at once keeps pendingLength_ below 64 between calls, so each pass
        // takes at least one byte.
        if (pendingLength_ == pending_.size()) {
            addBlock(pending_.data());
            pendingLength_ = 0;
        }
    }
}

std::string Md5::finishHex() {
    const std::uint64_t bitLength = totalLength_ * 8;
    // A one bit, zeros up to 56 bytes into a block, then the length in bits.
    const std::uint8_t one = 0x80;
    add(&one, 1);
    const std::uint8_t zero = 0;
    // With 60 bytes pending, the 0x80 makes 61, three zeros complete that block and 56 more start
    // the next.
    while (pendingLength_ != 56)
        add(&zero, 1);
    std::uint8_t length[8];
    for (int i = 0; i < 8; ++i)
        length[i] = static_cast<std::uint8_t>(bitLength >> (8 * i));
    // These eight bytes fill the block exactly, so the last addBlock() runs here.
    add(length, sizeof length);

    static constexpr char digits[] = "0123456789abcdef";
    std::string hex;
    for (const std::uint32_t word : state_) {
        for (int i = 0; i < 4; ++i) {
            // Low byte first: 0x67452301 would print as 01234567.
            const auto byte = static_cast<std::uint8_t>(word >> (8 * i));
            hex += digits[byte >> 4];
            hex += digits[byte & 15];
        }
    }
    return hex;
}
