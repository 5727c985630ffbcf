/*
 * Checks how a disc's file table is listed, both by discWalkFiles, which calls a visitor for each
 * entry, and by DiscFileTree, which keeps the entries. Images come from DiscImageBuilder, from
 * fixtures, or from raw tables made with tableOf and namesOf when the table must be broken. They
 * are opened as ordinary discs, and walk runs recordVisit over them, gathering a line of text and
 * a place per entry in a WalkResult. Most tests compare that with expected lines; the tree is
 * compared with the walk itself.
 */
#include "disc/DiscFileTree.h"
#include "disc/DiscImageBuilder.h"
#include "disc/DiscReader.h"
#include "disc/DiscWalk.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {

// The walk's failures, as the numbers of their kinds; 0 for none.
const int noFailure = int(DiscErrorKind::None);
const int shortHeaderFailure = int(DiscErrorKind::ShortDiscHeader);
const int badSizeFailure = int(DiscErrorKind::BadTableSize);
const int truncatedFailure = int(DiscErrorKind::TruncatedTable);
const int badCountFailure = int(DiscErrorKind::BadEntryCount);
const int pathTooLongFailure = int(DiscErrorKind::PathTooLong);

using Reader = std::unique_ptr<DiscReader>;

// One visit, as "path offset length" with a trailing "/" for directories.
using Visits = QStringList;

// Where each visited entry sits: its table index and its depth.
using Places = QList<QPair<quint32, quint32>>;

// The result is 0 for a walk without an error, also when the visitor stopped it, -1 for a failed
// walk, and -2 from walkImage when the image did not even open.
struct WalkResult {
    int result = 0;
    int failure = noFailure;
    Visits visits;
    Places places;
};

// Reaches recordVisit through the untyped user pointer. stopAfter is the number of visits after
// which to stop; -1 matches no count, so the walk then runs to its end.
struct Visitor {
    Visits visits;
    Places places;
    int stopAfter = -1;
};

QString describe(const QString& path, bool isDirectory, std::uint32_t offset,
                 std::uint32_t length) {
    return isDirectory ? path + "/" : QString("%1 %2 %3").arg(path).arg(offset).arg(length);
}

// Latin-1 turns each byte into one character, so path lengths in the tests equal byte counts. A
// nonzero return asks the walk to stop, and the count is compared after recording, so the entry
// that stops the walk is included.
int recordVisit(void* userData, const DiscWalkEntry& entry) {
    auto* visitor = static_cast<Visitor*>(userData);
    visitor->visits << describe(QString::fromLatin1(entry.path), entry.isDirectory, entry.offset,
                                entry.length);
    visitor->places << qMakePair(entry.index, entry.depth);
    return visitor->visits.size() == visitor->stopAfter ? 1 : 0;
}

QByteArray toByteArray(const DiscBytes& bytes) {
    return QByteArray(reinterpret_cast<const char*>(bytes.data()),
                      static_cast<qsizetype>(bytes.size()));
}

Reader openImage(const QString& path) {
    DiscOpening opening = discOpen(QFile::encodeName(path).constData());
    if (!opening.reader)
        qWarning("refused: %d", int(opening.error.kind));
    return std::move(opening.reader);
}

WalkResult walk(DiscReader* reader, int stopAfter = -1) {
    Visitor visitor;
    visitor.stopAfter = stopAfter;
    WalkResult walked;
    // The visits are copied out below even after a failure, so a test can check what was delivered
    // before it.
    const DiscError error = discWalkFiles(*reader, recordVisit, &visitor);
    walked.result = error ? -1 : 0;
    walked.failure = int(error.kind);
    walked.visits = visitor.visits;
    walked.places = visitor.places;
    return walked;
}

Reader openImageBytes(const QTemporaryDir& folder, const DiscBytes& image) {
    const QString path = folder.filePath("image.iso");
    if (!writeDiscBytes(path.toStdString(), image))
        qFatal("cannot write %s", qPrintable(path));
    return openImage(path);
}

WalkResult walkImage(const DiscBytes& image, int stopAfter = -1) {
    QTemporaryDir folder;
    const Reader reader = openImageBytes(folder, image);
    return reader ? walk(reader.get(), stopAfter) : WalkResult{-2, -1, {}, {}};
}

