/*
 * Writes disc images into temporary folders, opens them with discOpen and checks what the reader
 * delivers or why the image was refused. Many images are one small generated disc, wrapped as CISO
 * or GCZ and sometimes patched at chosen header or table positions; others are fixture files. The
 * data slots build containers as byte arrays, openBytes turns one into a reader, and readDisc
 * turns a read into bytes that can be compared with the unwrapped disc. Further tests count open
 * descriptors, capture standard error and overwrite a file under an open reader.
 */
#include "disc/DiscImageBuilder.h"
#include "disc/DiscReader.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char* const nkitNote =
    "[port] disc: NKit-processed image, the disc's padding was removed and rebuilt.\n"
    "[port] disc: the filesystem is complete, so it is read as an ordinary image.\n";

DiscError refusal(DiscErrorKind kind, const char* value = "") {
    return DiscError{kind, value, {}};
}

using Reader = std::unique_ptr<DiscReader>;

} // namespace

// Lets a QTest data column hold a DiscError. The macro specialises a Qt template at global scope,
// so the unnamed namespace is closed before it and opened again after.
Q_DECLARE_METATYPE(DiscError)

namespace {

QByteArray toByteArray(const DiscBytes& bytes) {
    return QByteArray(reinterpret_cast<const char*>(bytes.data()),
                      static_cast<qsizetype>(bytes.size()));
}

DiscBytes toDiscBytes(const QByteArray& bytes) {
    return DiscBytes(bytes.begin(), bytes.end());
}

QByteArray fixture(const QString& name) {
    QFile file(QString(PELLTIDE_TEST_DATA) + "/" + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(name));
    return file.readAll();
}

// A small disc with some files and a run of zero blocks at its end.
DiscBytes smallDisc() {
    // The minimum size brings the disc to 40960 bytes: 40 blocks of 1024, 20 of 2048 or 10 of
    // 4096. The block numbers and offsets used by the tests rest on this size.
    DiscImageBuilder disc;
    disc.addFile("common.ini", generatedBytes(700, 1));
    disc.addFile("data/level.bin", generatedBytes(9000, 2));
    disc.addFile("data/empty.bin", {});
    disc.addFile("movies/intro.thp", DiscBytes(5000, 0x5A));
    disc.setMinimumSize(40 * 1024);
    return disc.build();
}

// Counts the links in /proc/self/fd, Linux's list of this process's descriptors. Links to pipes or
// sockets lead to no path, and QDir lists those only with the System flag. Listing takes a
// descriptor itself, so only the difference between two counts means something.
int openDescriptorCount() {
    return static_cast<int>(QDir("/proc/self/fd")
                                .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)
                                .size());
}

// Writes `bytes` into a file of the folder and opens it; a refusal comes back in `error`.
Reader openBytes(const QTemporaryDir& folder, const QByteArray& bytes, DiscError* error) {
    // The name is the same for each call, so a second open in the same folder overwrites the first
    // image. The cache test uses this name to change the file under its reader.
    const QString path = folder.filePath("image.bin");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    file.close();
    DiscOpening opening = discOpen(QFile::encodeName(path).constData());
    if (error != nullptr)
        *error = opening.error;
    return std::move(opening.reader);
}

// What a read delivered: its result and the bytes up to it.
QByteArray readDisc(DiscReader* reader, quint64 offset, int length, int* result) {
    // The fill byte differs from the zeros that a container's gaps read as, so bytes that were
    // counted as delivered but not written show up in a comparison.
    QByteArray bytes(length, '\xEE');
    *result = reader->read(offset, static_cast<std::size_t>(length), bytes.data());
    // A result of -1 gives an empty array, and 10 bytes out of 100 give an array of 10, so callers
    // that compare only the bytes still notice a short read.
    bytes.truncate(std::max(*result, 0));
    return bytes;
}

