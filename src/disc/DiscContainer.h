#pragma once

// What a disc reader handle holds, shared by the reader and the CISO and GCZ containers. Only
// the reader's own files include this; everyone else sees DiscReader as an opaque handle.

#include "disc/DiscFile.h"
#include "disc/DiscReader.h"

#include <cstddef>
#include <cstdint>
#include <memory>

struct libdeflate_decompressor;

// One decompressed GCZ block kept for reuse.
struct GczCacheSlot {
    static constexpr std::uint32_t noBlock = 0xFFFFFFFF;

    std::unique_ptr<std::uint8_t[]> data; // block size bytes, allocated on first use
    std::uint32_t block = noBlock;
    std::int32_t length = 0; // valid bytes in `data`
    std::uint32_t stamp = 0; // last use; 0 = never used
};

struct DecompressorDeleter {
    void operator()(libdeflate_decompressor* decompressor) const;
};

struct DiscReader {
    static constexpr std::uint32_t cisoMapCount = 32760;
    static constexpr std::uint32_t cacheSlotCount = 16;

    DiscFile file;
    ContainerKind kind = Plain;
    const char* formatName = "raw";
    std::uint32_t blockSize = 0;

    // CISO: for each block, its ordinal among the stored blocks, or -1 when it is not stored.
    std::unique_ptr<std::int32_t[]> cisoMap;

    std::unique_ptr<std::uint64_t[]> gczBlockPointers;
    std::uint32_t gczBlockCount = 0;
    std::uint64_t gczDataStart = 0;
    std::uint64_t gczCompressedSize = 0;
    std::unique_ptr<std::uint8_t[]> gczReadBuffer; // one block's stored bytes
    std::unique_ptr<libdeflate_decompressor, DecompressorDeleter> gczDecompressor;
    GczCacheSlot cacheSlots[cacheSlotCount];
    std::uint32_t cacheClock = 0;
};

// Each container's open step returns null when the container is ready, else the message that
// refuses it. Each read step copies up to `length` bytes that lie in one block, starting at disc
// position `position`: it returns the bytes delivered (fewer than `length` where the stored
// disc ends) or -1 on an error.
const char* openCiso(DiscReader& reader, const std::uint8_t* header);
std::int64_t readCisoBlock(DiscReader& reader, std::uint8_t* destination, std::size_t length,
                           std::uint64_t position);

const char* openGcz(DiscReader& reader, const std::uint8_t* header);
std::int64_t readGczBlock(DiscReader& reader, std::uint8_t* destination, std::size_t length,
                          std::uint64_t position);