// A disc whose file table is `table`, given as is.
DiscBytes discWithTable(const DiscBytes& table) {
    return DiscImageBuilder().setFileTable(table).build();
}

// A root entry that counts `count` entries, followed by `entries` and the name bytes.
DiscBytes tableOf(std::uint32_t count, std::vector<RawFileTableEntry> entries,
                  const DiscBytes& names) {
    // The root goes in front, so the first of `entries` is entry 1. The count is written as given,
    // whether or not that many entries follow, and the tests for broken tables rely on this. A
    // directory's last field is the index after its last entry; for the root that is the total.
    entries.insert(entries.begin(), RawFileTableEntry{true, 0, 0, count});
    return rawFileTable(entries, names);
}

// Callers pass a std::string with an explicit length, because a plain literal would end at its
// first NUL. An entry's name offset counts from the start of these bytes: in "d\0x\0" the name x
// is at 2.
DiscBytes namesOf(const std::string& nulSeparated) {
    return DiscBytes(nulSeparated.begin(), nulSeparated.end());
}

// The builder decides where a file's bytes go, so the expected offset is taken from it. The tests
// call build() on the disc before they ask.
QString fileVisit(const std::string& path, const DiscImageBuilder& disc) {
    const PlacedFile file = disc.placedFile(path);
    return QString("%1 %2 %3").arg(QString::fromStdString(path)).arg(file.offset).arg(file.size);
}

} // namespace

// The walk's own tests are declared, and so run, before those that measure the tree against it. If
// both groups fail, start with the walk.
class DiscWalkTest : public QObject {
    Q_OBJECT

private slots:
    void visitsDirectoriesBeforeTheirContents();
    void fixturesMatchTheManifest_data();
    void fixturesMatchTheManifest();
    void everyContainerListsTheSameEntries();
    void refusesBrokenTables_data();
    void refusesBrokenTables();
    void skipsEntriesWithUnusableNames();
    void entersAtMostFifteenDirectories();
    void directoryEndIndexes();
    void visitorStopsTheWalk();
    void pathsOfAThousandBytesFail_data();
    void pathsOfAThousandBytesFail();
    void treeHoldsWhatTheWalkVisits_data();
    void treeHoldsWhatTheWalkVisits();
    void treeOfABrokenTableIsEmpty();
};

void DiscWalkTest::visitsDirectoriesBeforeTheirContents() {
    DiscImageBuilder disc;
    disc.addFile("c/d/a.bin", generatedBytes(10, 1));
    disc.addFile("c/b.bin", generatedBytes(20, 2));
    disc.addDirectory("c/empty");
    disc.addFile("e.bin", {});
    disc.addFile("common.ini", generatedBytes(30, 3));
    const WalkResult walked = walkImage(disc.build());
    QCOMPARE(walked.result, 0);
    QCOMPARE(walked.failure, noFailure);
    QCOMPARE(walked.visits,
             Visits({"c/", "c/d/", fileVisit("c/d/a.bin", disc), fileVisit("c/b.bin", disc),
                     "c/empty/", fileVisit("e.bin", disc), fileVisit("common.ini", disc)}));
    // Entry 0 is the root, which is not visited, so c is entry 1. The depth counts the directories
    // above an entry: c/d/a.bin has 2, and c/b.bin after it is back at 1.
    QCOMPARE(walked.places, Places({{1, 0}, {2, 1}, {3, 2}, {4, 1}, {5, 1}, {6, 0}, {7, 0}}));
}

void DiscWalkTest::fixturesMatchTheManifest_data() {
    QTest::addColumn<QString>("image");
    QTest::addColumn<int>("files");
    QTest::addColumn<qint64>("totalBytes");

    QFile manifest(QString(PELLTIDE_TEST_DATA) + "/manifest.txt");
    QVERIFY(manifest.open(QIODevice::ReadOnly | QIODevice::Text));
    while (!manifest.atEnd()) {
        const QString line = QString::fromUtf8(manifest.readLine()).trimmed();
        if (line.startsWith('#') || line.isEmpty())
            continue;
        // Field 0 is the image name, field 3 its number of files and field 4 their total length in
        // bytes; the other fields are not used here.
        const QStringList fields = line.split(" | ");
        QTest::newRow(qPrintable(fields[0]))
            << fields[0] << fields[3].toInt() << fields[4].toLongLong();
    }
}