// Sends standard error to a file for as long as it lives.
class StderrCapture {
public:
    // Flushes so that earlier text goes to the old target, keeps a duplicate of the old
    // descriptor, then puts the file in its place. Replacing descriptor 2 itself catches output
    // from any library in the process, not just Qt's.
    explicit StderrCapture(const QString& path) : path_(path) {
        std::fflush(stderr);
        saved_ = ::dup(STDERR_FILENO);
        const int file = ::open(QFile::encodeName(path).constData(),
                                O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        ::dup2(file, STDERR_FILENO);
        ::close(file);
    }
    // QVERIFY and QCOMPARE return from the test function when they fail; standard error is still
    // given back in that case.
    ~StderrCapture() { restore(); }

    QByteArray text() {
        restore();
        QFile file(path_);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private:
    // Takes effect once per capture: text() and the destructor both call it, and the later call
    // finds saved_ at -1.
    void restore() {
        if (saved_ < 0)
            return;
        std::fflush(stderr);
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
        saved_ = -1;
    }

    QString path_;
    int saved_ = -1;
};

} // namespace

// Qt Test runs the private slots in the order of declaration, and a slot with a partner ending in
// _data runs once per row of that partner. Each test makes its own temporary folder, so none
// depends on files left by another.
class DiscReaderTest : public QObject {
    Q_OBJECT

private slots:
    void containersReadTheSameBytes_data();
    void containersReadTheSameBytes();
    void readResults_data();
    void readResults();
    void opensOrRefuses_data();
    void opensOrRefuses();
    void unopenableFile();
    void nkitNoteOnEverySuccessfulOpen();
    void gczKeepsTheSixteenBlocksUsedLast();
    void missingArguments();
};

void DiscReaderTest::containersReadTheSameBytes_data() {
    QTest::addColumn<QByteArray>("container");
    QTest::addColumn<QByteArray>("disc");
    QTest::addColumn<QString>("format");
    QTest::addColumn<int>("blockSize");

    const QByteArray z7we = fixture("z7we.iso");
    QTest::newRow("plain fixture") << z7we << z7we << "raw" << 16384;
    QTest::newRow("CISO fixture") << fixture("z7we.ciso") << z7we << "CISO" << 16384;
    QTest::newRow("GCZ fixture") << fixture("z7we.gcz") << z7we << "GCZ" << 16384;

    const DiscBytes disc = smallDisc();
    const QByteArray discBytes = toByteArray(disc);
    QTest::newRow("CISO, zero blocks left out")
        << toByteArray(wrapCiso(disc, 2048)) << discBytes << "CISO" << 2048;
    QTest::newRow("CISO, every block stored")
        << toByteArray(wrapCiso(disc, 4096, true)) << discBytes << "CISO" << 4096;
    QTest::newRow("GCZ, small blocks")
        << toByteArray(wrapGcz(disc, GczOptions(1024))) << discBytes << "GCZ" << 1024;
    QTest::newRow("GCZ, some blocks stored as they are")
        << toByteArray(wrapGcz(disc, GczOptions(4096).withUncompressedBlocks({1, 2, 7, 9})))
        << discBytes << "GCZ" << 4096;
    // 40960 bytes make 13 full blocks of 3000 and 1960 bytes of a fourteenth, so shifts and masks
    // cannot replace the division and the disc ends inside a block.
    QTest::newRow("GCZ, block size not a power of two")
        << toByteArray(wrapGcz(disc, GczOptions(3000))) << discBytes << "GCZ" << 3000;
}

void DiscReaderTest::containersReadTheSameBytes() {
    QFETCH(QByteArray, container);
    QFETCH(QByteArray, disc);
    QFETCH(QString, format);
    QFETCH(int, blockSize);
    QTemporaryDir folder;
    DiscError error;
    const Reader reader = openBytes(folder, container, &error);
    QVERIFY2(reader, qPrintable(QByteArray::number(int(error.kind))));
    QCOMPARE(QString(reader->formatName()), format);

    int result = 0;
    QCOMPARE(readDisc(reader.get(), 0, int(disc.size()), &result), disc);

    // Reads that start and end on either side of block boundaries.
    const int size = int(disc.size());
    for (int boundary = blockSize; boundary < size; boundary += blockSize) {
        // With blocks of 1024 and the boundary at 1024, a start 3 bytes before it is offset 1021.
        // The lengths 1, 3, 4 and 1029 then stay inside block 0, end exactly on the boundary, take
        // one byte beyond it, and run through block 1 into the first 2 bytes of block 2.
        for (int before : {1, 3, 500}) {
            for (int length : {1, before, before + 1, before + blockSize + 2}) {
                const int offset = std::max(0, boundary - before);
                // Clipped to the disc, because the formats differ beyond its end: there a plain
                // image gives 0 bytes, a CISO gives zeros and a GCZ gives -1, as the rows of
                // readResults show.
                const int wanted = std::min(length, size - offset);
                QCOMPARE(readDisc(reader.get(), quint64(offset), wanted, &result),
                         disc.mid(offset, wanted));
            }
        }
    }
    // And anywhere, in no particular order, so that blocks are revisited.
    QRandomGenerator random(42);
    // The fixed seed repeats the same reads on each run. bounded(n) yields 0 to n - 1, so a length
    // is at least 1 and does not pass the end: at offset size - 1 it can only be 1.
    for (int i = 0; i < 400; ++i) {
        const int offset = random.bounded(size);
        const int length = 1 + random.bounded(std::min(size - offset, 3 * blockSize));
        QCOMPARE(readDisc(reader.get(), quint64(offset), length, &result),
                 disc.mid(offset, length));
        QCOMPARE(result, length);
    }
}

void DiscReaderTest::readResults_data() {
    QTest::addColumn<QByteArray>("container");
    QTest::addColumn<quint64>("offset");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("expected");
    QTest::addColumn<QByteArray>("expectedBytes"); // empty: not compared

    const DiscBytes disc = smallDisc();
    const QByteArray discBytes = toByteArray(disc);
    const quint64 size = disc.size();
    // Adding a length to this offset wraps around to a small number, so a range check that adds
    // first would let it through.
    const quint64 huge = ~quint64{0};

    const QByteArray plain = discBytes;
    QTest::newRow("plain, across the end")
        << plain << size - 10 << 100 << 10 << discBytes.right(10);
    QTest::newRow("plain, at the end") << plain << size << 100 << 0 << QByteArray();
    QTest::newRow("plain, length 0") << plain << quint64{0} << 0 << 0 << QByteArray();
    // 2^63 does not fit a signed 64-bit file offset, so this is an error, while a read exactly at
    // the end gives 0.
    QTest::newRow("plain, offset beyond any file")
        << plain << (quint64{1} << 63) << 100 << -1 << QByteArray();
    QTest::newRow("plain, last offset") << plain << huge << 100 << -1 << QByteArray();

    const QByteArray ciso = toByteArray(wrapCiso(disc, 2048));
    // The map has 32760 entries whatever the size of the disc, so this container spans 67092480
    // bytes although the disc has 40960. Blocks that are not stored read as zeros up to there.
    const quint64 cisoEnd = quint64{32760} * 2048;
    QTest::newRow("CISO, past the disc reads zeros")
        << ciso << size << 3000 << 3000 << QByteArray(3000, '\0');
    QTest::newRow("CISO, across the last block")
        << ciso << cisoEnd - 5 << 100 << 5 << QByteArray(5, '\0');
    QTest::newRow("CISO, at the last block") << ciso << cisoEnd << 100 << 0 << QByteArray();
    QTest::newRow("CISO, last offset") << ciso << huge << 100 << 0 << QByteArray();
    // With every block stored the file ends where the disc does, so a cut file ends it early.
    QByteArray cisoCut = toByteArray(wrapCiso(disc, 2048, true));
    cisoCut.chop(1000);
    const quint64 cut = size - 1000;
    QTest::newRow("CISO, stored block cut short")
        << cisoCut << cut - 20 << 100 << 20 << discBytes.mid(int(cut) - 20, 20);

    const QByteArray gcz = toByteArray(wrapGcz(disc, GczOptions(1024)));
    QTest::newRow("GCZ, past the last block") << gcz << size << 10 << -1 << QByteArray();
    // The block index is 2^32, which cut down to 32 bits would be block 0 and would deliver data.
    QTest::newRow("GCZ, block index beyond 32 bits")
        << gcz << (quint64{1} << 32) * 1024 << 10 << -1 << QByteArray();
    QTest::newRow("GCZ, last offset") << gcz << huge << 10 << -1 << QByteArray();
    QTest::newRow("GCZ, across the end") << gcz << size - 10 << 100 << 10 << discBytes.right(10);

    // A last block shorter than a block, stored as it is: reads stop at its end.
    DiscBytes shortTail = disc;
    shortTail.resize(size - 300);
    // 40660 bytes end 724 bytes into block 39. A read at 40650 therefore gets 10 bytes, and one at
    // 40660 gets 0 although it still falls in block 39.
    const quint64 tailBlock = (size - 300) / 1024;
    const QByteArray storedTail = toByteArray(
        wrapGcz(shortTail, GczOptions(1024).withUncompressedBlocks({quint32(tailBlock)})));
    QTest::newRow("GCZ, into a short stored block")
        << storedTail << size - 310 << 100 << 10 << discBytes.mid(int(size) - 310, 10);
    QTest::newRow("GCZ, past the end of a short stored block")
        << storedTail << size - 300 << 100 << 0 << QByteArray();

    // A damaged block ends a read that reaches it, with the bytes before it.
    const QByteArray damaged = toByteArray(wrapGcz(disc, GczOptions(1024).withDamagedBlocks({5})));
    QTest::newRow("GCZ, damaged block")
        << damaged << quint64{5 * 1024 + 10} << 10 << -1 << QByteArray();
    // Offset 5096 lies in block 4, whose last 24 bytes reach up to 5120. They are delivered, and
    // the failure of block 5 behind them only ends the read.
    QTest::newRow("GCZ, up to a damaged block")
        << damaged << quint64{4 * 1024 + 1000} << 100 << 24 << discBytes.mid(4 * 1024 + 1000, 24);

    // Pointers that run backwards, a stored size larger than any block's, a block that lies
    // beyond the end of the file.
    // Blocks that inflate to nothing, or to more than a block.
    QTest::newRow("GCZ, block inflates to nothing")
        << toByteArray(wrapGcz(disc, GczOptions(1024).withBlockContents(3, {})))
        << quint64{3 * 1024} << 10 << -1 << QByteArray();
    QTest::newRow("GCZ, block inflates to more than a block")
        << toByteArray(wrapGcz(disc, GczOptions(1024).withBlockContents(3, DiscBytes(1025, 1))))
        << quint64{3 * 1024} << 10 << -1 << QByteArray();
    // Together with the row above this puts the limit exactly at the block size: 1025 inflated
    // bytes fail and 1024 are accepted. The replaced contents are all ones, hence the expected
    // bytes.
    QTest::newRow("GCZ, block inflates to exactly a block")
        << toByteArray(wrapGcz(disc, GczOptions(1024).withBlockContents(3, DiscBytes(1024, 1))))
        << quint64{3 * 1024} << 10 << 10 << QByteArray(10, '\x01');

    DiscBytes backwards = wrapGcz(disc, GczOptions(1024));
    // Pointer 3 says where block 3 starts and pointer 4 where it ends, so a start of 0x7FFFFFFF
    // lies far behind the end.
    putLe64(backwards, GczHeader::pointers + 8 * 3, 0x7FFFFFFF);
    QTest::newRow("GCZ, block ends before it starts")
        << toByteArray(backwards) << quint64{3 * 1024} << 10 << -1 << QByteArray();
    DiscBytes oversized = wrapGcz(disc, GczOptions(1024));
    // Moves the end of block 3 to 0. Taken as an unsigned number, end minus start is then far
    // larger than a block.
    putLe64(oversized, GczHeader::pointers + 8 * 4, 0);
    QTest::newRow("GCZ, stored block too large")
        << toByteArray(oversized) << quint64{3 * 1024} << 10 << -1 << QByteArray();
    DiscBytes beyondFile = wrapGcz(disc, GczOptions(1024).withUncompressedBlocks({39}));
    // The top bit marks a block as stored uncompressed; the other bits are its offset. The last
    // block ends at compressedSize, so offset 0xFFFFFFF and end 0x10000000 claim a plausible
    // single byte, and it is the end of the file that makes the read fail.
    putLe64(beyondFile, GczHeader::pointers + 8 * 39, (quint64{1} << 63) | 0xFFFFFFF);
    putLe64(beyondFile, GczHeader::compressedSize, 0x10000000);
    QTest::newRow("GCZ, stored block beyond the file")
        << toByteArray(beyondFile) << quint64{39 * 1024} << 10 << -1 << QByteArray();
    DiscBytes farBeyond = wrapGcz(disc, GczOptions(1024).withUncompressedBlocks({39}));
    // This sets the flag and an offset of 2^63 - 1, the largest signed 64-bit value, so adding the
    // start of the block data to it no longer fits that type.
    putLe64(farBeyond, GczHeader::pointers + 8 * 39, ~quint64{0});
    putLe64(farBeyond, GczHeader::compressedSize, ~quint64{0});
    QTest::newRow("GCZ, stored block at the largest offset")
        << toByteArray(farBeyond) << quint64{39 * 1024} << 10 << -1 << QByteArray();
}

void DiscReaderTest::readResults() {
    QFETCH(QByteArray, container);
    QFETCH(quint64, offset);
    QFETCH(int, length);
    QFETCH(int, expected);
    QFETCH(QByteArray, expectedBytes);
    QTemporaryDir folder;
    DiscError error;
    const Reader reader = openBytes(folder, container, &error);
    QVERIFY2(reader, qPrintable(QByteArray::number(int(error.kind))));

    int result = 0;
    const QByteArray bytes = readDisc(reader.get(), offset, length, &result);
    QCOMPARE(result, expected);
    if (!expectedBytes.isEmpty())
        QCOMPARE(bytes, expectedBytes);
}

void DiscReaderTest::opensOrRefuses_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<DiscError>("refusal"); // none: opens
    QTest::addColumn<QString>("format");

