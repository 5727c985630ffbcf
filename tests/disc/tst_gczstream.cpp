// A copy out of a GCZ through the stream that inflates on every core delivers exactly what the
// reader delivers, read for read: the same bytes, the same short counts where the stored disc
// ends, the same failures at a damaged block, and reads that leave the order still answered.

#include "disc/DiscFileTree.h"
#include "disc/DiscImageBuilder.h"
#include "disc/DiscReader.h"
#include "disc/DiscStream.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>
#include <memory>
#include <vector>

namespace {

using Extents = std::vector<DiscExtent>;

// Hands a plain vector to streamExtents through the extent list interface. It keeps its own copy,
// and each test declares it before the stream, so the list is destroyed only after the stream that
// was given it.
class ExtentVector final : public DiscExtentList {
public:
    explicit ExtentVector(Extents extents) : extents_(std::move(extents)) {}
    std::size_t extentCount() const override { return extents_.size(); }
    // The index is not checked, so callers must stay below extentCount().
    DiscExtent extent(std::size_t index) const override { return extents_[index]; }

private:
    Extents extents_;
};

// One read as the copy makes it: its result and the bytes it delivered.
struct Read {
    int result = 0;
    QByteArray bytes;
    // Compares the result as well as the bytes, so a failed read (-1, say) and an end of data (0)
    // differ although both carry no bytes. It also lets QCOMPARE take whole lists of reads.
    bool operator==(const Read&) const = default;
};

QByteArray fixture(const char* name) {
    QFile file(QString(PELLTIDE_TEST_DATA) + "/" + name);
    // qFatal ends the whole test program, so a missing fixture can never reach a test as an empty
    // image.
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", name);
    return file.readAll();
}

QByteArray toByteArray(const DiscBytes& bytes) {
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
}

// Returns null when the image is refused, after a warning with the kind of error, so callers must
// check the result before they use it.
std::unique_ptr<DiscReader> openFile(const QString& path) {
    DiscOpening opening = discOpen(QFile::encodeName(path).constData());
    if (!opening.reader)
        qWarning("refused: %d", int(opening.error.kind));
    return std::move(opening.reader);
}

// The disc's header files and every file in table order, as an extraction reads them, and a
// stretch that runs past the end of the stored disc.
Extents extentsOf(DiscReader& reader, std::uint64_t discSize) {
    // The three stretches touch: 0x440 + 0x2000 = 0x2440, so the reads run on from 0 to 0x2460
    // without a gap.
    Extents extents{{0, 0x440}, {0x440, 0x2000}, {0x2440, 0x20}};
    DiscFileTree tree;
    // load() gives a false value on success. If the tree cannot be loaded, the list is just the
    // three header stretches and the one at the end.
    if (!tree.load(reader)) {
        for (std::size_t position = 0; position < tree.size(); ++position) {
            if (!tree.isDirectory(position))
                extents.push_back({tree.fileOffset(position), tree.fileLength(position)});
        }
    }
    // Only the first 100 bytes of this stretch lie within the disc size. The subtraction is
    // unsigned, so the size must be at least 100.
    extents.push_back({discSize - 100, 5000});
    return extents;
}

// Reads each extent in chunks of at most `chunk` bytes, going on after a short count and
// stopping an extent at a count of 0 or an error, as the extraction does.
template <typename Source>
QList<Read> copyReads(Source& source, const Extents& extents, std::size_t chunk) {
    QList<Read> reads;
    for (const DiscExtent& extent : extents) {
        // An extent of 5000 bytes in chunks of 3000 asks for 3000 and then 2000. An empty file has
        // length 0 and makes no read at all.
        for (std::uint64_t done = 0; done < extent.length;) {
            const std::size_t wanted =
                std::size_t(std::min<std::uint64_t>(chunk, extent.length - done));
            // The filler shows up in the comparison if a read reports more bytes than it wrote.
            QByteArray bytes(qsizetype(wanted), '\xEE');
            const int result = source.read(extent.offset + done, wanted, bytes.data());
            bytes.truncate(std::max(result, 0));
            // Recorded before the loop can break, so the failing or empty read that ends an extent
            // is compared too.
            reads.append({result, bytes});
            // Without this a count of 0 would repeat the same read for ever, since `done` would
            // not grow.
            if (result <= 0)
                break;
            done += std::uint64_t(result);
        }
    }
    return reads;
}

DiscBytes testDisc() {
    DiscImageBuilder disc;
    // The id is the first six bytes of the disc; stopsWhileItWorksAhead reads it back from offset
    // 0.
    disc.setGameId("Z7WE01");
    disc.addFile("common.ini", generatedBytes(700, 1));
    disc.addFile("data/level.bin", generatedBytes(90000, 2));
    disc.addFile("data/empty.bin", {});
    disc.addFile("movies/intro.thp", DiscBytes(50000, 0x5A));
    disc.addFile("movies/outro.thp", generatedBytes(70001, 3));
    return disc.build();
}

} // namespace

