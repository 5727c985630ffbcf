#pragma once

// A plain image (ISO or GCM, NKit-processed or not): the disc itself, byte for byte.

#include "disc/DiscFile.h"
#include "disc/DiscReader.h"

class PlainReader final : public DiscReader {
public:
    explicit PlainReader(DiscFile file) : file_(std::move(file)) {}

    const char* formatName() const override { return "raw"; }

protected:
    int readClamped(std::uint64_t offset, std::size_t size, std::uint8_t* out) override {
        return static_cast<int>(file_.readAt(out, size, offset));
    }

private:
    DiscFile file_;
};
