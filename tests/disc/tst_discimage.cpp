/*
 * Checks how disc images and extracted folders are recognised and which message a refused image
 * gives. Inputs come from two sources: fixture files, whose expected contents are read from
 * manifest.txt, and small images that DiscImageBuilder puts together in memory and that are
 * written to a temporary folder first. Both go through inspectDiscImage, and the DiscInfo it
 * returns is compared field by field, its error as the text from discErrorText. The remaining
 * tests call the helpers for release titles, game ids of extracted folders, safe names and the
 * default extraction folder directly.
 */
#include "disc/DiscErrorText.h"
#include "disc/DiscImage.h"
#include "disc/Extraction.h"
#include "disc/SafeNames.h"
#include "disc/TestDiscs.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <sys/stat.h>

namespace {

// The macro has to expand to a string literal, because QStringLiteral builds its data at compile
// time.
const QString testData = QStringLiteral(PELLTIDE_TEST_DATA);

// One line of manifest.txt, with the members in the order of its fields, which the braced append
// in readManifest relies on.
struct ManifestRow {
    QString image;
    QString gameId;
    QString title;
    quint32 fileCount = 0;
    quint64 totalBytes = 0;
};

// What the independent converter reads from each fixture.
QList<ManifestRow> readManifest() {
    // Each data line needs five fields parted by " | ". A missing field would make the indexing
    // below run past the list, and a number that does not parse becomes 0.
    QFile file(testData + "/manifest.txt");
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        qFatal("manifest.txt is missing");
    QList<ManifestRow> rows;
    while (!file.atEnd()) {
        // readLine keeps the newline, and chopped(1) takes off the last character whatever it is,
        // so the last line of the manifest has to end in a newline too.
        const QString line = QString::fromUtf8(file.readLine()).chopped(1);
        if (line.startsWith('#') || line.trimmed().isEmpty())
            continue;
        // Empty parts are kept, so an image without a title still gives five fields: "GQZE98 |  |
        // 1" splits into the id, an empty title and the count.
        const QStringList fields = line.split(" | ");
        rows.append({fields[0].trimmed(), fields[1].trimmed(), fields[2].trimmed(),
                     fields[3].toUInt(), fields[4].toULongLong()});
    }
    return rows;
}

// Game id and title are those of the accepted game, so the place and spelling of the marker file
// alone decide the verdict.
QByteArray discWithMarkerOnlyIn(const std::string& markerPath) {
    DiscImageBuilder disc;
    disc.setGameId("Z7WE01").setTitle("Pelltide");
    disc.addFile(markerPath, generatedBytes(50, 3));
    return bytesOf(disc.build());
}

// The marker common.ini is at the root here, so a refusal has to come from the game id and not
// from a missing marker.
QByteArray otherGame(const std::string& gameId, const std::string& title) {
    DiscImageBuilder disc;
    disc.setGameId(gameId).setTitle(title);
    disc.addFile("common.ini", generatedBytes(50, 4));
    return bytesOf(disc.build());
}

} // namespace

// Qt Test runs the private slots in the order they are declared. A slot named X_data fills the
// table for X, which then runs once for each row.
class DiscImageTest : public QObject {
    Q_OBJECT

private slots:
    void inspectsFixtures_data();
    void inspectsFixtures();
    void inspectionMessages_data();
    void inspectionMessages();
    void releaseTitles_data();
    void releaseTitles();
    void extractedFolderGameId_data();
    void extractedFolderGameId();
    void safeDiscNames_data();
    void safeDiscNames();
    void defaultExtractFolderIsClean();
};

