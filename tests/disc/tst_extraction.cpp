/*
 * Runs the extraction of a disc image into a folder against images built in memory or taken from
 * fixtures, and checks the result, the failure text and what is left on disk. Nearly all tests go
 * through extractFromImage(), which opens the image, copies it and turns a DiscError into text;
 * the last one asks only for the names of the working folder and lock. The contract they share is
 * that a run ends with a complete destination folder or with no destination, working folder or
 * lock. Progress callbacks double as hooks for cancelling or disturbing a run at a known point.
 */
#include "disc/DiscErrorText.h"
#include "disc/Extraction.h"
#include "disc/ExtractionPlaces.h"
#include "disc/FolderContents.h"
#include "disc/TestDiscs.h"
#include "disc/TmpfsMount.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QtTest>
#include <atomic>
#include <climits>

namespace {

// The macro has to come from the build as a string literal without a trailing slash, because the
// tests add '/' and the fixture's name themselves.
const QString testData = QStringLiteral(PELLTIDE_TEST_DATA);

// The file closes when this returns, so the caller can open the path at once. A write that takes
// fewer bytes than given counts as a failure.
bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Adds up the apparent sizes of the files, not the disk blocks they use, so the sum can be
// compared with the byte counts that progress reports. Without the Hidden flag, names that start
// with a dot would be missing from it.
qint64 sizeOfTree(const QString& folder) {
    qint64 size = 0;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        size += it.fileInfo().size();
    }
    return size;
}

// The name goes into the root folder as a single entry, slashes included. That is how names such
// as "../escape.bin" get into the file table; ownDiscWithFiles() takes paths and makes folders out
// of them instead.
QByteArray ownDiscWithFileNamed(const std::string& name) {
    DiscImageBuilder disc = ownDisc();
    disc.addFile(DiscImageBuilder::root, name, generatedBytes(10, 3));
    return bytesOf(disc.build());
}

// ownDisc() with more files, by path; the folders on the way are made or reused.
QByteArray ownDiscWithFiles(const std::vector<std::string>& paths) {
    DiscImageBuilder disc = ownDisc();
    for (const std::string& path : paths)
        disc.addFile(path, generatedBytes(10, 3));
    return bytesOf(disc.build());
}

// The hidden entries in `folder`: what an extraction keeps beside its destination.
QStringList hiddenEntriesIn(const QString& folder) {
    // System also lists links that point nowhere, which QDir leaves out otherwise, so a stray
    // dangling link with a leading dot counts too.
    return QDir(folder)
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
        .filter(QRegularExpression("^\\."));
}

// Keeps both arguments of each progress call, in order, so that a test can judge the whole
// sequence after the run. The callable holds a pointer to this object, so the log must stay in
// place and outlive the extraction.
struct ProgressLog {
    QList<qint64> written;
    QList<qint64> totals;
    ExtractProgress callable() {
        return [this](qint64 done, qint64 total) {
            written.append(done);
            totals.append(total);
        };
    }
};

// Shared by the tests that do not cancel. It is const, so no test can raise it and affect those
// that run later; cancels() brings a flag of its own.
const std::atomic<bool> notCancelled{false};

// Opens and inspects the image, then extracts it; a failure's reason comes back in `message` in
// the console's words, which is left alone otherwise.
ExtractResult extractFromImage(const QString& image, const QString& destination,
                               const ExtractProgress& progress, const std::atomic<bool>* cancelFlag,
                               QString* message = nullptr) {
    DiscError error;
    // The opened image is handed on without a check here, so a failure to open it comes back
    // through the same error as a failed copy. The "no image" row of refusesBeforeWriting() relies
    // on that.
    const ExtractResult result =
        extractDiscFiles(openDiscImage(image), destination, progress, cancelFlag, &error);
    if (result == ExtractResult::Failed && message)
        *message = discErrorText(error);
    return result;
}

} // namespace

// Qt Test runs the private slots in the order they are declared. A slot whose name ends in _data
// is not a test: it fills the table for the slot it is named after, which then runs once per row.
// A new slot has to be declared here or it will not run.
class ExtractionTest : public QObject {
    Q_OBJECT

private slots:
    void reproducesTheDiscTree_data();
    void reproducesTheDiscTree();
    void refusesBeforeWriting_data();
    void refusesBeforeWriting();
    void createsMissingParents();
    void cancels_data();
    void cancels();
    void truncatedInsideTheLastFile();
    void gczExtractsWhatItsDiscHolds_data();
    void gczExtractsWhatItsDiscHolds();
    void damagedGczBlockInsideAFile();
    void refusesWhenSpaceIsShort();
    void fullDiskLeavesNothing();
    void explainsFoldersItCannotMake_data();
    void explainsFoldersItCannotMake();
    void sizesTheMainProgram_data();
    void sizesTheMainProgram();
    void replacesLeftOverWorkingFolder_data();
    void replacesLeftOverWorkingFolder();
    void keepsASecondRunOut();
    void failsWhenTheWorkingFolderVanishes_data();
    void failsWhenTheWorkingFolderVanishes();
    void extractsUnderLongNames_data();
    void extractsUnderLongNames();
    void namesItsPlacesAfterTheDestination_data();
    void namesItsPlacesAfterTheDestination();
};

// One disc in three containers. All rows are held to the same checksums, so the container must
// make no difference to the files that come out.
void ExtractionTest::reproducesTheDiscTree_data() {
    QTest::addColumn<QString>("image");
    QTest::newRow("plain") << "z7we.iso";
    QTest::newRow("GCZ") << "z7we.gcz";
    QTest::newRow("CISO") << "z7we.ciso";
}