    auto magicAt = [](int size, int at, quint32 magic) {
        DiscBytes bytes(size, 0);
        putBe32(bytes, at, magic);
        return toByteArray(bytes);
    };
    const quint32 gameCube = DiscHeader::gameCubeMagicValue;
    // The GameCube magic takes bytes 0x1C to 0x1F, so 32 bytes is the shortest file that can hold
    // it.
    QTest::newRow("31 bytes") << magicAt(31, 0x18, 0) << refusal(DiscErrorKind::TooSmall) << "";
    QTest::newRow("32 bytes with the GameCube magic")
        << magicAt(32, 0x1C, gameCube) << DiscError{} << "raw";
    QByteArray both = magicAt(32, 0x1C, gameCube);
    both.replace(0x18, 4, magicAt(4, 0, DiscHeader::wiiMagicValue));
    QTest::newRow("both magics") << both << DiscError{} << "raw";
    QTest::newRow("Wii magic") << magicAt(600, 0x18, DiscHeader::wiiMagicValue)
                               << refusal(DiscErrorKind::WiiDisc) << "";
    QTest::newRow("no magic") << QByteArray(4096, '\0') << refusal(DiscErrorKind::UnknownFormat)
                              << "";

    // The GameCube magic stays in place at 0x1C, so these rows also show that the four signature
    // bytes at the start take precedence over it.
    QByteArray rvz = magicAt(64, 0x1C, gameCube);
    rvz.replace(0, 4, QByteArray("RVZ\x01", 4));
    QTest::newRow("RVZ header") << rvz << refusal(DiscErrorKind::Reencoded, "rvz") << "";
    QByteArray wia = rvz;
    wia.replace(0, 3, "WIA");
    QTest::newRow("WIA header") << wia << refusal(DiscErrorKind::Reencoded, "wia") << "";
    QByteArray notRvz = rvz;
    notRvz[3] = '\x02';
    QTest::newRow("RVZ and another byte, with the GameCube magic")
        << notRvz << DiscError{} << "raw";
    notRvz.replace(0x1C, 4, QByteArray(4, '\0'));
    QTest::newRow("RVZ and another byte") << notRvz << refusal(DiscErrorKind::UnknownFormat) << "";
    QTest::newRow("RVZ fixture") << fixture("z7we.rvz") << refusal(DiscErrorKind::Reencoded, "rvz")
                                 << "";
    QTest::newRow("WIA fixture") << fixture("z7we.wia") << refusal(DiscErrorKind::Reencoded, "wia")
                                 << "";
    QTest::newRow("NKit GCZ fixture") << fixture("z7wp-nkit.gcz") << DiscError{} << "GCZ";
    QTest::newRow("plain image of 100 bytes")
        << magicAt(100, 0x1C, gameCube) << DiscError{} << "raw";