// Joins two sources into one table: ids, titles and counts from the manifest, and the verdicts
// written here, which the manifest does not hold.
void DiscImageTest::inspectsFixtures_data() {
    QTest::addColumn<QString>("image");
    QTest::addColumn<QString>("gameId");
    QTest::addColumn<QString>("title");
    QTest::addColumn<quint32>("fileCount");
    QTest::addColumn<quint64>("totalBytes");
    QTest::addColumn<QString>("format");
    QTest::addColumn<bool>("nkit");
    QTest::addColumn<bool>("usable");
    QTest::addColumn<QString>("message");

    struct Verdict {
        QString format;
        bool nkit;
        bool usable;
        QString message;
    };
    // The message column shows how the refusal names the game: by its title where there is one,
    // and by its game id for the untitled image.
    const QHash<QString, Verdict> verdicts = {
        {"z7we.iso", {"raw", false, true, {}}},
        {"z7we.gcz", {"GCZ", false, true, {}}},
        {"z7we.ciso", {"CISO", false, true, {}}},
        {"z7wp-nkit.gcz", {"GCZ", true, true, {}}},
        {"z7wj-no-marker.iso",
         {"raw", false, false,
          "This is a readable disc image, but of another game (Pelltide JP)."}},
        {"other-game.iso",
         {"raw", false, false,
          "This is a readable disc image, but of another game (Quartz Rally)."}},
        {"other-game-untitled.iso",
         {"raw", false, false, "This is a readable disc image, but of another game (GQZE98)."}},
    };
    for (const ManifestRow& row : readManifest()) {
        // A fixture listed in the manifest but not above has to fail here, since looking up a
        // missing key in a const QHash quietly gives an empty Verdict.
        QVERIFY2(verdicts.contains(row.image), qPrintable(row.image));
        // On a const QHash operator[] returns a copy, and binding it to a const reference keeps
        // that copy alive until the end of the loop body.
        const Verdict& verdict = verdicts[row.image];
        QTest::newRow(qPrintable(row.image))
            << row.image << row.gameId << row.title << row.fileCount << row.totalBytes
            << verdict.format << verdict.nkit << verdict.usable << verdict.message;
    }
}

void DiscImageTest::inspectsFixtures() {
    QFETCH(QString, image);
    QFETCH(QString, gameId);
    QFETCH(QString, title);
    QFETCH(quint32, fileCount);
    QFETCH(quint64, totalBytes);
    QFETCH(QString, format);
    QFETCH(bool, nkit);
    QFETCH(bool, usable);
    QFETCH(QString, message);

    const DiscInfo info = inspectDiscImage(testData + '/' + image);
    QCOMPARE(info.gameId, gameId);
    QCOMPARE(info.title, title);
    QCOMPARE(info.fileCount, fileCount);
    QCOMPARE(info.totalBytes, totalBytes);
    QCOMPARE(info.format, format);
    QCOMPARE(info.nkit, nkit);
    QCOMPARE(info.usable, usable);
    // This holds for the fixtures because each of them is a readable disc, so the only ground for
    // refusal is that it is another game. Damaged images, in inspectionMessages, have both flags
    // false.
    QCOMPARE(info.otherGame, !usable);
    QCOMPARE(discErrorText(info.error), message);
}

