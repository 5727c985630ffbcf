/*
 * Serialises disc images by first computing where everything goes and then filling one zeroed
 * buffer. The builder's setters and add functions only record state; layout() turns that state
 * into offsets and a file table, and build() writes them. fileTable(), placedFiles() and
 * placedFile() run the same layout(), so they agree with an image built from the same state, and
 * positions taken earlier go stale once the builder changes. The wrap functions take finished disc
 * bytes and know nothing of the builder, while the crafted tables are meant to be passed to
 * setFileTable().
 */
#include "disc/DiscImageBuilder.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <libdeflate.h>
#include <stdexcept>

namespace {

constexpr std::size_t discHeaderSize = 0x440;
constexpr std::size_t secondHeaderSize = 0x2000;
constexpr std::size_t apploaderHeaderSize = 32;
constexpr std::size_t dolHeaderSize = 256;
constexpr std::size_t dolSectionCount = 18;
constexpr std::size_t fileTableEntrySize = 12;
constexpr std::size_t cisoHeaderSize = 0x8000;
// The map takes what is left of the header after the 4-byte magic and the 4-byte block size:
// 0x8000 - 8 = 32760.
constexpr std::size_t cisoMapSize = 32760;
constexpr std::size_t gczHeaderSize = 32;

// Rounds up to the next multiple and leaves exact multiples alone: 0x28A0 to 0x100 gives 0x2900,
// and 0x2900 stays. The alignment must not be zero.
std::size_t alignUp(std::size_t value, std::size_t alignment) {
    return (value + alignment - 1) / alignment * alignment;
}

// Every size, offset and index bound for a 32-bit field passes through here, so an oversized image
// throws instead of being stored with its upper bits cut off.
std::uint32_t narrow(std::size_t value) {
    if (value > 0xFFFFFFFFu)
        throw std::length_error("disc image larger than 4 GiB");
    return static_cast<std::uint32_t>(value);
}

// Overwrites in place and never grows the array: offset plus the source size must lie within
// `bytes`. Unlike the integer writers below, it does not check this.
void putBytes(DiscBytes& bytes, std::size_t offset, const DiscBytes& source) {
    std::copy(source.begin(), source.end(), bytes.begin() + static_cast<std::ptrdiff_t>(offset));
}

// The flag byte and the 24-bit name offset share the first four bytes, which is why the offset is
// written byte by byte. Name offset 0x012345 in a directory is stored as 01 01 23 45; bits above
// the 24th are dropped.
void putEntry(DiscBytes& table, std::size_t index, const RawFileTableEntry& entry) {
    const std::size_t at = index * fileTableEntrySize;
    table[at] = entry.isDirectory ? 1 : 0;
    table[at + 1] = static_cast<std::uint8_t>(entry.nameOffset >> 16);
    table[at + 2] = static_cast<std::uint8_t>(entry.nameOffset >> 8);
    table[at + 3] = static_cast<std::uint8_t>(entry.nameOffset);
    putBe32(table, at + 4, entry.offsetOrParent);
    putBe32(table, at + 8, entry.lengthOrEnd);
}

} // namespace

DiscBytes generatedBytes(std::size_t size, std::uint32_t seed) {
    DiscBytes bytes(size);
    // A xorshift state of 0 would stay 0 forever. The added constant keeps seed 0 away from it.
    std::uint32_t state = seed * 2654435761u + 0x9E3779B9u;
    for (std::uint8_t& byte : bytes) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        // The top byte of each state is the output. Size only decides where the sequence stops, so
        // a shorter array is a prefix of a longer one with the same seed.
        byte = static_cast<std::uint8_t>(state >> 24);
    }
    return bytes;
}

bool writeDiscBytes(const std::string& path, const DiscBytes& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    // Flushing before the test brings out errors that would otherwise wait in the stream's buffer.
    // A failed open also ends here as false, because the stream keeps its failed state through
    // write and flush.
    return static_cast<bool>(file.flush());
}

// The most significant byte goes first: 0x00000440 becomes 00 00 04 40. at() throws
// std::out_of_range when the field runs past the end, and the bytes before that point are already
// written.
void putBe32(DiscBytes& bytes, std::size_t offset, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        bytes.at(offset + i) = static_cast<std::uint8_t>(value >> (24 - 8 * i));
}

