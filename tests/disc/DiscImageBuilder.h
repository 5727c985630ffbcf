#pragma once

// Builds GameCube disc images in memory for tests: a plain image with the header fields the
// program reads, an apploader, a main program header and a file tree with generated contents;
// hand-made file tables for hostile cases; and CISO and GCZ wrappings of an image, with the
// damage a test asks for. Everything is plain bytes so that fuzz targets can use it too.
//
//     DiscImageBuilder disc;
//     disc.setGameId("Z7WE01").setTitle("Pelltide");
//     disc.addFile("common.ini", generatedBytes(100, 1));
//     disc.addFile("movies/intro.thp", generatedBytes(5000, 2));  // creates "movies"
//     const DiscBytes iso = disc.build();
//     const DiscBytes gcz = wrapGcz(iso, GczOptions(1024));
//     writeDiscBytes("/tmp/x.gcz", gcz);

#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

using DiscBytes = std::vector<std::uint8_t>;

// Deterministic, incompressible bytes; the same size and seed give the same bytes.
DiscBytes generatedBytes(std::size_t size, std::uint32_t seed);

// Writes `bytes` to `path`, replacing the file. False when the file cannot be written.
bool writeDiscBytes(const std::string& path, const DiscBytes& bytes);

// Big- and little-endian fields inside a byte array that is already large enough.
void putBe32(DiscBytes& bytes, std::size_t offset, std::uint32_t value);
void putLe32(DiscBytes& bytes, std::size_t offset, std::uint32_t value);
void putLe64(DiscBytes& bytes, std::size_t offset, std::uint64_t value);
std::uint32_t getBe32(const DiscBytes& bytes, std::size_t offset);

// Where the disc header keeps the fields the program reads.
namespace DiscHeader {
constexpr std::size_t gameId = 0x0000;
constexpr std::size_t wiiMagic = 0x0018;
constexpr std::size_t gameCubeMagic = 0x001C;
constexpr std::size_t title = 0x0020;
constexpr std::size_t nkitMarker = 0x0200;
constexpr std::size_t dolOffset = 0x0420;
constexpr std::size_t fileTableOffset = 0x0424;
constexpr std::size_t fileTableSize = 0x0428;
constexpr std::size_t apploader = 0x2440;
constexpr std::uint32_t gameCubeMagicValue = 0xC2339F3D;
constexpr std::uint32_t wiiMagicValue = 0x5D1C9EA3;
} // namespace DiscHeader

// One section of the main program: its offset from the start of the program and its size.
struct DolSection {
    std::uint32_t offset = 0;
    std::uint32_t size = 0;
};

// One 12-byte file-table entry exactly as stored, for hand-made tables. For a directory,
// `offsetOrParent` is the parent index and `lengthOrEnd` the end index.
struct RawFileTableEntry {
    bool isDirectory = false;
    std::uint32_t nameOffset = 0; // 24 bits are stored
    std::uint32_t offsetOrParent = 0;
    std::uint32_t lengthOrEnd = 0;
};

// A file table from raw entries (the root first) followed by the name table bytes as given.
DiscBytes rawFileTable(const std::vector<RawFileTableEntry>& entries, const DiscBytes& names);

// A crafted table of exactly `tableSize` bytes that costs a reader as much as a table can: a
// "common.ini" at the root (so the disc passes as this game's), `depth` folders nested one in
// the next with names of `folderNameLength` characters, and in the deepest as many empty files
// named "f" as the remaining bytes hold, each one's path nearly the longest a path may be.
DiscBytes floodedFileTable(int depth, std::size_t folderNameLength, std::size_t tableSize);

// A crafted table of exactly `tableSize` bytes: entries fill half of it, and every name points
// into the other half, which holds no NUL, so that no name ever ends.
DiscBytes unterminatedNamesTable(std::size_t tableSize);

// Where build() put a file's data.
struct PlacedFile {
    std::string path;
    std::uint32_t offset = 0;
    std::uint32_t size = 0;
};

class DiscImageBuilder {
public:
    static constexpr int root = 0;

    DiscImageBuilder();

    // Header fields. The game ID is written as given (6 bytes, padded with NULs); the title
    // takes at most 64 bytes and ends with a NUL when shorter.
    DiscImageBuilder& setGameId(const std::string& id);
    DiscImageBuilder& setTitle(const std::string& title);
    DiscImageBuilder& setNkitMarker(bool present);
    DiscImageBuilder& setGameCubeMagic(bool present);
    DiscImageBuilder& setWiiMagic(bool present);

    // The apploader header's code and trailer sizes; the apploader bytes follow its header.
    DiscImageBuilder& setApploaderSizes(std::uint32_t codeSize, std::uint32_t trailerSize);

    // The main program's 18 sections (7 code, then 11 data; missing ones are empty). The
    // program is stored as large as its furthest section end, at least its 256-byte header.
    DiscImageBuilder& setDolSections(const std::vector<DolSection>& sections);