void DiscWalkTest::fixturesMatchTheManifest() {
    QFETCH(QString, image);
    QFETCH(int, files);
    QFETCH(qint64, totalBytes);
    const Reader reader = openImage(QString(PELLTIDE_TEST_DATA) + "/" + image);
    QVERIFY(reader);
    const WalkResult walked = walk(reader.get());
    QCOMPARE(walked.result, 0);
    int fileCount = 0;
    qint64 sum = 0;
    for (const QString& visit : walked.visits) {
        if (visit.endsWith('/'))
            continue;
        ++fileCount;
        sum += visit.section(' ', -1).toLongLong();
    }
    QCOMPARE(fileCount, files);
    QCOMPARE(sum, totalBytes);
}

void DiscWalkTest::everyContainerListsTheSameEntries() {
    const QString data = PELLTIDE_TEST_DATA;
    const Reader plain = openImage(data + "/z7we.iso");
    QVERIFY(plain);
    const Visits visits = walk(plain.get()).visits;
    // Without this check, empty lists from failed walks would compare equal below and the test
    // would prove nothing.
    QVERIFY(!visits.filter(QRegularExpression("^common\\.ini ")).isEmpty());
    for (const char* name : {"/z7we.ciso", "/z7we.gcz"}) {
        const Reader reader = openImage(data + name);
        QVERIFY(reader);
        QCOMPARE(walk(reader.get()).visits, visits);
    }
}

void DiscWalkTest::refusesBrokenTables_data() {
    QTest::addColumn<QByteArray>("image");
    QTest::addColumn<int>("failure");

    // One byte short of the 0x440 bytes of a GameCube disc header. The magic is present, so the
    // image still opens and it is the walk that fails.
    QByteArray header(1087, '\0');
    header.replace(0x1C, 4, "\xC2\x33\x9F\x3D");
    QTest::newRow("header of 1087 bytes") << header << shortHeaderFailure;

    const DiscBytes fileA = namesOf(std::string("a\0", 2));
    const DiscBytes oneFile = tableOf(2, {{false, 0, 0x3000, 5}}, fileA);
    // The table itself keeps its 26 bytes, two entries of 12 and two name bytes; only the size
    // announced for it changes.
    auto withSize = [&](std::uint32_t size) {
        return toByteArray(
            DiscImageBuilder().setFileTable(oneFile).overrideFileTableSize(size).build());
    };
    QTest::newRow("size 11") << withSize(11) << badSizeFailure;
    QTest::newRow("size 0x1000001") << withSize(0x1000001) << badSizeFailure;
    // 16 MiB is still an accepted table size, so the failure comes from the image ending before
    // the table does.
    QTest::newRow("size 0x1000000, past the end") << withSize(0x1000000) << truncatedFailure;
    QTest::newRow("offset past the end")
        << toByteArray(DiscImageBuilder().overrideFileTableOffset(0x7FFFFFF0).build())
        << truncatedFailure;
    QByteArray cut = toByteArray(discWithTable(oneFile));
    cut.chop(1); // the table is the last thing on a disc without files
    QTest::newRow("image cut inside the table") << cut << truncatedFailure;

    QTest::newRow("count 0") << toByteArray(discWithTable(tableOf(0, {}, DiscBytes(20, 0))))
                             << badCountFailure;
    // The entries must leave at least one byte for names, so 12 times the count has to be below
    // the table's size. Here 12 is not below 12.
    QTest::newRow("12 bytes, count 1")
        << toByteArray(discWithTable(tableOf(1, {}, {}))) << badCountFailure;
    QTest::newRow("12 bytes, count 0")
        << toByteArray(discWithTable(tableOf(0, {}, {}))) << badCountFailure;
    QTest::newRow("entries fill the table, no names")
        << toByteArray(discWithTable(tableOf(2, {{false, 0, 0, 0}}, {}))) << badCountFailure;
    // Two entries and 11 more bytes make 35, one less than three entries take.
    QTest::newRow("count beyond the table")
        << toByteArray(discWithTable(tableOf(3, {{false, 0, 0, 0}}, DiscBytes(11, 0))))
        << badCountFailure;
    QTest::newRow("count 0xFFFFFFFF")
        << toByteArray(discWithTable(tableOf(0xFFFFFFFF, {}, DiscBytes(100, 0))))
        << badCountFailure;
}