void putLe32(DiscBytes& bytes, std::size_t offset, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        bytes.at(offset + i) = static_cast<std::uint8_t>(value >> (8 * i));
}

void putLe64(DiscBytes& bytes, std::size_t offset, std::uint64_t value) {
    for (int i = 0; i < 8; ++i)
        bytes.at(offset + i) = static_cast<std::uint8_t>(value >> (8 * i));
}

std::uint32_t getBe32(const DiscBytes& bytes, std::size_t offset) {
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i)
        value = value << 8 | bytes.at(offset + i);
    return value;
}

// Name offsets count from the end of the entries, not from the start of the table: with 4 entries,
// name offset 11 is byte 4 * 12 + 11 = 59. Nothing is checked against the names, so inconsistent
// tables can be made.
DiscBytes rawFileTable(const std::vector<RawFileTableEntry>& entries, const DiscBytes& names) {
    DiscBytes table(entries.size() * fileTableEntrySize);
    for (std::size_t i = 0; i < entries.size(); ++i)
        putEntry(table, i, entries[i]);
    table.insert(table.end(), names.begin(), names.end());
    return table;
}

// All names must be collected before the entry count is known, because the two share `tableSize`.
// With depth 2, name length 3 and size 200, the names take 11 + 4 + 4 + 2 = 21 bytes, so 179 / 12
// = 14 entries fit and the names are padded to 32 bytes. `tableSize` must hold the names and at
// least 2 + depth entries.
DiscBytes floodedFileTable(int depth, std::size_t folderNameLength, std::size_t tableSize) {
    DiscBytes names;
    auto addName = [&names](const std::string& name) {
        const auto offset = static_cast<std::uint32_t>(names.size());
        names.insert(names.end(), name.begin(), name.end());
        names.push_back(0);
        return offset;
    };
    // Index 0 is kept for the root, whose end index is not known yet. Folders therefore start at
    // index 2, which the loop over the end indices relies on.
    std::vector<RawFileTableEntry> entries(2);
    entries[1] = {false, addName("common.ini"), 0, 100};
    for (int level = 0; level < depth; ++level) {
        std::string name(folderNameLength, 'a' + char(level % 26));
        // The entry added last is the enclosing folder, except at level 0, where it is
        // "common.ini" and the root is the parent instead.
        const auto parent = static_cast<std::uint32_t>(entries.size() - 1);
        entries.push_back({true, addName(name), level == 0 ? 0 : parent, 0});
    }
    const std::uint32_t fileName = addName("f");
    const std::size_t count = (tableSize - names.size()) / fileTableEntrySize;
    entries.resize(count, RawFileTableEntry{false, fileName, 0, 0});
    entries[0] = {true, 0, 0, narrow(count)};
    // The files fill the table to its end and belong to the deepest folder, so every enclosing
    // folder ends at the same index as the root.
    for (int level = 0; level < depth; ++level)
        entries[std::size_t(2 + level)].lengthOrEnd = narrow(count);
    // The division leaves up to 11 bytes over; NULs after the last name bring the table to its
    // exact size.
    names.resize(tableSize - count * fileTableEntrySize, 0);
    return rawFileTable(entries, names);
}

// Rounding down gives the remainder to the names: size 1000 makes 41 entries (492 bytes) and 508
// bytes of 'n'. At least 24 bytes are needed, or there is no root entry to fill in.
DiscBytes unterminatedNamesTable(std::size_t tableSize) {
    const std::size_t count = tableSize / 2 / fileTableEntrySize;
    std::vector<RawFileTableEntry> entries(count, RawFileTableEntry{false, 0, 0, 0});
    entries[0] = {true, 0, 0, narrow(count)};
    return rawFileTable(entries, DiscBytes(tableSize - count * fileTableEntrySize, 'n'));
}