    const DiscBytes disc = smallDisc();
    const DiscBytes firstBlock(disc.begin(), disc.begin() + 4096);
    auto ciso = [&](quint32 blockSize, DiscBytes map, const DiscBytes& stored) {
        DiscBytes file = cisoHeader(blockSize, map);
        file.insert(file.end(), stored.begin(), stored.end());
        return toByteArray(file);
    };
    QTest::newRow("CISO block size 2047")
        << ciso(2047, {1}, firstBlock) << refusal(DiscErrorKind::CisoBadBlockSize) << "";
    QTest::newRow("CISO block size 2048")
        << ciso(2048, {1, 1}, firstBlock) << DiscError{} << "CISO";
    // The largest block size accepted. The file holds only 4096 bytes of this 64 MiB block, and
    // that is enough for opening.
    QTest::newRow("CISO block size 0x4000000")
        << ciso(0x4000000, {1}, firstBlock) << DiscError{} << "CISO";
    QTest::newRow("CISO block size 0x4000001")
        << ciso(0x4000001, {1}, firstBlock) << refusal(DiscErrorKind::CisoBadBlockSize) << "";
    QTest::newRow("CISO block size 0")
        << ciso(0, {1}, firstBlock) << refusal(DiscErrorKind::CisoBadBlockSize) << "";
    QTest::newRow("CISO ending inside its map") << toByteArray(cisoHeader(2048, {1})).left(0x7FFF)
                                                << refusal(DiscErrorKind::CisoShortMap) << "";
    QTest::newRow("CISO first block not stored")
        << ciso(2048, {0, 1}, firstBlock) << refusal(DiscErrorKind::CisoFirstBlockMissing) << "";
    // Block 0 is marked as stored, so the missing first block is not the reason for the refusal.
    // The bad value sits in the last map byte, which is found only if the whole map is checked.
    DiscBytes mapWithTwo(32760, 0);
    mapWithTwo[0] = 1;
    mapWithTwo[32759] = 2;
    QTest::newRow("CISO map byte 2")
        << ciso(2048, mapWithTwo, firstBlock) << refusal(DiscErrorKind::CisoBadMap) << "";
    // Inside a container the open needs the first 516 bytes of the disc. A plain image of 515
    // bytes does open, as nkitNoteOnEverySuccessfulOpen shows.
    QTest::newRow("CISO first block 515 bytes")
        << ciso(2048, {1}, DiscBytes(disc.begin(), disc.begin() + 515))
        << refusal(DiscErrorKind::ContainerTruncated) << "";
    QTest::newRow("CISO first block 516 bytes")
        << ciso(2048, {1}, DiscBytes(disc.begin(), disc.begin() + 516)) << DiscError{} << "CISO";
    QTest::newRow("CISO of something else") << ciso(2048, {1}, DiscBytes(4096, 0x11))
                                            << refusal(DiscErrorKind::NotGameCubeInside) << "";
    QTest::newRow("CISO of a Wii disc")
        << ciso(2048, {1}, toDiscBytes(magicAt(2048, 0x18, DiscHeader::wiiMagicValue)))
        << refusal(DiscErrorKind::NotGameCubeInside) << "";