void DiscWalkTest::refusesBrokenTables() {
    QFETCH(QByteArray, image);
    QFETCH(int, failure);
    QTemporaryDir folder;
    const QString path = folder.filePath("image.iso");
    QVERIFY(writeDiscBytes(path.toStdString(), DiscBytes(image.begin(), image.end())));
    const Reader reader = openImage(path);
    QVERIFY(reader);
    const WalkResult walked = walk(reader.get());
    QCOMPARE(walked.failure, failure);
    QCOMPARE(walked.result, -1);
    QCOMPARE(walked.visits, Visits());

    // The handle stays usable.
    char byte = 0;
    QCOMPARE(reader->read(0x1C, 1, &byte), 1);
    QCOMPARE(byte, '\xC2');
}

void DiscWalkTest::skipsEntriesWithUnusableNames() {
    // 13 bytes and a count of 1: a table with nothing in it.
    WalkResult walked = walkImage(discWithTable(tableOf(1, {}, {0})));
    QCOMPARE(walked.result, 0);
    QCOMPARE(walked.failure, noFailure);
    QCOMPARE(walked.visits, Visits());

    // Names: "a", "b", "dir", "c", then "tail" without its NUL at the very end of the table.
    const DiscBytes names = namesOf(std::string("a\0b\0dir\0c\0tail", 14));
    // The names take 14 bytes at offsets 0, 2, 4, 8 and 10, and the whole table has 98. Entry 2
    // points to 1000, and the name of entry 4 runs from offset 10 to the end of the table without
    // a NUL. Both are skipped, and the entries after them still come.
    const DiscBytes table = tableOf(7,
                                    {
                                        {false, 0, 100, 1},    // a
                                        {false, 1000, 200, 2}, // name past the table
                                        {true, 4, 0, 5},       // dir, holding the next one
                                        {false, 10, 300, 3},   // "tail": no NUL follows
                                        {false, 8, 400, 4},    // c, after dir
                                        {false, 2, 500, 5},    // b
                                    },
                                    names);
    walked = walkImage(discWithTable(table));
    QCOMPARE(walked.result, 0);
    // dir is visited although its one entry is skipped. It ends at index 5, so c, which is entry
    // 5, belongs to the root again.
    QCOMPARE(walked.visits, Visits({"a 100 1", "dir/", "c 400 4", "b 500 5"}));

    // A name offset that points exactly at the end of the table.
    const DiscBytes atEnd = tableOf(3, {{false, 2, 1, 1}, {false, 0, 2, 2}}, {'x', 0});
    walked = walkImage(discWithTable(atEnd));
    QCOMPARE(walked.visits, Visits({"x 2 2"}));
}

void DiscWalkTest::entersAtMostFifteenDirectories() {
    DiscImageBuilder disc;
    std::string path;
    for (int depth = 1; depth <= 16; ++depth)
        path += (depth > 1 ? "/d" : "d") + std::to_string(depth);
    disc.addFile(path + "/deep.bin", generatedBytes(8, 1));
    disc.addFile("top.bin", generatedBytes(9, 2));

    const WalkResult walked = walkImage(disc.build());
    QCOMPARE(walked.result, 0);
    Visits expected;
    QString open;
    for (int depth = 1; depth <= 15; ++depth) {
        open += QString(depth > 1 ? "/d%1" : "d%1").arg(depth);
        expected << open + "/";
    }
    const PlacedFile deep = disc.placedFile(path + "/deep.bin");
    // The path stops at d15: d16 gets no visit of its own and is also missing from the path of the
    // file it holds.
    expected << QString("%1/deep.bin %2 8").arg(open).arg(deep.offset);
    expected << fileVisit("top.bin", disc);
    QCOMPARE(walked.visits, expected);
    // The 16th directory is entry 16 and is not entered; its file sits at depth 15.
    QCOMPARE(walked.places.at(14), qMakePair(15u, 14u));
    QCOMPARE(walked.places.at(15), qMakePair(17u, 15u));
    QCOMPARE(walked.places.at(16), qMakePair(18u, 0u));
}