// The result of one layout() pass. Offsets and sizes here are the true ones; the overrides are
// applied only when build() writes the header. `fileNodes` and `files` run in parallel, so index i
// means the same file in both.
struct DiscImageBuilder::Layout {
    std::uint32_t dolOffset = 0;
    std::uint32_t dolSize = 0;
    std::uint32_t fileTableOffset = 0;
    DiscBytes fileTable;
    std::vector<int> fileNodes; // file nodes in table order, matching `files`
    std::vector<PlacedFile> files;
    std::size_t imageSize = 0;
};

// Node 0 must be the root, as the public constant `root` says, and it is the one node with no
// parent. The default program has its first code section and, at index 7, its first data section,
// which ends at 0x900.
DiscImageBuilder::DiscImageBuilder() {
    nodes_.push_back(
        Node{.name = {}, .isDirectory = true, .parent = -1, .contents = {}, .children = {}});
    dolSections_ = {{0x100, 0x600}, {}, {}, {}, {}, {}, {}, {0x700, 0x200}};
}

DiscImageBuilder& DiscImageBuilder::setGameId(const std::string& id) {
    gameId_ = id;
    return *this;
}

DiscImageBuilder& DiscImageBuilder::setTitle(const std::string& title) {
    title_ = title;
    return *this;
}

DiscImageBuilder& DiscImageBuilder::setNkitMarker(bool present) {
    nkitMarker_ = present;
    return *this;
}

DiscImageBuilder& DiscImageBuilder::setGameCubeMagic(bool present) {
    gameCubeMagic_ = present;
    return *this;
}

DiscImageBuilder& DiscImageBuilder::setWiiMagic(bool present) {
    wiiMagic_ = present;
    return *this;
}

DiscImageBuilder& DiscImageBuilder::setApploaderSizes(std::uint32_t codeSize,
                                                      std::uint32_t trailerSize) {
    apploaderCodeSize_ = codeSize;
    apploaderTrailerSize_ = trailerSize;
    return *this;
}

// A list that is too long throws before anything is replaced. A shorter one is kept as it is, and
// build() fills the remaining slots with empty sections.
DiscImageBuilder& DiscImageBuilder::setDolSections(const std::vector<DolSection>& sections) {
    if (sections.size() > dolSectionCount)
        throw std::invalid_argument("a main program has at most 18 sections");
    dolSections_ = sections;
    return *this;
}

// Always adds an entry, even if the parent already has one of that name, so duplicate names can be
// made. An unknown parent makes at() throw std::out_of_range.
int DiscImageBuilder::addDirectory(int parent, const std::string& name) {
    if (!nodes_.at(parent).isDirectory)
        throw std::invalid_argument("parent is not a directory");
    nodes_.push_back(
        Node{.name = name, .isDirectory = true, .parent = parent, .contents = {}, .children = {}});
    const int node = static_cast<int>(nodes_.size()) - 1;
    // The parent is looked up again by index because the push_back above may have moved all nodes;
    // a reference taken before it would dangle.
    nodes_[parent].children.push_back(node);
    return node;
}

int DiscImageBuilder::addFile(int parent, const std::string& name, const DiscBytes& contents) {
    if (!nodes_.at(parent).isDirectory)
        throw std::invalid_argument("parent is not a directory");
    nodes_.push_back(Node{.name = name,
                          .isDirectory = false,
                          .parent = parent,
                          .contents = contents,
                          .children = {}});
    const int node = static_cast<int>(nodes_.size()) - 1;
    nodes_[parent].children.push_back(node);
    return node;
}

// Only directories match, so a file with the same name is never taken for a folder on a path. The
// comparison is exact, including case, and the first match wins.
int DiscImageBuilder::findChild(int parent, const std::string& name) const {
    for (int child : nodes_.at(parent).children) {
        if (nodes_[child].isDirectory && nodes_[child].name == name)
            return child;
    }
    return -1;
}

// Walks down one name at a time: "a/b" gives "a", then "b", and returns the node of "b". Empty
// parts count as names, so an empty path or a trailing slash yields a folder with an empty name.
int DiscImageBuilder::addDirectory(const std::string& path) {
    int node = root;
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t slash = std::min(path.find('/', start), path.size());
        const std::string name = path.substr(start, slash - start);
        const int existing = findChild(node, name);
        node = existing >= 0 ? existing : addDirectory(node, name);
        start = slash + 1;
    }
    return node;
}

