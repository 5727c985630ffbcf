/*
 * Recognises a disc image by its magic numbers and returns a reader for it. discOpen reads the
 * start of the file once and makes its decisions from that buffer; the open file then moves into
 * the reader chosen. CISO and GCZ files pass through openContainer, which loads the container and
 * then checks the disc header read through it. Later reads enter by DiscReader::read, which
 * settles null, empty and oversized requests before readClamped sees them.
 */
#include "disc/DiscReader.h"

#include "disc/ByteOrder.h"
#include "disc/CisoReader.h"
#include "disc/DiscStream.h"
#include "disc/GczReader.h"
#include "disc/PlainReader.h"

#include <algorithm>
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

constexpr const char* nkitNote =
    "[port] disc: NKit-processed image, the disc's padding was removed and rebuilt.\n"
    "[port] disc: the filesystem is complete, so it is read as an ordinary image.\n";

// `size` is the count of bytes really read: the buffer beyond it is uninitialised, and the size
// test keeps the comparison out of it.
bool hasNkitMarker(const std::uint8_t* header, std::int64_t size) {
    return size >= static_cast<std::int64_t>(nkitMarkerEnd) &&
           std::memcmp(header + 0x200, "NKIT", 4) == 0;
}

DiscOpening refuse(DiscErrorKind kind, std::string value = {}) {
    return {nullptr, DiscError{kind, std::move(value), {}}};
}

// Reads straight through the reader: for containers that have nothing to gain by working ahead.
class DirectStream final : public DiscStream {
public:
    explicit DirectStream(DiscReader& reader) : reader_(reader) {}
    int read(std::uint64_t offset, std::size_t size, void* out) override {
        return reader_.read(offset, size, out);
    }

private:
    DiscReader& reader_;
};

// A CISO or GCZ container, its table read from the file after `header`.
template <typename Container> DiscOpening openContainer(DiscFile file, const std::uint8_t* header) {
    std::unique_ptr<Container> container(new (std::nothrow) Container(std::move(file)));
    if (!container)
        return refuse(DiscErrorKind::OutOfMemory);
    const DiscErrorKind refusal = container->load(header);
    if (refusal != DiscErrorKind::None)
        return refuse(refusal);

    // The disc inside the container must itself be a GameCube disc.
    std::uint8_t discHeader[headerReadSize];
    const int discHeaderSize = container->read(0, sizeof discHeader, discHeader);
    // A short read is enough if it reaches 0x204, which covers the magic at 0x1C and the NKit
    // marker; the -1 of a failed read is caught here too.
    if (discHeaderSize < static_cast<int>(nkitMarkerEnd))
        return refuse(DiscErrorKind::ContainerTruncated);
    if (readBigEndian32(discHeader + 0x1C) != gameCubeMagic)
        return refuse(DiscErrorKind::NotGameCubeInside);
    if (hasNkitMarker(discHeader, discHeaderSize))
        std::fputs(nkitNote, stderr);
    return {std::move(container), {}};
}

} // namespace

int DiscReader::read(std::uint64_t offset, std::size_t size, void* out) {
    if (out == nullptr)
        return -1;
    if (size == 0)
        return 0;
    // This needs a size of at least 1, hence the zero test above. With `offset` 9 below
    // UINT64_MAX, a request for 100 bytes is cut to 10, so that no position wraps around.
    size = answerableSize(offset, size);
    return readClamped(offset, size, static_cast<std::uint8_t*>(out));
}

std::unique_ptr<DiscStream> DiscReader::streamExtents(const DiscExtentList&) {
    // The extents are ignored here, as this stream does no work ahead; it keeps a reference to
    // this reader.
    return std::make_unique<DirectStream>(*this);
}

DiscOpening discOpen(const char* path) {
    DiscFile file;
    if (!file.open(path))
        return refuse(DiscErrorKind::CannotOpen, path);
    // Checked on the open file itself, so that nothing swapped in after a caller's own check
    // can make the reads below wait on a FIFO or run on forever through a device.
    if (!file.isRegularFile())
        return refuse(DiscErrorKind::NotRegularFile);

    std::uint8_t header[headerReadSize];
    const std::int64_t headerSize = file.readAt(header, sizeof header, 0);
    // 32 bytes reach exactly to the end of the magic at 0x1C, so the format tests below look only
    // at bytes that were read. A read error, -1, is refused here as well.
    if (headerSize < static_cast<std::int64_t>(smallestImage))
        return refuse(DiscErrorKind::TooSmall);

    if (std::memcmp(header, "RVZ\x01", 4) == 0 || std::memcmp(header, "WIA\x01", 4) == 0)
        return refuse(DiscErrorKind::Reencoded, header[0] == 'R' ? "rvz" : "wia");
    if (readBigEndian32(header + 0x1C) == gameCubeMagic) {
        std::unique_ptr<DiscReader> plain(new (std::nothrow) PlainReader(std::move(file)));
        if (!plain)
            return refuse(DiscErrorKind::OutOfMemory);
        if (hasNkitMarker(header, headerSize))
            std::fputs(nkitNote, stderr);
        return {std::move(plain), {}};
    }
    if (readBigEndian32(header + 0x18) == wiiMagic)
        return refuse(DiscErrorKind::WiiDisc);
    if (std::memcmp(header, "CISO", 4) == 0)
        return openContainer<CisoReader>(std::move(file), header);
    // This magic is stored little-endian, as the bytes 01 C0 0B B1, unlike the two disc magics
    // above, which are big-endian.
    if (readLittleEndian32(header) == gczMagic)
        return openContainer<GczReader>(std::move(file), header);
    return refuse(DiscErrorKind::UnknownFormat);
}