void ExtractionTest::reproducesTheDiscTree() {
    QFETCH(QString, image);
    QTemporaryDir target;
    const QString destination = target.filePath("Z7WE01");
    ProgressLog progress;
    QString message;

    const ExtractResult result = extractFromImage(testData + '/' + image, destination,
                                                  progress.callable(), &notCancelled, &message);
    QCOMPARE(result, ExtractResult::Done);
    QCOMPARE(message, QString());
    QCOMPARE(checksumsOf(destination), fixtureChecksums(testData));
    // Hidden entries are listed as well, so this fails if the lock or the working folder stays
    // behind next to the finished folder.
    QCOMPARE(QDir(target.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{"Z7WE01"});

    QVERIFY(!progress.written.isEmpty());
    // The total is measured on the finished tree, so what progress announces must cover the files
    // under sys as well as the game's own. It has to be the same in each call, and the last call
    // must reach it.
    const qint64 total = sizeOfTree(destination);
    QCOMPARE(progress.written.last(), total);
    QVERIFY(std::all_of(progress.totals.begin(), progress.totals.end(),
                        [total](qint64 each) { return each == total; }));
    // The count may stand still between two calls but must not go back.
    QVERIFY(std::is_sorted(progress.written.begin(), progress.written.end()));
}

// Each row gives an image, a destination, something to put in the way beforehand and the exact
// text of the refusal. The names in the refusals are relative to the game's file tree, not to the
// destination folder.
void ExtractionTest::refusesBeforeWriting_data() {
    QTest::addColumn<QByteArray>("image"); // empty: no file at the image path
    QTest::addColumn<QString>("destinationName");
    QTest::addColumn<QString>("setup");
    // %DEST% and %PARENT% stand for the destination and its folder, native separators.
    QTest::addColumn<QString>("message");

    const QByteArray valid = bytesOf(ownDisc().build());
    const QString unsafe = "The image names a file \"%1\", which cannot be written safely. No copy "
                           "of this game has one; the image is damaged or has been altered.";
    QTest::newRow("dot-dot") << ownDiscWithFileNamed("../escape.bin") << "Z7WE01"
                             << "" << unsafe.arg("../escape.bin");
    QTest::newRow("dot-dot inside") << ownDiscWithFileNamed("x/../../escape.bin") << "Z7WE01"
                                    << "" << unsafe.arg("x/../../escape.bin");
    QTest::newRow("dot") << ownDiscWithFileNamed(".") << "Z7WE01"
                         << "" << unsafe.arg(".");
    QTest::newRow("leading slash") << ownDiscWithFileNamed("/escape.bin") << "Z7WE01"
                                   << "" << unsafe.arg("/escape.bin");
    QTest::newRow("doubled slash") << ownDiscWithFileNamed("a//b.bin") << "Z7WE01"
                                   << "" << unsafe.arg("a//b.bin");
    QTest::newRow("backslash") << ownDiscWithFileNamed("..\\escape.bin") << "Z7WE01"
                               << "" << unsafe.arg("..\\escape.bin");
    QTest::newRow("colon") << ownDiscWithFileNamed("C:escape.bin") << "Z7WE01"
                           << "" << unsafe.arg("C:escape.bin");
    QTest::newRow("control byte") << ownDiscWithFileNamed("a\nb.bin") << "Z7WE01"
                                  << "" << unsafe.arg("a\nb.bin");
    // A lone 0xE9 is not valid UTF-8. The message has to show the byte as the Latin-1 character it
    // stands for, so the text still names the file.
    QTest::newRow("byte above 0x7E") << ownDiscWithFileNamed("caf\xe9.bin") << "Z7WE01"
                                     << "" << unsafe.arg(QString::fromLatin1("caf\xe9.bin"));

    // The folder without a name sits inside "a", so its path is "a", a slash and nothing more. The
    // refusal names that folder and not b.bin inside it.
    DiscImageBuilder emptyFolderName = ownDisc();
    const int folder = emptyFolderName.addDirectory(DiscImageBuilder::root, "a");
    emptyFolderName.addFile(emptyFolderName.addDirectory(folder, ""), "b.bin",
                            generatedBytes(4, 4));
    QTest::newRow("empty folder name") << bytesOf(emptyFolderName.build()) << "Z7WE01"
                                       << "" << unsafe.arg("a/");
    QTest::newRow("device name") << ownDiscWithFileNamed("con.txt") << "Z7WE01"
                                 << "" << unsafe.arg("con.txt");
    // Device names are matched regardless of case, and for folders too. The refusal stops at the
    // folder, so the file below it is not mentioned.
    QTest::newRow("device name as a folder") << ownDiscWithFiles({"Lpt1/x.bin"}) << "Z7WE01"
                                             << "" << unsafe.arg("Lpt1");
    QTest::newRow("trailing dot") << ownDiscWithFiles({"team/readme."}) << "Z7WE01"
                                  << "" << unsafe.arg("team/readme.");
    QTest::newRow("trailing space") << ownDiscWithFileNamed("readme ") << "Z7WE01"
                                    << "" << unsafe.arg("readme ");
    // ownDisc() already holds this file, so the second entry repeats a path exactly. The next two
    // rows differ from existing names only in case, which would fall together on a file system
    // that ignores case.
    QTest::newRow("same path twice") << ownDiscWithFiles({"team/file001.bin"}) << "Z7WE01"
                                     << "" << unsafe.arg("team/file001.bin");
    QTest::newRow("files differing in case") << ownDiscWithFiles({"team/FILE001.bin"}) << "Z7WE01"
                                             << "" << unsafe.arg("team/FILE001.bin");
    QTest::newRow("folders differing in case") << ownDiscWithFiles({"Team/other.bin"}) << "Z7WE01"
                                               << "" << unsafe.arg("Team");
    QTest::newRow("file where a folder must go") << ownDiscWithFileNamed("team") << "Z7WE01"
                                                 << "" << unsafe.arg("team");
    // 1.4 million empty files named "f" under 14 folders: the second one repeats the first.
    QString floodedPath;
    // Builds the path expected in the message: 14 names of 68 equal letters, from a to n, each
    // followed by a slash. That makes 14 * 69 = 966 characters before the final "f", so the
    // message must carry a very long path whole.
    for (char letter = 'a'; letter < 'a' + 14; ++letter)
        floodedPath += QString(68, QLatin1Char(letter)) + '/';
    QTest::newRow("flooded file table")
        << bytesOf(DiscImageBuilder().setFileTable(floodedFileTable(14, 68, 0x1000000)).build())
        << "Z7WE01"
        << "" << unsafe.arg(floodedPath + 'f');

    const QString exists = "%DEST% already exists. Extracting only ever writes a new folder.";
    QTest::newRow("destination is an empty folder") << valid << "Z7WE01"
                                                    << "folder" << exists;
    // The link's target does not exist, so a check that follows links would find nothing there.
    // The refusal has to come from looking at the link itself.
    QTest::newRow("destination is a dangling link") << valid << "Z7WE01"
                                                    << "link" << exists;

    QTest::newRow("no image") << QByteArray() << "Z7WE01"
                              << ""
                              << "There is no such file.";
    DiscImageBuilder other;
    other.setGameId("GQZE99").setTitle("Quartz Rally");
    other.addFile("common.ini", generatedBytes(10, 5));
    QTest::newRow("other game") << bytesOf(other.build()) << "Z7WE01"
                                << ""
                                << "This is a readable disc image, but of another game (Quartz "
                                   "Rally).";

    const QString tooLarge =
        "The image's header describes a program far larger than this game's. It is damaged.";
    // The two sizes in the apploader's header are added to the 32 bytes of that header: 32 +
    // (0x1000000 - 32) + 1 = 0x1000001, one byte more than 16 MiB. Neither size exceeds 16 MiB
    // alone, so only the sum can trigger the refusal.
    DiscBytes bigApploader = ownDisc().build();
    putBe32(bigApploader, DiscHeader::apploader + 0x14, 0x1000000 - 32);
    putBe32(bigApploader, DiscHeader::apploader + 0x18, 1);
    QTest::newRow("apploader too large") << bytesOf(bigApploader) << "Z7WE01"
                                         << "" << tooLarge;
    // Index 17 is the last of the program's 18 sections; offsets start at 0 of its header and
    // sizes at 0x90. The section ends at 0x100 + (0x4000000 - 0x100 + 1) = 0x4000001, one byte
    // more than 64 MiB, while its size alone stays below that.
    DiscBytes bigProgram = ownDisc().build();
    const std::uint32_t programOffset = getBe32(bigProgram, DiscHeader::dolOffset);
    putBe32(bigProgram, programOffset + 0x90 + 4 * 17, 0x4000000 - 0x100 + 1);
    putBe32(bigProgram, programOffset + 4 * 17, 0x100);
    QTest::newRow("main program too large") << bytesOf(bigProgram) << "Z7WE01"
                                            << "" << tooLarge;

    DiscImageBuilder lostProgram = ownDisc();
    lostProgram.overrideDolOffset(0x7FFFFF00);
    QTest::newRow("main program header past the end")
        << bytesOf(lostProgram.build()) << "Z7WE01"
        << ""
        << "The image could not be read past its header.";

    // "file" is an ordinary file here, so the folder "file/sub" cannot be made below it. The
    // system's own reason ends the message, and it names the parent, not the destination.
    QTest::newRow("parent under a file") << valid << "file/sub/Z7WE01"
                                         << "file in the way"
                                         << "Could not create %PARENT%: Not a directory";
}

void ExtractionTest::refusesBeforeWriting() {
    QFETCH(QByteArray, image);
    QFETCH(QString, destinationName);
    QFETCH(QString, setup);
    QFETCH(QString, message);

    QTemporaryDir images;
    QTemporaryDir target;
    const QString imagePath = images.filePath("disc.iso");
    // The row without an image leaves the path empty on purpose, so that opening fails because
    // there is no file.
    if (!image.isEmpty())
        QVERIFY(writeFile(imagePath, image));
    const QString destination = target.filePath(destinationName);
    if (setup == "folder")
        QVERIFY(QDir().mkdir(destination));
    else if (setup == "link")
        QVERIFY(QFile::link(target.filePath("nowhere"), destination));
    else if (setup == "file in the way")
        QVERIFY(writeFile(target.filePath("file"), "in the way"));
    // Taken after the setup, so the comparison at the end allows what the row itself put there and
    // nothing else. It would also show a destination, lock or parent folder made before the
    // refusal.
    const QStringList before = treeOf(target.path());

    QString text;
    const ExtractResult result = extractFromImage(imagePath, destination, {}, &notCancelled, &text);
    QCOMPARE(result, ExtractResult::Failed);
    message.replace("%DEST%", QDir::toNativeSeparators(destination));
    message.replace("%PARENT%", QDir::toNativeSeparators(QFileInfo(destination).path()));
    QCOMPARE(text, message);
    QCOMPARE(treeOf(target.path()), before);
    QCOMPARE(treeOf(images.path()), image.isEmpty() ? QStringList() : QStringList{"disc.iso"});
}

// Two levels are missing above the destination, and one has a space in its name. Both must be
// made, and the innermost must hold nothing but the result afterwards.
void ExtractionTest::createsMissingParents() {
    QTemporaryDir target;
    const QString destination = target.filePath("Game Data/nested/Z7WE01");
    const ExtractResult result =
        extractFromImage(testData + "/z7we.iso", destination, {}, &notCancelled);
    QCOMPARE(result, ExtractResult::Done);
    QCOMPARE(checksumsOf(destination), fixtureChecksums(testData));
    QCOMPARE(QDir(target.filePath("Game Data/nested"))
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{"Z7WE01"});
}

// The second column is the number of progress calls expected. With the flag raised beforehand
// there must be none; raised inside the first call, there must be no second one, so the flag has
// to be looked at before more data is reported.
void ExtractionTest::cancels_data() {
    QTest::addColumn<bool>("cancelledFirst");
    QTest::addColumn<int>("progressCalls");
    QTest::newRow("before the first chunk") << true << 0;
    QTest::newRow("during the copy") << false << 1;
}

void ExtractionTest::cancels() {
    QFETCH(bool, cancelledFirst);
    QFETCH(int, progressCalls);

    QTemporaryDir target;
    const QString parent = target.filePath("Game Data");
    std::atomic<bool> cancel{cancelledFirst};
    int calls = 0;
    const ExtractProgress progress = [&cancel, &calls](qint64, qint64) {
        ++calls;
        cancel = true;
    };
    // The starting text shows that cancelling does not touch the message; an empty string could
    // not tell "left alone" from "cleared".
    QString message = "untouched";
    const ExtractResult result =
        extractFromImage(testData + "/z7we.gcz", parent + "/Z7WE01", progress, &cancel, &message);
    QCOMPARE(result, ExtractResult::Cancelled);
    QCOMPARE(message, QString("untouched"));
    QCOMPARE(calls, progressCalls);
    // The parent was made by the run and stays after cancelling. Only what lies inside it, the
    // working folder and the lock, is cleared away.
    QVERIFY(QDir(parent).exists());
    QCOMPARE(treeOf(parent), QStringList());
}

void ExtractionTest::truncatedInsideTheLastFile() {
    DiscImageBuilder disc = ownDisc();
    disc.addFile("stadium/last.bin", generatedBytes(5000, 6));
    const PlacedFile last = disc.placedFiles().back();
    // The cut below must hit this file and no other, so the test first makes sure that it is the
    // last one placed in the image.
    QCOMPARE(last.path, std::string("stadium/last.bin"));
    DiscBytes image = disc.build();
    // Keeps 2500 of the file's 5000 bytes. The headers and the files before it are whole, so the
    // failure shows up only while the last file is being copied, after others have been written.
    image.resize(last.offset + last.size / 2);

    QTemporaryDir images;
    QTemporaryDir target;
    QVERIFY(writeDiscBytes(images.filePath("cut.iso").toStdString(), image));
    const QString parent = target.filePath("Game Data");
    QString message;
    const ExtractResult result = extractFromImage(images.filePath("cut.iso"), parent + "/Z7WE01",
                                                  {}, &notCancelled, &message);
    QCOMPARE(result, ExtractResult::Failed);
    QCOMPARE(message, QString("The image ends before the end of files/stadium/last.bin. It is "
                              "truncated or damaged."));
    QVERIFY(QDir(parent).exists());
    QCOMPARE(treeOf(parent), QStringList());
}

// A GCZ, extracted with its blocks inflated on every core, gives the same files as the plain
// image of the same disc, which is read straight through the GCZ's own reader.
void ExtractionTest::gczExtractsWhatItsDiscHolds_data() {
    QTest::addColumn<QByteArray>("gcz");
    // Gives empty bytes when the fixture cannot be read. The test turns that into a failure of its
    // own row instead of comparing nothing.
    const auto fixture = [](const char* name) {
        QFile file(testData + '/' + name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    // The files differ in how they meet the blocks: 300000 generated bytes span many of them, an
    // empty file has none, and 200000 equal bytes compress to very little.
    DiscImageBuilder disc = ownDisc();
    disc.addFile("stadium/pitch.bin", generatedBytes(300000, 7));
    disc.addFile("stadium/empty.bin", {});
    disc.addFile("stadium/stands.bin", DiscBytes(200000, 0x33));
    const DiscBytes image = disc.build();
    QTest::newRow("fixture") << fixture("z7we.gcz");
    QTest::newRow("NKit fixture") << fixture("z7wp-nkit.gcz");
    QTest::newRow("1 KiB blocks") << bytesOf(wrapGcz(image, GczOptions(1024)));
    // Blocks 5 and 6 are neighbours while 0 and 30 stand alone, so the copy has to change between
    // stored and compressed blocks in both directions.
    QTest::newRow("blocks stored as they are")
        << bytesOf(wrapGcz(image, GczOptions(0x4000).withUncompressedBlocks({0, 5, 6, 30})));
    QTest::newRow("the largest blocks") << bytesOf(wrapGcz(image, GczOptions(0x1000000)));
}

void ExtractionTest::gczExtractsWhatItsDiscHolds() {
    QFETCH(QByteArray, gcz);
    QVERIFY(!gcz.isEmpty());
    QTemporaryDir images;
    QTemporaryDir target;
    const QString gczPath = images.filePath("disc.gcz");
    const QString isoPath = images.filePath("disc.iso");
    QVERIFY(writeFile(gczPath, gcz));
    {
        // This scope must end before the extractions start: it closes the plain image, which
        // writes out what QFile still buffers, and lets go of the reader on the GCZ.
        const DiscOpening opening = discOpen(QFile::encodeName(gczPath).constData());
        QVERIFY(opening.reader);
        QFile iso(isoPath);
        QVERIFY(iso.open(QIODevice::WriteOnly));
        QByteArray chunk(0x100000, '\0');
        // The offset moves by what was really read, so a short read is continued where it stopped.
        // The loop ends when the reader has no more to give.
        for (std::uint64_t offset = 0;;) {
            const int got = opening.reader->read(offset, std::size_t(chunk.size()), chunk.data());
            if (got <= 0)
                break;
            QCOMPARE(iso.write(chunk.constData(), got), qint64(got));
            offset += std::uint64_t(got);
        }
    }

    ProgressLog progress;
    QString message;
    QCOMPARE(extractFromImage(isoPath, target.filePath("plain"), {}, &notCancelled, &message),
             ExtractResult::Done);
    QCOMPARE(extractFromImage(gczPath, target.filePath("gcz"), progress.callable(), &notCancelled,
                              &message),
             ExtractResult::Done);
    QCOMPARE(message, QString());
    // The reference is the plain image written above, not stored checksums, so rows built in
    // memory need no fixture data of their own.
    QCOMPARE(checksumsOf(target.filePath("gcz")), checksumsOf(target.filePath("plain")));
    QCOMPARE(progress.written.last(), sizeOfTree(target.filePath("gcz")));
}

// The copy stops at the block that does not inflate, naming the file it lies in, and leaves
// nothing behind, as the reader alone did.
void ExtractionTest::damagedGczBlockInsideAFile() {
    constexpr std::uint32_t blockSize = 0x4000;
    DiscImageBuilder disc = ownDisc();
    disc.addFile("stadium/pitch.bin", generatedBytes(300000, 7));
    disc.addFile("stadium/last.bin", generatedBytes(5000, 8));
    const PlacedFile pitch = disc.placedFile("stadium/pitch.bin");
    // Three blocks after the one where the file starts lies wholly inside it. A file at 0x9000
    // starts in block 2, so block 5 is damaged, which covers 0x14000 to 0x17FFF. At most 65536
    // bytes of the file are used up by the end of that block, out of 300000, so last.bin is not
    // involved.
    const auto damaged = std::uint32_t(pitch.offset / blockSize + 3);
    QTemporaryDir images;
    QTemporaryDir target;
    QVERIFY(writeFile(
        images.filePath("disc.gcz"),
        bytesOf(wrapGcz(disc.build(), GczOptions(blockSize).withDamagedBlocks({damaged})))));
    const QString parent = target.filePath("Game Data");
    QString message;
    QCOMPARE(extractFromImage(images.filePath("disc.gcz"), parent + "/Z7WE01", {}, &notCancelled,
                              &message),
             ExtractResult::Failed);
    QCOMPARE(message, QString("The image ends before the end of files/stadium/pitch.bin. It is "
                              "truncated or damaged."));
    QCOMPARE(treeOf(parent), QStringList());
}

void ExtractionTest::refusesWhenSpaceIsShort() {
    TmpfsMount volume(1536 * 1024);
    if (!volume.isMounted())
        QSKIP("mounting a tmpfs needs root");

    // Needs 2 MiB and one byte, on a volume with 1.5 MiB free: 3 MB needed, 1 MB free.
    auto discWithBigFile = [](std::size_t size) {
        DiscImageBuilder disc;
        disc.setApploaderSizes(0x400, 0x40).setDolSections({});
        disc.addFile("common.ini", generatedBytes(100, 1));
        disc.addFile("big.bin", generatedBytes(size, 2));
        return disc;
    };
    // Everything the extraction writes except big.bin: two fixed header blocks of 0x440 and 0x2000
    // bytes, the apploader with its 32-byte header, a program that is only its 256-byte header,
    // the file table and the 100 bytes of common.ini. The table is as long for an empty big.bin,
    // since a file's size has a field of fixed width there.
    const std::size_t headerFiles =
        0x440 + 0x2000 + (32 + 0x400 + 0x40) + 256 + discWithBigFile(0).fileTable().size() + 100;
    const DiscImageBuilder disc = discWithBigFile(2 * 1024 * 1024 + 1 - headerFiles);
    QTemporaryDir images;
    QVERIFY(writeDiscBytes(images.filePath("disc.iso").toStdString(), disc.build()));

    const QString parent = volume.path() + "/Game Data";
    QString message;
    const ExtractResult result = extractFromImage(images.filePath("disc.iso"), parent + "/Z7WE01",
                                                  {}, &notCancelled, &message);
    QCOMPARE(result, ExtractResult::Failed);
    // The need is rounded up and the free space down: just over 2 MiB reads as 3 MB, and about 1.5
    // MiB as 1 MB. The two numbers therefore cannot come out equal when space is short.
    QCOMPARE(message, QString("There is not enough free space there: the game's files need 3 MB "
                              "and the drive has 1 MB free."));
    QCOMPARE(treeOf(parent), QStringList());
}

void ExtractionTest::fullDiskLeavesNothing() {
    TmpfsMount volume(256 * 1024);
    if (!volume.isMounted())
        QSKIP("mounting a tmpfs needs root");

    // Few bytes in all, so the free-space check passes, but every file takes a page of its own.
    DiscImageBuilder disc;
    disc.addFile("common.ini", generatedBytes(100, 1));
    // With pages of 4 KiB the volume has 64 of them, fewer than the 200 files here, although these
    // hold one byte each. The disk thus fills up in the middle of the copy.
    for (int i = 0; i < 200; ++i)
        disc.addFile(QString("many/f%1.bin").arg(i).toStdString(), generatedBytes(1, i));
    QTemporaryDir images;
    QVERIFY(writeDiscBytes(images.filePath("disc.iso").toStdString(), disc.build()));
    const qint64 freeBefore = QStorageInfo(volume.path()).bytesAvailable();

    const QString parent = volume.path() + "/Game Data";
    QString message;
    const ExtractResult result = extractFromImage(images.filePath("disc.iso"), parent + "/Z7WE01",
                                                  {}, &notCancelled, &message);
    QCOMPARE(result, ExtractResult::Failed);
    // The path becomes part of a pattern, so its dots must be escaped. Which file meets the full
    // disk depends on the volume, hence the open number in the name.
    const QString working = QRegularExpression::escape(parent + "/.Z7WE01.extracting/");
    QVERIFY2(QRegularExpression("^Could not write " + working + "files/many/f\\d+\\.bin: .+$")
                 .match(message)
                 .hasMatch(),
             qPrintable(message));
    QCOMPARE(treeOf(parent), QStringList());
    // Free space has to return to the same figure, which also catches a file that was deleted but
    // is still held open and so no longer shows in a listing.
    QCOMPARE(QStorageInfo(volume.path()).bytesAvailable(), freeBefore);
}

void ExtractionTest::explainsFoldersItCannotMake_data() {
    QTest::addColumn<QString>("destinationName");
    QTest::addColumn<QString>("folderNamed"); // relative to the volume

    QTest::newRow("parent") << "Game Data/Z7WE01"
                            << "Game Data";
    // The parent is the mounted volume itself and already exists, so the lock is the first thing
    // to be made. Its name in the message shows that it comes before the working folder.
    QTest::newRow("lock beside the destination") << "Z7WE01"
                                                 << ".Z7WE01.lock";
}

void ExtractionTest::explainsFoldersItCannotMake() {
    QFETCH(QString, destinationName);
    QFETCH(QString, folderNamed);

    TmpfsMount volume(1024 * 1024);
    if (!volume.isMounted())
        QSKIP("mounting a tmpfs needs root");
    // Mounting needs root, and root is not stopped by permission bits, so only a read-only file
    // system makes creating an entry fail here.
    QVERIFY(volume.remountReadOnly());

    QString message;
    const ExtractResult result = extractFromImage(
        testData + "/z7we.iso", volume.path() + '/' + destinationName, {}, &notCancelled, &message);
    QCOMPARE(result, ExtractResult::Failed);
    QCOMPARE(message, "Could not create " +
                          QDir::toNativeSeparators(volume.path() + '/' + folderNamed) +
                          ": Read-only file system");
}

// The program's size is the furthest end of a section that is not empty, but at least the 256
// bytes of its header. For example, 0x3000 + 0x10 gives 0x3010, while a section ending at 0x30
// still gives 256.
void ExtractionTest::sizesTheMainProgram_data() {
    QTest::addColumn<QList<quint32>>("sections"); // offset, size, offset, size, ...
    QTest::addColumn<qint64>("size");

    QTest::newRow("all sections empty") << QList<quint32>{} << qint64(256);
    QTest::newRow("code and data") << QList<quint32>{0x100, 0x2000, 0x3000, 0x10} << qint64(0x3010);
    // The empty section at 0x90000 must not count; only 0x100 + 0x200 = 0x300 does.
    QTest::newRow("empty section further out")
        << QList<quint32>{0x100, 0x200, 0x90000, 0} << qint64(0x300);
    QTest::newRow("section inside the header") << QList<quint32>{0x20, 0x10} << qint64(256);
    // The list holds 18 pairs, so elements 34 and 35 are the last section's offset and size. Its
    // end, 0x5000 + 8 = 0x5008, is found only if all 18 are looked at.
    QList<quint32> lastDataSection(2 * 18, 0);
    lastDataSection[0] = 0x100;
    lastDataSection[1] = 0x100;
    lastDataSection[34] = 0x5000;
    lastDataSection[35] = 0x8;
    QTest::newRow("furthest in the last data section") << lastDataSection << qint64(0x5008);
}

void ExtractionTest::sizesTheMainProgram() {
    QFETCH(QList<quint32>, sections);
    QFETCH(qint64, size);

    std::vector<DolSection> dol;
    for (qsizetype i = 0; i + 1 < sections.size(); i += 2)
        dol.push_back({sections[i], sections[i + 1]});
    DiscImageBuilder disc = ownDisc();
    disc.setDolSections(dol);
    const DiscBytes image = disc.build();
    QTemporaryDir images;
    QTemporaryDir target;
    QVERIFY(writeDiscBytes(images.filePath("disc.iso").toStdString(), image));

    QString message;
    const ExtractResult result = extractFromImage(
        images.filePath("disc.iso"), target.filePath("Z7WE01"), {}, &notCancelled, &message);
    QCOMPARE(result, ExtractResult::Done);
    QFile program(target.filePath("Z7WE01/sys/main.dol"));
    QVERIFY(program.open(QIODevice::ReadOnly));
    const QByteArray bytes = program.readAll();
    QCOMPARE(qint64(bytes.size()), size);
    // The bytes are compared with the same stretch of the image, so a file of the right length
    // taken from the wrong place fails as well.
    const qsizetype offset = getBe32(image, DiscHeader::dolOffset);
    QCOMPARE(bytes, bytesOf(image).mid(offset, size));
}

void ExtractionTest::replacesLeftOverWorkingFolder_data() {
    QTest::addColumn<QString>("leftOver");
    QTest::newRow("folder with a link inside") << "folder";
    QTest::newRow("link to a folder") << "link";
    QTest::newRow("file") << "file";
}

// A working folder left by an interrupted run has to be replaced, whatever kind of entry it is.
// Removing it must delete links and not follow them, or files outside the target would be lost.
void ExtractionTest::replacesLeftOverWorkingFolder() {
    QFETCH(QString, leftOver);

    // A folder outside that must survive whatever the left-over points at.
    QTemporaryDir outside;
    QVERIFY(QDir(outside.path()).mkdir("sub"));
    QVERIFY(writeFile(outside.filePath("keep.txt"), "keep"));
    QVERIFY(writeFile(outside.filePath("sub/keep.txt"), "keep"));

    QTemporaryDir target;
    const QString working = target.filePath(".Z7WE01.extracting");
    if (leftOver == "folder") {
        QVERIFY(QDir().mkpath(working + "/sys"));
        QVERIFY(writeFile(working + "/sys/boot.bin", "half written"));
        QVERIFY(QFile::link(outside.path(), working + "/escape"));
    } else if (leftOver == "link") {
        QVERIFY(QFile::link(outside.path(), working));
    } else {
        QVERIFY(writeFile(working, "stray"));
    }

    QString message;
    const ExtractResult result = extractFromImage(testData + "/z7we.iso", target.filePath("Z7WE01"),
                                                  {}, &notCancelled, &message);
    QCOMPARE(result, ExtractResult::Done);
    QCOMPARE(checksumsOf(target.filePath("Z7WE01")), fixtureChecksums(testData));
    // The file in "sub" would reveal a deletion that went down through the link. The extra
    // parentheses keep the commas in the braces from splitting the macro's arguments.
    QCOMPARE(treeOf(outside.path()), (QStringList{"keep.txt", "sub", "sub/keep.txt"}));
    // exists() follows links and is false for one that points nowhere, so a remaining link has to
    // be asked for separately.
    QVERIFY(!QFileInfo(working).exists() && !QFileInfo(working).isSymLink());
}

void ExtractionTest::keepsASecondRunOut() {
    QTemporaryDir target;
    const QString destination = target.filePath("Z7WE01");
    QStringList firstRunsFiles;
    QStringList duringSecondRun;
    QString secondMessage;
    // Starts as Done so that the check for Failed below also fails if the progress callback was
    // never called.
    ExtractResult second = ExtractResult::Done;
    // The second run starts while the first is writing its first file.
    const ExtractProgress startSecondRun = [&](qint64, qint64) {
        // Later calls return here, so the second run is tried once. The listing is never empty
        // after the first call, as the lock and the working folder are in it.
        if (!firstRunsFiles.isEmpty())
            return;
        firstRunsFiles = treeOf(target.path());
        second = extractFromImage(testData + "/z7we.gcz", destination, {}, &notCancelled,
                                  &secondMessage);
        duringSecondRun = treeOf(target.path());
    };

    QString message;
    const ExtractResult first = extractFromImage(testData + "/z7we.iso", destination,
                                                 startSecondRun, &notCancelled, &message);
    QCOMPARE(second, ExtractResult::Failed);
    QCOMPARE(secondMessage,
             "Another extraction into " + QDir::toNativeSeparators(destination) + " is running.");
    QVERIFY(firstRunsFiles.contains(".Z7WE01.lock"));
    QVERIFY(firstRunsFiles.contains(".Z7WE01.extracting/sys/boot.bin"));
    // The second run must not take the first one's working folder for a left-over and replace it,
    // nor remove the lock on its way out.
    QCOMPARE(duringSecondRun, firstRunsFiles);
    QCOMPARE(first, ExtractResult::Done);
    QCOMPARE(checksumsOf(destination), fixtureChecksums(testData));
    QCOMPARE(QDir(target.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{"Z7WE01"});
}

void ExtractionTest::failsWhenTheWorkingFolderVanishes_data() {
    QTest::addColumn<int>("afterCalls"); // progress calls before the folder is removed
    QTest::addColumn<QString>("failure");
    // The fixture's five header files take one chunk each.
    QTest::newRow("among the header files")
        << 1 << "Could not write %W/sys/bi2.bin: No such file or directory";
    // After five calls the header files are done, so the next thing made is an entry directly in
    // "files". It may be a file or a folder, depending on the order of the tree, and the pattern
    // accepts both wordings.
    QTest::newRow("before the file tree")
        << 5 << "Could not (write|create) %W/files/[^/:]+: No such file or directory";
}

void ExtractionTest::failsWhenTheWorkingFolderVanishes() {
    QFETCH(int, afterCalls);
    QFETCH(QString, failure);

    QTemporaryDir target;
    const QString destination = target.filePath("Z7WE01");
    const QString working = extractionPlaces(destination).workingFolder;
    int calls = 0;
    const ExtractProgress removeIt = [&](qint64, qint64) {
        // Acts on exactly one call. The check inside the lambda returns only from the lambda; the
        // extraction goes on and has to notice the loss by itself.
        if (++calls == afterCalls)
            QVERIFY(QDir(working).removeRecursively());
    };
    QString message;
    const ExtractResult result =
        extractFromImage(testData + "/z7we.iso", destination, removeIt, &notCancelled, &message);
    QCOMPARE(result, ExtractResult::Failed);
    failure.replace("%W", QRegularExpression::escape(working));
    QVERIFY2(QRegularExpression('^' + failure + '$').match(message).hasMatch(),
             qPrintable(message));
    // Cleaning up must cope with a working folder that is already gone and still remove the lock.
    QCOMPARE(treeOf(target.path()), QStringList());
}

void ExtractionTest::extractsUnderLongNames_data() {
    QTest::addColumn<QString>("name");
    // A leading dot and ".extracting" add 12 bytes: 243 + 12 = 255 just fits a file name, 244 + 12
    // = 256 does not. The last row has 127 characters but 254 bytes, so counting characters would
    // miss that it is too long.
    QTest::newRow("243 bytes") << QString(243, 'n');
    QTest::newRow("244 bytes") << QString(244, 'n');
    QTest::newRow("250 bytes") << QString(250, 'n');
    QTest::newRow("255 bytes") << QString(255, 'n');
    QTest::newRow("127 two-byte characters") << QString(127, QChar(0xE9));
}

void ExtractionTest::extractsUnderLongNames() {
    QFETCH(QString, name);

    QTemporaryDir target;
    const QString destination = target.filePath(name);
    QStringList hiddenDuringTheRun;
    const ExtractProgress look = [&](qint64, qint64) {
        if (hiddenDuringTheRun.isEmpty())
            hiddenDuringTheRun = hiddenEntriesIn(target.path());
    };
    QString message;
    const ExtractResult result =
        extractFromImage(testData + "/z7we.iso", destination, look, &notCancelled, &message);
    QCOMPARE(message, QString());
    QCOMPARE(result, ExtractResult::Done);
    QCOMPARE(checksumsOf(destination), fixtureChecksums(testData));
    // The two are the lock and the working folder. They must exist even when the destination's own
    // name leaves no room for a prefix and a suffix.
    QCOMPARE(hiddenDuringTheRun.size(), 2);
    QCOMPARE(hiddenEntriesIn(target.path()), QStringList());
}

void ExtractionTest::namesItsPlacesAfterTheDestination_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("otherName"); // another destination in the same folder

    QTest::newRow("short") << "Z7WE01"
                           << "Z7WE01 copy";
    // 242 bytes plus the dot and the 12 of ".lock.rmlock" make 255, the limit, so this name is
    // kept whole. The next row, at 243, is the first to be shortened, and its partner is not.
    QTest::newRow("longest kept whole") << QString(242, 'n') << QString(241, 'n');
    QTest::newRow("shortest shortened") << QString(243, 'n') << QString(242, 'n');
    QTest::newRow("shortened") << QString(250, 'n') << QString(250, 'n') + 'x';
    // The two names differ only in their last byte, which shortening cuts off. The places must
    // still differ, so cutting alone is not enough.
    QTest::newRow("longest") << QString(254, 'n') + 'a' << QString(254, 'n') + 'b';
    QTest::newRow("two-byte characters")
        << QString(127, QChar(0xE9)) << QString(126, QChar(0xE9)) + 'x';
    // 63 characters of four bytes each make 252 bytes, so the cut can fall inside a character.
    // Each is also two QChars, which a cut by QChar could split.
    QTest::newRow("four-byte characters")
        << QString("😀").repeated(63) << QString("😀").repeated(62) + 'x';
}

void ExtractionTest::namesItsPlacesAfterTheDestination() {
    QFETCH(QString, name);
    QFETCH(QString, otherName);

    QTemporaryDir target;
    const ExtractionPlaces places = extractionPlaces(target.filePath(name));
    const ExtractionPlaces others = extractionPlaces(target.filePath(otherName));
    // QLockFile may add ".rmlock" to the lock's name when it takes over; that must fit too.
    for (const QString& path : {places.workingFolder, places.lockFile + ".rmlock"}) {
        const QFileInfo entry(path);
        QCOMPARE(entry.path(), target.path());
        const QByteArray bytes = QFile::encodeName(entry.fileName());
        QVERIFY(bytes.startsWith('.'));
        QVERIFY2(bytes.size() <= NAME_MAX, bytes.constData());
        // Cut on a character boundary: the name reads back as it was made.
        QCOMPARE(QFile::decodeName(bytes), entry.fileName());
    }
    // Two destinations in one folder that shared a place would block each other or replace each
    // other's files, so both places must differ, and a destination's own two as well.
    QVERIFY(places.workingFolder != others.workingFolder);
    QVERIFY(places.lockFile != others.lockFile);
    QVERIFY(places.workingFolder != places.lockFile);
    // One byte for the dot and 12 for ".lock.rmlock", the longer of the two endings. The same
    // limit decides for both places, so the working folder's name is shortened at 243 bytes
    // although ".extracting" alone would still fit.
    if (1 + QFile::encodeName(name).size() + 12 <= NAME_MAX) {
        QCOMPARE(places.workingFolder, target.filePath('.' + name + ".extracting"));
        QCOMPARE(places.lockFile, target.filePath('.' + name + ".lock"));
    } else {
        // A shortened name must still be recognisable by its first 100 QChars, which is 200 bytes
        // in the two-byte row and 50 whole characters in the four-byte one.
        QVERIFY(QFileInfo(places.workingFolder).fileName().startsWith('.' + name.left(100)));
    }
}

// Makes a main() with a QCoreApplication, so no display is needed. The .moc file has to be
// included because the class with Q_OBJECT is defined in a source file and not in a header.
QTEST_GUILESS_MAIN(ExtractionTest)
#include "tst_extraction.moc"