// A path without a slash goes straight to the root, since passing an empty path to addDirectory()
// would create an unnamed folder. Only folders are reused: adding the same path twice gives two
// files.
int DiscImageBuilder::addFile(const std::string& path, const DiscBytes& contents) {
    const std::size_t slash = path.rfind('/');
    const int parent = slash == std::string::npos ? root : addDirectory(path.substr(0, slash));
    return addFile(parent, slash == std::string::npos ? path : path.substr(slash + 1), contents);
}

// A separate flag records the replacement, so an empty table can be set too. The tree's files are
// still placed and written, whether or not the table mentions them.
DiscImageBuilder& DiscImageBuilder::setFileTable(const DiscBytes& table) {
    hasRawFileTable_ = true;
    rawFileTable_ = table;
    return *this;
}

DiscBytes DiscImageBuilder::fileTable() const {
    return layout().fileTable;
}

// The flag lets any value be written, 0 included. The same holds for the two overrides below.
DiscImageBuilder& DiscImageBuilder::overrideDolOffset(std::uint32_t offset) {
    overridesDolOffset_ = true;
    dolOffsetOverride_ = offset;
    return *this;
}

DiscImageBuilder& DiscImageBuilder::overrideFileTableOffset(std::uint32_t offset) {
    overridesFileTableOffset_ = true;
    fileTableOffsetOverride_ = offset;
    return *this;
}

DiscImageBuilder& DiscImageBuilder::overrideFileTableSize(std::uint32_t size) {
    overridesFileTableSize_ = true;
    fileTableSizeOverride_ = size;
    return *this;
}

DiscImageBuilder& DiscImageBuilder::setMinimumSize(std::size_t size) {
    minimumSize_ = size;
    return *this;
}