    // Wraps the disc first and then overwrites one little-endian header field, so the rest of the
    // file still matches the original options. A field offset of 0 means no change.
    auto gcz = [&](const GczOptions& options, std::size_t field = 0, quint32 value = 0) {
        DiscBytes file = wrapGcz(disc, options);
        if (field != 0)
            putLe32(file, field, value);
        return toByteArray(file);
    };
    QTest::newRow("GCZ block size 1023") << gcz(GczOptions(1024), GczHeader::blockSize, 1023)
                                         << refusal(DiscErrorKind::GczBadHeader) << "";
    QTest::newRow("GCZ block size 1024") << gcz(GczOptions(1024)) << DiscError{} << "GCZ";
    QTest::newRow("GCZ block size 0x1000000") << gcz(GczOptions(0x1000000)) << DiscError{} << "GCZ";
    QTest::newRow("GCZ block size 0x1000001")
        << gcz(GczOptions(0x1000000), GczHeader::blockSize, 0x1000001)
        << refusal(DiscErrorKind::GczBadHeader) << "";
    QTest::newRow("GCZ block count 0") << gcz(GczOptions(1024), GczHeader::blockCount, 0)
                                       << refusal(DiscErrorKind::GczBadHeader) << "";
    QTest::newRow("GCZ block count 1") << gcz(GczOptions(0x10000)) << DiscError{} << "GCZ";
    // Passes the header test, but a file this short cannot hold the table it announces.
    QTest::newRow("GCZ block count 0x4000000")
        << gcz(GczOptions(1024), GczHeader::blockCount, 0x4000000)
        << refusal(DiscErrorKind::GczShortTable) << "";
    QTest::newRow("GCZ block count 0x4000001")
        << gcz(GczOptions(1024), GczHeader::blockCount, 0x4000001)
        << refusal(DiscErrorKind::GczBadHeader) << "";
    // The pointers start at 0x20 and take 8 bytes per block, so for 40 blocks they end at 352;
    // this cut leaves 351 bytes.
    QTest::newRow("GCZ ending inside its table") << gcz(GczOptions(1024)).left(0x20 + 8 * 40 - 1)
                                                 << refusal(DiscErrorKind::GczShortTable) << "";
    // The pointers and 4 more bytes per block end at 512. The tables are complete here, but no
    // block data follows, so the first block cannot be read.
    QTest::newRow("GCZ ending after its table") << gcz(GczOptions(1024)).left(0x20 + 12 * 40)
                                                << refusal(DiscErrorKind::ContainerTruncated) << "";
    // Opening reads the first block to check the disc inside, so damage there refuses the image at
    // once. Damage in block 5, in readResults, shows only when a read reaches it.
    QTest::newRow("GCZ first block damaged") << gcz(GczOptions(1024).withDamagedBlocks({0}))
                                             << refusal(DiscErrorKind::ContainerTruncated) << "";
    QTest::newRow("GCZ first block stored as it is")
        << gcz(GczOptions(1024).withUncompressedBlocks({0})) << DiscError{} << "GCZ";
    QTest::newRow("GCZ of something else")
        << toByteArray(wrapGcz(DiscBytes(4096, 0x11), GczOptions(1024)))
        << refusal(DiscErrorKind::NotGameCubeInside) << "";
}