void DiscWalkTest::directoryEndIndexes() {
    // Directory "d" claims to end before itself (index 0); "e" claims more than the table
    // holds. Neither may make the walk misbehave: "d" holds nothing, "e" holds the rest.
    const DiscBytes names = namesOf(std::string("d\0x\0e\0y\0", 8));
    const DiscBytes table = tableOf(
        5, {{true, 0, 0, 0}, {false, 2, 10, 1}, {true, 4, 0, 0xFFFFFFFF}, {false, 6, 20, 2}},
        names);
    const WalkResult walked = walkImage(discWithTable(table));
    QCOMPARE(walked.result, 0);
    // An end at or before the directory itself closes d at once, so x sits at the root. The end of
    // e lies beyond the count of 5, so e runs to the last entry, y.
    QCOMPARE(walked.visits, Visits({"d/", "x 10 1", "e/", "e/y 20 2"}));
}

void DiscWalkTest::visitorStopsTheWalk() {
    DiscImageBuilder disc;
    disc.addFile("a.bin", generatedBytes(1, 1));
    disc.addFile("b.bin", generatedBytes(2, 2));
    disc.addFile("c/d.bin", generatedBytes(3, 3));
    const DiscBytes image = disc.build();

    // Stopping is not a failure: the result stays 0, and the entry that stopped the walk is the
    // last one recorded.
    WalkResult walked = walkImage(image, 1);
    QCOMPARE(walked.result, 0);
    QCOMPARE(walked.visits, Visits({fileVisit("a.bin", disc)}));

    walked = walkImage(image, 3);
    QCOMPARE(walked.result, 0);
    QCOMPARE(walked.visits.size(), 3);
    QCOMPARE(walked.visits.last(), "c/");
}

void DiscWalkTest::pathsOfAThousandBytesFail_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("isDirectory");
    QTest::addColumn<bool>("fits");

    // The limit is 1023 bytes for the whole path, separators included: 400 + 1 + 400 + 1 + 221
    // just fits, and one more f makes 1024. The slash that describe adds to a directory does not
    // count.
    const QString outer(400, 'o');
    QTest::newRow("directory path of 1023 bytes")
        << QString(511, 'o') + "/" + QString(511, 'i') << true << true;
    QTest::newRow("directory path of 1024 bytes")
        << QString(511, 'o') + "/" + QString(512, 'i') << true << false;
    QTest::newRow("file path of 1023 bytes")
        << outer + "/" + outer + "/" + QString(221, 'f') << false << true;
    QTest::newRow("file path of 1024 bytes")
        << outer + "/" + outer + "/" + QString(222, 'f') << false << false;
    QTest::newRow("file name of 1023 bytes") << QString(1023, 'f') << false << true;
    QTest::newRow("file name of 1024 bytes") << QString(1024, 'f') << false << false;
    QTest::newRow("file name of 5000 bytes") << QString(5000, 'f') << false << false;
}

void DiscWalkTest::pathsOfAThousandBytesFail() {
    QFETCH(QString, path);
    QFETCH(bool, isDirectory);
    QFETCH(bool, fits);
    DiscImageBuilder disc;
    if (isDirectory)
        disc.addDirectory(path.toStdString());
    else
        disc.addFile(path.toStdString(), generatedBytes(1, 1));

    const WalkResult walked = walkImage(disc.build());
    QCOMPARE(walked.result, fits ? 0 : -1);
    QCOMPARE(walked.failure, fits ? noFailure : pathTooLongFailure);
    if (fits)
        QCOMPARE(walked.visits.last().section(' ', 0, 0), isDirectory ? path + "/" : path);
}