class GczStreamTest : public QObject {
    Q_OBJECT

private slots:
    void readsWhatTheReaderReads_data();
    void readsWhatTheReaderReads();
    void readsOutOfOrderToo();
    void stopsWhileItWorksAhead();
};

// A chunk of 0x400000 takes each file of testDisc in one read across many small blocks, while the
// small chunks make several reads fall inside one block. Blocks are counted from 0, so damaged
// block 40 of 1024 bytes covers disc offsets 40960 to 41983.
void GczStreamTest::readsWhatTheReaderReads_data() {
    QTest::addColumn<QByteArray>("gcz");
    QTest::addColumn<int>("chunk");

    const DiscBytes disc = testDisc();
    QTest::newRow("fixture") << fixture("z7we.gcz") << 0x400000;
    QTest::newRow("NKit fixture") << fixture("z7wp-nkit.gcz") << 0x400000;
    QTest::newRow("fixture, small chunks") << fixture("z7we.gcz") << 3000;
    QTest::newRow("1 KiB blocks") << toByteArray(wrapGcz(disc, GczOptions(1024))) << 0x400000;
    QTest::newRow("blocks larger than a chunk")
        << toByteArray(wrapGcz(disc, GczOptions(0x10000))) << 5000;
    QTest::newRow("blocks stored as they are")
        << toByteArray(wrapGcz(disc, GczOptions(1024).withUncompressedBlocks({3, 20, 21, 60})))
        << 0x400000;
    QTest::newRow("a damaged block inside a file")
        << toByteArray(wrapGcz(disc, GczOptions(1024).withDamagedBlocks({40}))) << 0x400000;
    QTest::newRow("a damaged block, small chunks")
        << toByteArray(wrapGcz(disc, GczOptions(1024).withDamagedBlocks({40}))) << 1500;
    // The cut removes the tail only. The header stays whole, so the image still states its full
    // disc size while its later blocks are gone.
    const QByteArray whole = toByteArray(wrapGcz(disc, GczOptions(1024)));
    QTest::newRow("cut short inside the blocks") << whole.left(whole.size() * 6 / 10) << 0x400000;
    QTest::newRow("cut short, small chunks") << whole.left(whole.size() * 6 / 10) << 1500;
    QTest::newRow("a short block inside the disc")
        << toByteArray(wrapGcz(disc, GczOptions(1024).withBlockContents(30, DiscBytes(10, 7))))
        << 0x400000;
    QTest::newRow("the largest blocks")
        << toByteArray(wrapGcz(disc, GczOptions(0x1000000))) << 0x400000;
}