void DiscReaderTest::opensOrRefuses() {
    QFETCH(QByteArray, file);
    QFETCH(DiscError, refusal);
    QFETCH(QString, format);
    QTemporaryDir folder;
    // Taken before the open, because a refusal must not leave the file's descriptor behind.
    const int descriptorsBefore = openDescriptorCount();
    DiscError error;
    const Reader reader = openBytes(folder, file, &error);
    QCOMPARE(int(error.kind), int(refusal.kind));
    QCOMPARE(error.value, refusal.value);
    if (!refusal) {
        QVERIFY(reader);
        QCOMPARE(QString(reader->formatName()), format);
    } else {
        QVERIFY(!reader);
        QCOMPARE(openDescriptorCount(), descriptorsBefore);
    }
}

void DiscReaderTest::unopenableFile() {
    QTemporaryDir folder;
    const int descriptorsBefore = openDescriptorCount();
    const QByteArray missing = QFile::encodeName(folder.filePath("missing.iso"));
    DiscOpening opening = discOpen(missing.constData());
    QVERIFY(!opening.reader);
    QCOMPARE(int(opening.error.kind), int(DiscErrorKind::CannotOpen));
    QCOMPARE(opening.error.value, missing.toStdString());

    // Only a regular file is read: opening a FIFO without a writer would wait, and a device
    // may never end. The open returns at once for each.
    const QByteArray fifo = QFile::encodeName(folder.filePath("fifo"));
    QCOMPARE(::mkfifo(fifo.constData(), 0600), 0);
    for (const QByteArray& path :
         {QFile::encodeName(folder.path()), fifo, QByteArray("/dev/zero")}) {
        opening = discOpen(path.constData());
        QVERIFY(!opening.reader);
        QCOMPARE(int(opening.error.kind), int(DiscErrorKind::NotRegularFile));
    }

    // A long path is named whole.
    const QByteArray longPath = "/" + QByteArray(3000, 'a');
    opening = discOpen(longPath.constData());
    QVERIFY(!opening.reader);
    QCOMPARE(int(opening.error.kind), int(DiscErrorKind::CannotOpen));
    QCOMPARE(opening.error.value, longPath.toStdString());
    QCOMPARE(openDescriptorCount(), descriptorsBefore);
}

