#pragma once

// CISO: a block map after the magic and block size, then only the blocks the map marks as
// stored, in map order. Blocks left out read as zeros.

#include "disc/BlockReader.h"

#include <cstdint>
#include <memory>

class CisoReader final : public BlockReader {
public:
    explicit CisoReader(DiscFile file) : BlockReader(std::move(file)) {}

    // Reads the block map after `header`, the container's first bytes; the kind of refusal, or
    // None when the reader is ready.
    DiscErrorKind load(const std::uint8_t* header);

    const char* formatName() const override { return "CISO"; }

protected:
    std::int64_t readInBlock(std::uint64_t position, std::size_t size, std::uint8_t* out) override;

private:
    static constexpr std::uint32_t mapCount = 32760;

    // For each block, its ordinal among the stored blocks, or -1 when it is not stored.
    std::unique_ptr<std::int32_t[]> map_;
};