void DiscImageTest::inspectionMessages_data() {
    QTest::addColumn<QString>("kind"); // "file", "folder", "fifo", "device" or "nothing"
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<bool>("usable");
    QTest::addColumn<bool>("otherGame");
    QTest::addColumn<QString>("gameId");
    QTest::addColumn<QString>("title");
    QTest::addColumn<quint32>("fileCount");
    QTest::addColumn<QString>("message");

    // The values are streamed by position: kind, contents, usable, otherGame, gameId, title,
    // fileCount, message. A value of another type than its column makes Qt Test stop.
    QTest::newRow("folder") << "folder" << QByteArray() << false << false << QString() << QString()
                            << 0u << "That is a folder, not a disc image.";
    QTest::newRow("nothing") << "nothing" << QByteArray() << false << false << QString()
                             << QString() << 0u << "There is no such file.";
    // A plain open of a FIFO for reading waits until something opens it for writing, and nothing
    // does here, so the kind of file has to be found out without such an open.
    QTest::newRow("FIFO") << "fifo" << QByteArray() << false << false << QString() << QString()
                          << 0u << "That is not a regular file.";
    // Uses /dev/zero, which can be opened and read without end but is not a regular file.
    QTest::newRow("device") << "device" << QByteArray() << false << false << QString() << QString()
                            << 0u << "That is not a regular file.";

    DiscBytes hundredBytes(100, 0);
    // With the magic in place the file counts as a disc, so the error is about the missing rest
    // and not about an unknown format. The id stays empty in the result.
    putBe32(hundredBytes, DiscHeader::gameCubeMagic, DiscHeader::gameCubeMagicValue);
    QTest::newRow("header cut short")
        << "file" << bytesOf(hundredBytes) << false << false << QString() << QString() << 0u
        << "The image could not be read past its header.";

    QTest::newRow("not a disc") << "file" << QByteArray(4096, 'x') << false << false << QString()
                                << QString() << 0u
                                << "That file is not a disc image this port recognises.\nIt reads "
                                   ".iso and .gcm (a plain disc image, NKit-processed or not), "
                                   ".ciso and .gcz. It names .rvz and .wia and says to convert "
                                   "them; anything else has no header it knows.";

    DiscImageBuilder brokenTable = ownDisc();
    // Only the file table is spoilt. The header before it can still be read, which is why the id
    // and title are expected although the image is refused.
    brokenTable.overrideFileTableSize(0);
    QTest::newRow("file table unreadable")
        << "file" << bytesOf(brokenTable.build()) << false << false << "Z7WE01"
        << "Pelltide" << 0u
        << "That image's file table is not a sane size, so it is damaged or is not a GameCube "
           "disc.";

    // The marker is counted before the walk fails; the counts must not survive the failure.
    DiscImageBuilder tooLong = ownDisc();
    // The path is 600 + 1 + 600 = 1201 bytes long while the file itself holds one byte, so it is
    // the length of the path that stops the walk.
    tooLong.addFile(std::string(600, 'd') + '/' + std::string(600, 'f'), generatedBytes(1, 9));
    QTest::newRow("path too long")
        << "file" << bytesOf(tooLong.build()) << false << false << "Z7WE01"
        << "Pelltide" << 0u << "That image has a path too long to be this game's disc.";

    const DiscBytes flooded = floodedFileTable(14, 68, 0x1000000);
    // The number at byte 8 of a GameCube file table is the root's count of all entries, itself
    // included. Taking off the root and the 14 given to floodedFileTable leaves the files
    // expected. The image has to stay usable, however many entries there are.
    QTest::newRow("flooded file table")
        << "file" << bytesOf(DiscImageBuilder().setFileTable(flooded).build()) << true << false
        << "Z7WE01"
        << "Pelltide" << getBe32(flooded, 8) - 1 - 14 << QString();

    // The marker is matched without regard to case, unlike the game code further down.
    QTest::newRow("upper-case marker at the root")
        << "file" << discWithMarkerOnlyIn("COMMON.INI") << true << false << "Z7WE01"
        << "Pelltide" << 1u << QString();
    // The marker counts at the root alone. The file is still counted, so fileCount is 1 although
    // the image is refused.
    QTest::newRow("marker only in a folder")
        << "file" << discWithMarkerOnlyIn("data/common.ini") << false << true << "Z7WE01"
        << "Pelltide" << 1u << "This is a readable disc image, but of another game (Pelltide).";

    DiscImageBuilder markerFolder;
    markerFolder.setGameId("Z7WE01").setTitle("Pelltide");
    // The path makes common.ini a folder, and a folder does not count as the marker. It is not
    // counted as a file either: the 1 expected is inside.bin.
    markerFolder.addFile("common.ini/inside.bin", generatedBytes(10, 5));
    QTest::newRow("folder named like the marker")
        << "file" << bytesOf(markerFolder.build()) << false << true << "Z7WE01"
        << "Pelltide" << 1u << "This is a readable disc image, but of another game (Pelltide).";

    // Spaces around the title are dropped, both in the title reported and in the message.
    QTest::newRow("other game") << "file" << otherGame("GQZE99", "  Quartz Rally  ") << false
                                << true << "GQZE99"
                                << "Quartz Rally" << 1u
                                << "This is a readable disc image, but of another game (Quartz "
                                   "Rally).";
    QTest::newRow("other game without a title")
        << "file" << otherGame("GQZE98", "") << false << true << "GQZE98" << QString() << 1u
        << "This is a readable disc image, but of another game (GQZE98).";
    // Title and marker match the accepted game, so the lower-case z in the code is what makes it
    // another game.
    QTest::newRow("game code in the wrong case")
        << "file" << otherGame("z7wE01", "Pelltide") << false << true << "z7wE01"
        << "Pelltide" << 1u << "This is a readable disc image, but of another game (Pelltide).";
    // 70 characters are more than the title can report: the first 64 come back, in the title and
    // in the message.
    const std::string longTitle(70, 'T');
    QTest::newRow("title without its end")
        << "file" << otherGame("GQZE97", longTitle) << false << true << "GQZE97" << QString(64, 'T')
        << 1u << "This is a readable disc image, but of another game (" + QString(64, 'T') + ").";
}