void DiscWalkTest::treeHoldsWhatTheWalkVisits_data() {
    QTest::addColumn<QByteArray>("image");

    QFile fixture(QString(PELLTIDE_TEST_DATA) + "/z7we.iso");
    QVERIFY(fixture.open(QIODevice::ReadOnly));
    QTest::newRow("fixture") << fixture.readAll();

    DiscImageBuilder nested;
    std::string path;
    for (int depth = 1; depth <= 17; ++depth) {
        path += (depth > 1 ? "/d" : "d") + std::to_string(depth);
        // Each file is as long as its directory is deep, so files of the same name still differ in
        // their visits. The last two levels go beyond the 15 directories that the walk enters.
        nested.addFile(path + "/f.bin", generatedBytes(std::size_t(depth), std::uint32_t(depth)));
    }
    nested.addFile("d1/d2/after.bin", generatedBytes(3, 99));
    nested.addFile("top.bin", generatedBytes(9, 2));
    QTest::newRow("17 nested directories") << toByteArray(nested.build());

    const DiscBytes names = namesOf(std::string("d\0x\0e\0y\0", 8));
    QTest::newRow("hostile end indexes") << toByteArray(discWithTable(tableOf(
        5, {{true, 0, 0, 0}, {false, 2, 10, 1}, {true, 4, 0, 0xFFFFFFFF}, {false, 6, 20, 2}},
        names)));

    DiscImageBuilder emptyNames;
    // The number returned for a new directory serves as the parent of further entries, so a
    // directory with an empty name can be filled too. Such a name adds nothing to a path: a.bin is
    // listed as "a.bin", without a slash in front.
    const int unnamed = emptyNames.addDirectory(DiscImageBuilder::root, "");
    emptyNames.addFile(unnamed, "a.bin", generatedBytes(4, 4));
    emptyNames.addFile(emptyNames.addDirectory(unnamed, ""), "b.bin", generatedBytes(5, 5));
    QTest::newRow("empty directory names") << toByteArray(emptyNames.build());
}

void DiscWalkTest::treeHoldsWhatTheWalkVisits() {
    QFETCH(QByteArray, image);
    QTemporaryDir folder;
    const Reader reader = openImageBytes(folder, DiscBytes(image.begin(), image.end()));
    QVERIFY(reader);
    const WalkResult walked = walk(reader.get());
    QCOMPARE(walked.result, 0);

    DiscFileTree tree;
    QVERIFY(!tree.load(*reader));
    QCOMPARE(qsizetype(tree.size()), walked.visits.size());
    for (std::size_t position = 0; position < tree.size(); ++position) {
        const QString path = QString::fromLatin1(tree.path(position));
        // The tree numbers its entries in the order of the walk, so position n has to match visit
        // n.
        QCOMPARE(describe(path, tree.isDirectory(position), tree.fileOffset(position),
                          tree.fileLength(position)),
                 walked.visits.at(qsizetype(position)));
        // The parent is a directory visited earlier, and the path is its path and the name.
        const std::uint32_t parent = tree.parent(position);
        const QString name = QString::fromLatin1(tree.name(position));
        if (parent == DiscFileTree::atRoot) {
            QCOMPARE(path, name);
        } else {
            // A parent is a position in the tree, not an index in the disc's table. Checking that
            // it lies before the entry also keeps the isDirectory call within range.
            QVERIFY(parent < position && tree.isDirectory(parent));
            const QString above = QString::fromLatin1(tree.path(parent));
            // No slash is added below a directory whose path is empty, a case that comes from the
            // row with empty directory names.
            QCOMPARE(path, above.isEmpty() ? name : above + "/" + name);
        }
    }
}

void DiscWalkTest::treeOfABrokenTableIsEmpty() {
    DiscImageBuilder disc;
    disc.addFile("fits.bin", generatedBytes(1, 1));
    // The file before this one is fine, so the walk has already delivered an entry when it fails
    // on this name of 1100 bytes. The tree must not keep that entry.
    disc.addFile(std::string(1100, 'f'), generatedBytes(1, 2));
    QTemporaryDir folder;
    const Reader reader = openImageBytes(folder, disc.build());
    QVERIFY(reader);
    DiscFileTree tree;
    QCOMPARE(int(tree.load(*reader).kind), pathTooLongFailure);
    QCOMPARE(tree.size(), std::size_t(0));
}

QTEST_GUILESS_MAIN(DiscWalkTest)
#include "tst_discwalk.moc"