// Places the parts in disc order, each starting after the one before: apploader, main program,
// file table, file data. With the default sizes the apploader ends at 0x28A0, the program starts
// at 0x2900 and takes 0x900 bytes, and the table starts at 0x3200.
DiscImageBuilder::Layout DiscImageBuilder::layout() const {
    Layout layout;
    const std::size_t apploaderEnd =
        DiscHeader::apploader + apploaderHeaderSize + apploaderCodeSize_ + apploaderTrailerSize_;
    layout.dolOffset = narrow(alignUp(apploaderEnd, 0x100));
    std::size_t dolSize = dolHeaderSize;
    for (const DolSection& section : dolSections_) {
        // Empty sections are skipped so that their offset cannot enlarge the program. The offset
        // is widened before the addition, so a sum beyond 32 bits reaches narrow() instead of
        // wrapping.
        if (section.size != 0)
            dolSize = std::max<std::size_t>(dolSize, std::size_t{section.offset} + section.size);
    }
    layout.dolSize = narrow(dolSize);
    layout.fileTableOffset = narrow(alignUp(std::size_t{layout.dolOffset} + dolSize, 0x100));

    // Entries in table order: each directory followed by its contents.
    std::vector<int> order{root};
    // Holds, by table index, the index just past a directory's last descendant. For "common.ini"
    // and "movies/intro.thp" the order is root, common.ini, movies, intro.thp, so movies at index
    // 2 ends at 4, as does the root.
    std::vector<std::size_t> endIndex(nodes_.size(), 0);
    // The lambda receives itself as `self` because it cannot name itself while recursing. The
    // index is taken before the child is pushed, and the end only after its whole subtree has
    // been.
    auto flatten = [&](auto& self, int node) -> void {
        for (int child : nodes_[node].children) {
            const std::size_t index = order.size();
            order.push_back(child);
            if (nodes_[child].isDirectory) {
                self(self, child);
                endIndex[index] = order.size();
            }
        }
    };
    flatten(flatten, root);
    endIndex[0] = order.size();

    std::vector<std::uint32_t> nameOffsets(order.size(), 0);
    DiscBytes names;
    // Starts at 1 because the root has no stored name. In the example above the names begin at 0,
    // 11 and 18, each one NUL after the previous.
    for (std::size_t i = 1; i < order.size(); ++i) {
        nameOffsets[i] = narrow(names.size());
        const std::string& name = nodes_[order[i]].name;
        names.insert(names.end(), name.begin(), name.end());
        names.push_back(0);
    }
    const std::size_t generatedTableSize = order.size() * fileTableEntrySize + names.size();
    // The size of the table really stored decides where file data begins, so a large replacement
    // table does not run into the files.
    const std::size_t tableSize = hasRawFileTable_ ? rawFileTable_.size() : generatedTableSize;

    std::size_t cursor = std::size_t{layout.fileTableOffset} + tableSize;
    // Nodes are numbered in the order they were added, but the table refers to parents by
    // position. This is the inverse of `order`.
    std::vector<std::size_t> indexOfNode(nodes_.size(), 0);
    for (std::size_t i = 0; i < order.size(); ++i)
        indexOfNode[order[i]] = i;
    std::vector<RawFileTableEntry> entries(order.size());
    std::vector<std::string> paths(order.size());
    // A directory comes before its contents in `order`, so the parent's path is already complete
    // when a child needs it.
    for (std::size_t i = 0; i < order.size(); ++i) {
        const Node& node = nodes_[order[i]];
        RawFileTableEntry& entry = entries[i];
        entry.isDirectory = node.isDirectory;
        entry.nameOffset = nameOffsets[i];
        if (i > 0) {
            const std::size_t parentIndex = indexOfNode[node.parent];
            paths[i] = parentIndex == 0 ? node.name : paths[parentIndex] + "/" + node.name;
            entry.offsetOrParent = narrow(parentIndex);
        }
        if (node.isDirectory) {
            entry.lengthOrEnd = narrow(endIndex[i]);
            continue;
        }
        // File data starts on 32-byte boundaries. In the example the table is 4 * 12 + 28 = 76
        // bytes, so the cursor is 0x324C and the first file goes to 0x3260. An empty file gets an
        // offset too, but shares it with the next file.
        cursor = alignUp(cursor, 32);
        // For a file this replaces the parent index set above; the table format keeps a parent
        // only for directories.
        entry.offsetOrParent = narrow(cursor);
        entry.lengthOrEnd = narrow(node.contents.size());
        layout.fileNodes.push_back(order[i]);
        layout.files.push_back(PlacedFile{paths[i], entry.offsetOrParent, entry.lengthOrEnd});
        cursor += node.contents.size();
    }
    layout.fileTable = hasRawFileTable_ ? rawFileTable_ : rawFileTable(entries, names);
    layout.imageSize = std::max(cursor, minimumSize_);
    // Called only for its check: the last file's offset and size may each fit in 32 bits while its
    // end does not.
    narrow(layout.imageSize);
    return layout;
}