void DiscImageTest::inspectionMessages() {
    QFETCH(QString, kind);
    QFETCH(QByteArray, contents);
    QFETCH(bool, usable);
    QFETCH(bool, otherGame);
    QFETCH(QString, gameId);
    QFETCH(QString, title);
    QFETCH(quint32, fileCount);
    QFETCH(QString, message);

    QTemporaryDir folder;
    // For "nothing" the path stays as it is and no file is made there, which is what gives the "no
    // such file" message.
    QString path = folder.filePath("image.iso");
    if (kind == "folder") {
        path = folder.path();
    } else if (kind == "fifo") {
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (kind == "device") {
        path = "/dev/zero";
    } else if (kind == "file") {
        // The file is local to this branch, so its destructor writes out and closes it before the
        // image is inspected below.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(contents);
    }

    const DiscInfo info = inspectDiscImage(path);
    QCOMPARE(discErrorText(info.error), message);
    QCOMPARE(info.usable, usable);
    QCOMPARE(info.otherGame, otherGame);
    QCOMPARE(info.gameId, gameId);
    QCOMPARE(info.title, title);
    QCOMPARE(info.fileCount, fileCount);
    // An empty id means that no disc header was accepted, and then no format may be reported
    // either. Damaged discs whose header was read are left out of this check.
    if (gameId.isEmpty())
        QCOMPARE(info.format, QString());
}

// The fourth letter of the code picks the release: P for Europe, J for Japan, E for the USA. Four
// characters are enough, and a code that is not known, in lower case or empty comes back
// unchanged.
void DiscImageTest::releaseTitles_data() {
    QTest::addColumn<QString>("gameId");
    QTest::addColumn<QString>("title");

    QTest::newRow("Europe") << "Z7WP01"
                            << "Brindlecup (Europe)";
    QTest::newRow("Japan") << "Z7WJ01"
                           << "Pelltide (Japan)";
    QTest::newRow("USA") << "Z7WE01"
                         << "Pelltide (USA)";
    QTest::newRow("code alone") << "Z7WP"
                                << "Brindlecup (Europe)";
    QTest::newRow("other game") << "GQZE99"
                                << "GQZE99";
    QTest::newRow("lower case") << "z7we01"
                                << "z7we01";
    QTest::newRow("empty") << ""
                           << "";
}

void DiscImageTest::releaseTitles() {
    QFETCH(QString, gameId);
    QFETCH(QString, title);
    QCOMPARE(releaseTitle(gameId), title);
}

void DiscImageTest::extractedFolderGameId_data() {
    QTest::addColumn<bool>("hasBootFile");
    QTest::addColumn<QByteArray>("bootBytes");
    QTest::addColumn<QString>("gameId");

    // The length is given because the text has zero bytes inside, at which the constructor would
    // otherwise stop: 6 for the id, 2 zeros and 8 for the title make 16.
    QTest::newRow("this game") << true << QByteArray("Z7WE01\0\0Pelltide", 16) << "Z7WE01";
    QTest::newRow("exactly six bytes") << true << QByteArray("Z7WP01") << "Z7WP01";
    // One byte short of an id gives an empty result and not a partial id. The row above shows that
    // six bytes with nothing after them are enough.
    QTest::newRow("five bytes") << true << QByteArray("Z7WE0") << "";
    QTest::newRow("other game") << true << QByteArray("GQZE99") << "";
    QTest::newRow("no boot file") << false << QByteArray() << "";
}

// The function is handed the folder "files" and has to find boot.bin in "sys" beside it, so both
// are made under a common parent. Without a boot file the "sys" folder is missing as well.
void DiscImageTest::extractedFolderGameId() {
    QFETCH(bool, hasBootFile);
    QFETCH(QByteArray, bootBytes);
    QFETCH(QString, gameId);

    QTemporaryDir folder;
    QVERIFY(QDir(folder.path()).mkpath("game/files"));
    if (hasBootFile) {
        QVERIFY(QDir(folder.path()).mkpath("game/sys"));
        // Declared inside the block so that the bytes are written out and the file closed before
        // the id is read.
        QFile boot(folder.filePath("game/sys/boot.bin"));
        QVERIFY(boot.open(QIODevice::WriteOnly));
        boot.write(bootBytes);
    }
    // The leading :: is needed because this slot has the same name and would hide the free
    // function.
    QCOMPARE(::extractedFolderGameId(folder.filePath("game/files")), gameId);
}

// A safe name is one plain path component that Windows can store too. The device rows at the end
// expect the part before the first dot to be compared, without trailing spaces and in any case:
// "nul.tar.gz" gives "nul" and "CON .txt" gives "CON". "COM10" and ".con" do not match that way
// and stay allowed.
void DiscImageTest::safeDiscNames_data() {
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<bool>("safe");

    QTest::newRow("file") << QByteArray("common.ini") << true;
    QTest::newRow("space inside") << QByteArray("a b") << true;
    QTest::newRow("leading dots") << QByteArray("..c") << true;
    QTest::newRow("hidden") << QByteArray(".hidden") << true;
    // Space (0x20) and tilde (0x7E) are the first and last printable ASCII characters. The space
    // is allowed here because it leads; at the end of a name it is refused.
    QTest::newRow("printable edges") << QByteArray(" ~") << true;
    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("dot") << QByteArray(".") << false;
    QTest::newRow("dot-dot") << QByteArray("..") << false;
    QTest::newRow("slash") << QByteArray("a/b") << false;
    QTest::newRow("leading slash") << QByteArray("/etc") << false;
    QTest::newRow("backslash") << QByteArray("a\\b") << false;
    QTest::newRow("colon") << QByteArray("c:b") << false;
    QTest::newRow("control byte") << QByteArray("a\tb") << false;
    QTest::newRow("delete byte") << QByteArray("a\x7f") << false;
    // 0xE9 is negative where char is signed, so a comparison has to treat the byte as unsigned to
    // see that it is above 0x7E.
    QTest::newRow("byte above 0x7E") << QByteArray("caf\xe9") << false;
    // Windows drops dots and spaces at the end of a name, so "readme." and "readme" would be the
    // same file there.
    QTest::newRow("trailing dot") << QByteArray("readme.") << false;
    QTest::newRow("trailing dots") << QByteArray("x..") << false;
    QTest::newRow("trailing space") << QByteArray("readme ") << false;

    // Windows device names, in any case, with or without an extension.
    for (const char* device : {"CON", "con", "Prn", "aux", "NUL", "COM1", "com9", "LPT1", "lpt9",
                               "con.txt", "Lpt1.bin", "nul.tar.gz", "AUX.", "CON .txt", "com5.x"})
        QTest::newRow(device) << QByteArray(device) << false;
    // Names that only look like one.
    for (const char* name : {"CONSOLE", "con-x.txt", "COM10", "COM", "LPT", "xnul", ".con", "con_",
                             "aux1", "prn2.bin", "com1x"})
        QTest::newRow(name) << QByteArray(name) << true;
}

void DiscImageTest::safeDiscNames() {
    QFETCH(QByteArray, name);
    QFETCH(bool, safe);
    QCOMPARE(isSafeDiscName(std::string_view(name.constData(), std::size_t(name.size()))), safe);
}

void DiscImageTest::defaultExtractFolderIsClean() {
    QTemporaryDir folder;
    // The doubled slash, the "." and the slash at the end must all be gone from the result:
    // "//data/./share/" becomes "/data/share".
    qputenv("XDG_DATA_HOME", (folder.path() + "//data/./share/").toUtf8());
    const QString result = defaultExtractFolder("Z7WE01");
    // Done before the comparison, since a failing QCOMPARE returns at once and would leave the
    // variable set for the rest of the process.
    qunsetenv("XDG_DATA_HOME");
    QCOMPARE(result, folder.path() + "/data/share/Pelltide/Game Data/Z7WE01");
}

// No test here needs a window system, so the program runs with a QCoreApplication. The moc output
// is included after it because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(DiscImageTest)
#include "tst_discimage.moc"