    // The file tree. Names are stored as given (any bytes but NUL); the functions return the
    // new entry's node, to be used as a parent. Entries keep the order they were added in.
    int addDirectory(int parent, const std::string& name);
    int addFile(int parent, const std::string& name, const DiscBytes& contents);
    // By a '/'-separated path, creating (or reusing) the directories on the way.
    int addDirectory(const std::string& path);
    int addFile(const std::string& path, const DiscBytes& contents);

    // Replaces the generated file table with these bytes, stored where the table goes.
    DiscImageBuilder& setFileTable(const DiscBytes& table);
    // The table as build() stores it: the one set above, or the one generated from the tree.
    DiscBytes fileTable() const;

    // Header fields written instead of the true ones; the data stays where it was placed.
    DiscImageBuilder& overrideDolOffset(std::uint32_t offset);
    DiscImageBuilder& overrideFileTableOffset(std::uint32_t offset);
    DiscImageBuilder& overrideFileTableSize(std::uint32_t size);

    // Zero bytes appended until the image is at least this long (whole zero blocks for the
    // containers to leave out).
    DiscImageBuilder& setMinimumSize(std::size_t size);

    DiscBytes build() const;

    // The files as build() places them, in file-table order (generated tables only).
    std::vector<PlacedFile> placedFiles() const;
    PlacedFile placedFile(const std::string& path) const;

private:
    struct Node {
        std::string name;
        bool isDirectory = false;
        int parent = -1;
        DiscBytes contents;
        std::vector<int> children;
    };
    struct Layout;

    int findChild(int parent, const std::string& name) const;
    Layout layout() const;

    std::string gameId_ = "Z7WE01";
    std::string title_ = "Pelltide";
    bool nkitMarker_ = false;
    bool gameCubeMagic_ = true;
    bool wiiMagic_ = false;
    std::uint32_t apploaderCodeSize_ = 0x400;
    std::uint32_t apploaderTrailerSize_ = 0x40;
    std::vector<DolSection> dolSections_;
    std::vector<Node> nodes_;
    bool hasRawFileTable_ = false;
    DiscBytes rawFileTable_;
    bool overridesDolOffset_ = false;
    std::uint32_t dolOffsetOverride_ = 0;
    bool overridesFileTableOffset_ = false;
    std::uint32_t fileTableOffsetOverride_ = 0;
    bool overridesFileTableSize_ = false;
    std::uint32_t fileTableSizeOverride_ = 0;
    std::size_t minimumSize_ = 0;
};

// CISO: the 0x8000-byte header (magic, block size, one map byte per block), then the stored
// blocks, each exactly one block long (the last one padded with zeros). All-zero blocks are
// left out (map byte 0) unless `storeZeroBlocks`.
DiscBytes wrapCiso(const DiscBytes& disc, std::uint32_t blockSize, bool storeZeroBlocks = false);
// The CISO header alone, with the map bytes given (the rest of the map 0), for hand-made files.
DiscBytes cisoHeader(std::uint32_t blockSize, const DiscBytes& map);

// How wrapGcz() stores the blocks:
// GczOptions(1024).withUncompressedBlocks({2}).withDamagedBlocks({5})
struct GczOptions {
    explicit GczOptions(std::uint32_t size = 0x4000) : blockSize(size) {}

    // Blocks stored as they are (pointer bit 63 set) instead of as zlib streams.
    GczOptions& withUncompressedBlocks(const std::set<std::uint32_t>& blocks) {
        uncompressedBlocks = blocks;
        return *this;
    }
    // Blocks whose zlib stream is broken (its header byte made invalid).
    GczOptions& withDamagedBlocks(const std::set<std::uint32_t>& blocks) {
        damagedBlocks = blocks;
        return *this;
    }

    // Blocks made from these bytes instead of the disc's (empty, or longer than a block).
    GczOptions& withBlockContents(std::uint32_t block, const DiscBytes& contents) {
        replacedBlocks[block] = contents;
        return *this;
    }

    std::uint32_t blockSize;
    std::set<std::uint32_t> uncompressedBlocks;
    std::set<std::uint32_t> damagedBlocks;
    std::map<std::uint32_t, DiscBytes> replacedBlocks;
};

// GCZ: header, block pointers, block checksums, then each block as a zlib stream (libdeflate,
// level 6) or stored. The last block holds only the disc bytes that are left, so it may be
// short.
DiscBytes wrapGcz(const DiscBytes& disc, const GczOptions& options = GczOptions());
// Offsets inside a GCZ file, for patching.
namespace GczHeader {
constexpr std::size_t compressedSize = 0x08;
constexpr std::size_t discSize = 0x10;
constexpr std::size_t blockSize = 0x18;
constexpr std::size_t blockCount = 0x1C;
constexpr std::size_t pointers = 0x20;
} // namespace GczHeader