void GczStreamTest::readsWhatTheReaderReads() {
    QFETCH(QByteArray, gcz);
    QFETCH(int, chunk);
    QTemporaryDir folder;
    const QString path = folder.filePath("image.gcz");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(gcz) == gcz.size());
    file.close();

    // Two readers on the same file keep the comparison honest: nothing the reference reads can
    // change the state of the reader that is streamed from.
    const std::unique_ptr<DiscReader> reference = openFile(path);
    const std::unique_ptr<DiscReader> streamed = openFile(path);
    QVERIFY(reference && streamed);
    QCOMPARE(QByteArray(streamed->formatName()), QByteArray("GCZ"));
    const auto discSize = qFromLittleEndian<quint64>(gcz.constData() + GczHeader::discSize);
    const ExtentVector extents(extentsOf(*reference, discSize));
    Extents list;
    for (std::size_t i = 0; i < extents.extentCount(); ++i)
        list.push_back(extents.extent(i));

    const QList<Read> expected = copyReads(*reference, list, std::size_t(chunk));
    const std::unique_ptr<DiscStream> stream = streamed->streamExtents(extents);
    const QList<Read> got = copyReads(*stream, list, std::size_t(chunk));
    // A failed QCOMPARE leaves the function, so the loop below can index both lists by the same
    // count.
    QCOMPARE(got.size(), expected.size());
    for (qsizetype i = 0; i < got.size(); ++i) {
        QCOMPARE(got[i].result, expected[i].result);
        QVERIFY2(got[i].bytes == expected[i].bytes, qPrintable(QString("read %1").arg(i)));
    }
}

void GczStreamTest::readsOutOfOrderToo() {
    const QByteArray gcz = fixture("z7we.gcz");
    QTemporaryDir folder;
    const QString path = folder.filePath("image.gcz");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(gcz) == gcz.size());
    file.close();
    const std::unique_ptr<DiscReader> reference = openFile(path);
    const std::unique_ptr<DiscReader> streamed = openFile(path);
    QVERIFY(reference && streamed);

    // The third extent, 0x10000 to 0x18000, lies inside the first, 0x8000 to 0x28000, so the list
    // goes back over bytes it has already covered.
    const ExtentVector extents({{0x8000, 0x20000}, {0x40000, 0x20000}, {0x10000, 0x8000}});
    const std::unique_ptr<DiscStream> stream = streamed->streamExtents(extents);
    // Out of order, back to the order, then a stretch already passed.
    const Extents reads{
        {0x40000, 0x1000}, {0x8000, 0x20000}, {0x41000, 0x1F000}, {0x0, 0x800}, {0x10000, 0x8000}};
    // The read at 0 belongs to none of the extents, yet it must be answered like the rest. With
    // chunks of 0x3000, the stretch of 0x20000 takes ten full reads and one of 0x2000.
    QCOMPARE(copyReads(*stream, reads, 0x3000), copyReads(*reference, reads, 0x3000));
}

void GczStreamTest::stopsWhileItWorksAhead() {
    const QByteArray gcz = toByteArray(wrapGcz(testDisc(), GczOptions(1024)));
    QTemporaryDir folder;
    const QString path = folder.filePath("image.gcz");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(gcz) == gcz.size());
    file.close();
    const std::unique_ptr<DiscReader> reader = openFile(path);
    QVERIFY(reader);
    // The stream is promised 600000 bytes, and at most 3000 of them are read before it is
    // destroyed.
    const ExtentVector extents({{0, 200000}, {0, 200000}, {0, 200000}});
    for (int reads = 0; reads < 4; ++reads) {
        // The stream dies at the end of each pass, the first time without a single read, and the
        // next pass starts a new one on the same reader.
        const std::unique_ptr<DiscStream> stream = reader->streamExtents(extents);
        QByteArray bytes(1000, '\0');
        for (int i = 0; i < reads; ++i)
            QCOMPARE(stream->read(std::uint64_t(i) * 1000, 1000, bytes.data()), 1000);
    }
    // The reader is its own again once the stream has gone.
    QByteArray header(6, '\0');
    QCOMPARE(reader->read(0, 6, header.data()), 6);
    QCOMPARE(header, QByteArray("Z7WE01"));
}

QTEST_GUILESS_MAIN(GczStreamTest)
#include "tst_gczstream.moc"