void DiscReaderTest::nkitNoteOnEverySuccessfulOpen() {
    QTemporaryDir folder;
    const QByteArray nkitPlain =
        toByteArray(DiscImageBuilder().setNkitMarker(true).setGameId("Z7WP01").build());
    const QByteArray nkitCiso = toByteArray(wrapCiso(toDiscBytes(nkitPlain), 2048));
    {
        StderrCapture capture(folder.filePath("stderr.txt"));
        QVERIFY(openBytes(folder, nkitPlain, nullptr));
        // The same image is opened twice to show that the note comes with each open and not once
        // per process. With the CISO and the GCZ that makes four notes.
        QVERIFY(openBytes(folder, nkitPlain, nullptr));
        QVERIFY(openBytes(folder, nkitCiso, nullptr));
        QVERIFY(openBytes(folder, fixture("z7wp-nkit.gcz"), nullptr));
        QCOMPARE(capture.text(), QByteArray(nkitNote).repeated(4));
    }
    {
        // Only a successful open writes the note; other images write nothing.
        QByteArray nkitWithoutMagic = nkitPlain;
        nkitWithoutMagic.replace(0x1C, 4, QByteArray(4, '\0'));
        // 515 bytes keep the magic but end before the marker is complete, so the image opens
        // without a note.
        QByteArray nkitTooShortForMarker = nkitPlain.left(515);
        StderrCapture capture(folder.filePath("stderr.txt"));
        QVERIFY(!openBytes(folder, nkitWithoutMagic, nullptr));
        QVERIFY(openBytes(folder, nkitTooShortForMarker, nullptr));
        QVERIFY(openBytes(folder, fixture("z7we.gcz"), nullptr));
        QVERIFY(openBytes(folder, fixture("z7we.iso"), nullptr));
        QCOMPARE(capture.text(), QByteArray());
    }
}