// The buffer gets its full size at once because the writes below never extend it. Bytes nobody
// writes, such as the gaps between files, stay zero.
DiscBytes DiscImageBuilder::build() const {
    const Layout layout = this->layout();
    DiscBytes image(layout.imageSize, 0);

    for (std::size_t i = 0; i < gameId_.size() && i < 6; ++i)
        image[DiscHeader::gameId + i] = static_cast<std::uint8_t>(gameId_[i]);
    for (std::size_t i = 0; i < title_.size() && i < 64; ++i)
        image[DiscHeader::title + i] = static_cast<std::uint8_t>(title_[i]);
    if (wiiMagic_)
        putBe32(image, DiscHeader::wiiMagic, DiscHeader::wiiMagicValue);
    if (gameCubeMagic_)
        putBe32(image, DiscHeader::gameCubeMagic, DiscHeader::gameCubeMagicValue);
    if (nkitMarker_)
        std::memcpy(&image[DiscHeader::nkitMarker], "NKIT", 4);
    putBe32(image, DiscHeader::dolOffset,
            overridesDolOffset_ ? dolOffsetOverride_ : layout.dolOffset);
    putBe32(image, DiscHeader::fileTableOffset,
            overridesFileTableOffset_ ? fileTableOffsetOverride_ : layout.fileTableOffset);
    const std::uint32_t tableSize = narrow(layout.fileTable.size());
    putBe32(image, DiscHeader::fileTableSize,
            overridesFileTableSize_ ? fileTableSizeOverride_ : tableSize);
    // Keeps the true size even when the size field before it is overridden.
    putBe32(image, 0x042C, tableSize); // largest table of any disc of the set

    // Fills exactly the space up to the apploader: 0x440 + 0x2000 = 0x2440. Each generated region
    // has its own seed, so their contents differ.
    putBytes(image, discHeaderSize, generatedBytes(secondHeaderSize, 0xB12));

    const std::size_t apploader = DiscHeader::apploader;
    std::memcpy(&image[apploader], "2024/01/01", 10);
    putBe32(image, apploader + 0x10, 0x81200000);
    putBe32(image, apploader + 0x14, apploaderCodeSize_);
    putBe32(image, apploader + 0x18, apploaderTrailerSize_);
    putBytes(image, apploader + apploaderHeaderSize,
             generatedBytes(std::size_t{apploaderCodeSize_} + apploaderTrailerSize_, 0xA99));

    // Covers everything behind the program's header, including gaps between sections. The size is
    // never below the header's, so the subtraction cannot wrap.
    putBytes(image, layout.dolOffset + dolHeaderSize,
             generatedBytes(layout.dolSize - dolHeaderSize, 0xD01));
    // The header holds three parallel arrays of 18 fields: offsets at 0, load addresses at 0x48
    // and sizes at 0x90. Section 7 thus uses 0x1C, 0x64 and 0xAC; with the default offset 0x700
    // its address is 0x80003800. All 18 are written, and an empty section gets address 0.
    for (std::size_t i = 0; i < dolSectionCount; ++i) {
        const DolSection section = i < dolSections_.size() ? dolSections_[i] : DolSection{};
        putBe32(image, layout.dolOffset + 4 * i, section.offset);
        putBe32(image, layout.dolOffset + 0x48 + 4 * i,
                section.size != 0 ? narrow(0x80003100 + section.offset) : 0);
        putBe32(image, layout.dolOffset + 0x90 + 4 * i, section.size);
    }
    putBe32(image, layout.dolOffset + 0xE0, 0x80003100);

    putBytes(image, layout.fileTableOffset, layout.fileTable);
    for (std::size_t i = 0; i < layout.files.size(); ++i)
        putBytes(image, layout.files[i].offset, nodes_[layout.fileNodes[i]].contents);
    return image;
}

std::vector<PlacedFile> DiscImageBuilder::placedFiles() const {
    return layout().files;
}

// Returns the first match in table order, so of two files with the same path only the earlier can
// be found this way. Each call computes the whole layout again.
PlacedFile DiscImageBuilder::placedFile(const std::string& path) const {
    for (const PlacedFile& file : placedFiles()) {
        if (file.path == path)
            return file;
    }
    throw std::invalid_argument("no such file on the disc: " + path);
}

// A map longer than the header can hold is cut off at 32760 bytes.
DiscBytes cisoHeader(std::uint32_t blockSize, const DiscBytes& map) {
    DiscBytes header(cisoHeaderSize, 0);
    std::memcpy(header.data(), "CISO", 4);
    putLe32(header, 4, blockSize);
    std::copy_n(map.begin(), std::min(map.size(), cisoMapSize), header.begin() + 8);
    return header;
}

// A disc of 5000 bytes in blocks of 2048 makes 3 blocks, the last with 904 disc bytes and zero
// padding. If the middle one is all zero, the map is 1, 0, 1 and the file has 0x8000 + 2 * 2048
// bytes. Stored blocks lie back to back, so a block's position follows from the number of ones
// before it in the map. The block size must not be zero.
DiscBytes wrapCiso(const DiscBytes& disc, std::uint32_t blockSize, bool storeZeroBlocks) {
    const std::size_t blockCount = (disc.size() + blockSize - 1) / blockSize;
    if (blockCount > cisoMapSize)
        throw std::length_error("disc too large for this CISO block size");
    DiscBytes map(blockCount, 0);
    DiscBytes blocks;
    for (std::size_t block = 0; block < blockCount; ++block) {
        const auto begin = disc.begin() + static_cast<std::ptrdiff_t>(block * blockSize);
        const auto end = disc.begin() + static_cast<std::ptrdiff_t>(
                                            std::min(disc.size(), (block + 1) * blockSize));
        if (!storeZeroBlocks && std::all_of(begin, end, [](std::uint8_t b) { return b == 0; }))
            continue;
        map[block] = 1;
        const std::size_t at = blocks.size();
        blocks.resize(at + blockSize, 0);
        std::copy(begin, end, blocks.begin() + static_cast<std::ptrdiff_t>(at));
    }
    DiscBytes file = cisoHeader(blockSize, map);
    file.insert(file.end(), blocks.begin(), blocks.end());
    return file;
}

