/*
 * Works out where the five header files of an extracted game lie on the disc and how long each is,
 * without copying their contents. The disc header gives the offsets of the main program and the
 * file table; the sizes of the apploader and the main program have to be computed from their own
 * headers. Both computed sizes are checked against a limit before the list is filled.
 */
#include "disc/SysFiles.h"

#include "disc/ByteOrder.h"
#include "paths/GameDataLayout.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

constexpr qint64 discHeaderSize = 0x440;
constexpr qint64 secondHeaderSize = 0x2000;
// The two headers lie back to back from the start of the disc, so this is 0x440 + 0x2000 = 0x2440.
constexpr qint64 apploaderOffset = discHeaderSize + secondHeaderSize;
constexpr qint64 apploaderHeaderSize = 32;
constexpr qint64 mainProgramHeaderSize = 256;
constexpr int mainProgramSections = 18; // 7 code sections, then 11 data sections

// Far beyond anything this game's disc holds: a header claiming more is damaged.
constexpr qint64 apploaderSizeLimit = 0x1000000;
constexpr qint64 mainProgramSizeLimit = 0x4000000;

// A short read counts as a failure, so no header is ever parsed half filled.
bool readExactly(DiscReader& reader, unsigned char* destination, qint64 length,
                 std::uint64_t offset) {
    return reader.read(offset, std::size_t(length), destination) == length;
}

DiscError failure(DiscErrorKind kind) {
    return DiscError{kind, {}, {}};
}

// The main program ends where its furthest non-empty section ends; its header alone is 256.
qint64 mainProgramSize(const unsigned char* header) {
    // Sections at 0x100 with size 0x2000 and at 0x2100 with size 0x500 give 0x2600, in whatever
    // order the header lists them. An empty section is skipped, so its offset cannot stretch the
    // result.
    qint64 size = mainProgramHeaderSize;
    for (int i = 0; i < mainProgramSections; ++i) {
        const qint64 sectionOffset = readBigEndian32(header + 4 * i);
        const qint64 sectionSize = readBigEndian32(header + 0x90 + 4 * i);
        if (sectionSize != 0)
            size = std::max(size, sectionOffset + sectionSize);
    }
    return size;
}

} // namespace

DiscError readSysFiles(DiscReader& reader, QList<SysFile>& files) {
    std::array<unsigned char, apploaderOffset> headers{};
    std::array<unsigned char, apploaderHeaderSize> apploaderHeader{};
    if (!readExactly(reader, headers.data(), apploaderOffset, 0) ||
        !readExactly(reader, apploaderHeader.data(), apploaderHeaderSize, apploaderOffset))
        return failure(DiscErrorKind::HeaderUnreadable);
    // These fields sit in the last 0x20 bytes of the disc header, already read into `headers`.
    const qint64 mainProgramOffset = readBigEndian32(headers.data() + 0x420);
    const qint64 fileTableOffset = readBigEndian32(headers.data() + 0x424);
    const qint64 fileTableSize = readBigEndian32(headers.data() + 0x428);

    std::array<unsigned char, mainProgramHeaderSize> mainProgramHeader{};
    if (!readExactly(reader, mainProgramHeader.data(), mainProgramHeaderSize,
                     std::uint64_t(mainProgramOffset)))
        return failure(DiscErrorKind::HeaderUnreadable);

    // The sum starts from a qint64, so two large 32-bit sizes cannot wrap round and slip under the
    // limit.
    const qint64 apploaderSize = apploaderHeaderSize +
                                 readBigEndian32(apploaderHeader.data() + 0x14) +
                                 readBigEndian32(apploaderHeader.data() + 0x18);
    const qint64 programSize = mainProgramSize(mainProgramHeader.data());
    if (apploaderSize > apploaderSizeLimit || programSize > mainProgramSizeLimit)
        return failure(DiscErrorKind::ProgramTooLarge);

    // Assigned only once every read and check has passed; on failure the caller's list stays as it
    // was.
    files = {
        {GameDataLayout::sysFilePath(GameDataLayout::bootFileName), 0, discHeaderSize},
        {GameDataLayout::sysFilePath("bi2.bin"), discHeaderSize, secondHeaderSize},
        {GameDataLayout::sysFilePath("apploader.img"), apploaderOffset, apploaderSize},
        {GameDataLayout::sysFilePath("main.dol"), mainProgramOffset, programSize},
        {GameDataLayout::sysFilePath("fst.bin"), fileTableOffset, fileTableSize},
    };
    return {};
}