void DiscReaderTest::gczKeepsTheSixteenBlocksUsedLast() {
    const DiscBytes disc = smallDisc();
    const DiscBytes gcz = wrapGcz(disc, GczOptions(1024));
    const qint64 blockCount = 40;
    // The header takes 0x20 bytes and the tables 12 per block, so the block data starts at 512.
    const qint64 dataStart = 0x20 + 12 * blockCount;
    QCOMPARE(disc.size(), std::size_t(blockCount * 1024));
    QTemporaryDir folder;
    DiscError error;
    const Reader reader = openBytes(folder, toByteArray(gcz), &error);
    QVERIFY2(reader, qPrintable(QByteArray::number(int(error.kind))));

    // Reads 3 bytes well inside one block, so a call concerns a single cache slot. A failed read
    // gives an empty array, which cannot equal the 3 bytes from blockOnDisc.
    auto readBlock = [&](int block) {
        int result = 0;
        const QByteArray bytes = readDisc(reader.get(), quint64(block) * 1024 + 7, 3, &result);
        return result == 3 ? bytes : QByteArray();
    };
    auto blockOnDisc = [&](int block) { return toByteArray(disc).mid(block * 1024 + 7, 3); };

    // Blocks 1..16 fill the cache (block 0, read by the open, goes first); block 1 is used
    // again, so block 2 is the one used longest ago when block 17 comes in.
    for (int block = 1; block <= 16; ++block)
        QCOMPARE(readBlock(block), blockOnDisc(block));
    QCOMPARE(readBlock(1), blockOnDisc(1));
    // From the one used longest ago, the cache now holds blocks 3 to 16, then 1, then 17.
    QCOMPARE(readBlock(17), blockOnDisc(17));

    // From now on every block inflated anew fails, so a read that succeeds came from the cache.
    QFile file(folder.filePath("image.bin"));
    // ReadWrite keeps the existing file instead of truncating it, so the reader's open descriptor
    // sees the new bytes. The header and tables before dataStart stay as they were.
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.seek(dataStart));
    QVERIFY(file.write(QByteArray(file.size() - dataStart, '\xFF')) > 0);
    file.close();

    // These reads also renew their blocks. The order is then 5 to 15, 1, 3, 16, 17, 4, which makes
    // block 5 the next to go.
    for (int block : {1, 3, 16, 17, 4})
        QCOMPARE(readBlock(block), blockOnDisc(block));
    QCOMPARE(readBlock(2), QByteArray());
    // That failed fetch emptied the slot used longest ago (block 5's); block 6 is still kept.
    QCOMPARE(readBlock(6), blockOnDisc(6));
    QCOMPARE(readBlock(5), QByteArray());
}

void DiscReaderTest::missingArguments() {
    QTemporaryDir folder;
    const Reader reader = openBytes(folder, fixture("z7we.iso"), nullptr);
    QVERIFY(reader);
    char byte = 0;
    // A null buffer is an error even at a valid offset, while a length of 0 succeeds with 0 bytes.
    QCOMPARE(reader->read(0, 1, nullptr), -1);
    QCOMPARE(reader->read(0, 0, &byte), 0);
}

// Runs the tests under QCoreApplication, so no display is needed. The moc output is included here
// because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_GUILESS_MAIN(DiscReaderTest)
#include "tst_discreader.moc"