// Blocks are encoded into `data` first, because the tables in front of them need each block's
// position and checksum. The options name blocks by index, and indices past the last block have no
// effect.
DiscBytes wrapGcz(const DiscBytes& disc, const GczOptions& options) {
    const std::size_t blockSize = options.blockSize;
    const std::size_t blockCount = (disc.size() + blockSize - 1) / blockSize;
    libdeflate_compressor* compressor = libdeflate_alloc_compressor(6);
    if (compressor == nullptr)
        throw std::bad_alloc();

    std::vector<std::uint64_t> pointers;
    std::vector<std::uint32_t> checksums;
    DiscBytes data;
    for (std::size_t block = 0; block < blockCount; ++block) {
        const auto replaced = options.replacedBlocks.find(narrow(block));
        const bool isReplaced = replaced != options.replacedBlocks.end();
        const std::uint8_t* input =
            isReplaced ? replaced->second.data() : disc.data() + block * blockSize;
        const std::size_t inputSize = isReplaced
                                          ? replaced->second.size()
                                          : std::min(blockSize, disc.size() - block * blockSize);
        DiscBytes stored;
        // Counted from the start of the block data, not of the file. The top bit is free to mark
        // uncompressed blocks, as no real offset reaches it.
        std::uint64_t pointer = data.size();
        if (options.uncompressedBlocks.count(narrow(block)) != 0) {
            stored.assign(input, input + inputSize);
            pointer |= std::uint64_t{1} << 63;
        } else {
            // Sized for the worst case so that compression always has room, then shrunk to the
            // length actually written.
            stored.resize(libdeflate_zlib_compress_bound(compressor, inputSize));
            stored.resize(libdeflate_zlib_compress(compressor, input, inputSize, stored.data(),
                                                   stored.size()));
        }
        // Must come before the checksum: the stored checksum then matches the damaged bytes, and a
        // reader that verifies it still goes on to the broken stream. An empty stored block has no
        // byte to change.
        if (options.damagedBlocks.count(narrow(block)) != 0 && !stored.empty())
            stored[0] = 0xFF; // no valid zlib stream starts with this byte
        pointers.push_back(pointer);
        // Taken over the bytes as stored, not over the disc bytes; 1 is the starting value of
        // Adler-32.
        checksums.push_back(libdeflate_adler32(1, stored.data(), stored.size()));
        data.insert(data.end(), stored.begin(), stored.end());
    }
    libdeflate_free_compressor(compressor);

    // Each block adds 12 bytes of tables, an 8-byte pointer and a 4-byte checksum. With 3 blocks
    // the pointers start at 0x20, the checksums at 0x38 and the data at 0x44.
    DiscBytes file(gczHeaderSize + 12 * blockCount, 0);
    putLe32(file, 0, 0xB10BC001);
    // Counts only the block data, without the header and the tables.
    putLe64(file, GczHeader::compressedSize, data.size());
    // The real disc size, unaffected by replaced blocks; it tells how short the last block is.
    putLe64(file, GczHeader::discSize, disc.size());
    putLe32(file, GczHeader::blockSize, options.blockSize);
    putLe32(file, GczHeader::blockCount, narrow(blockCount));
    for (std::size_t block = 0; block < blockCount; ++block) {
        putLe64(file, GczHeader::pointers + 8 * block, pointers[block]);
        putLe32(file, GczHeader::pointers + 8 * blockCount + 4 * block, checksums[block]);
    }
    file.insert(file.end(), data.begin(), data.end());
    return file;
}
