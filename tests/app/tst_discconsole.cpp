/*
 * Runs the built binary's --inspect and --extract modes as child processes and checks what a shell
 * user would see: output, exit code and the files left on disk. Fixed images from the test data
 * cover the reports and refusals. Two large sparse images, written once by initTestCase, keep an
 * extraction busy long enough for the later tests to signal it, kill it or close its output. Each
 * extracting test writes into temporary folders of its own, so leftovers such as locks and working
 * folders can be listed exactly.
 */
#include "disc/DiscImageBuilder.h"
#include "disc/FolderContents.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <sys/stat.h>

namespace {

const QString testData = QStringLiteral(PELLTIDE_TEST_DATA);

struct Run {
    int exitCode = -1;
    QString out;
    QString err;
};

Run runProgram(const QStringList& arguments, const QString& workingFolder = {}) {
    QProcess process;
    if (!workingFolder.isEmpty())
        process.setWorkingDirectory(workingFolder);
    process.start(QStringLiteral(PELLTIDE_SETTINGS_BINARY), arguments);
    // waitForFinished() is also true after a crash, when the exit code means nothing, so the exit
    // status is checked too. Either failure gives the default Run, whose -1 no test expects.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return {};
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

// Image, game ID, title, file count, total bytes, as the independent converter reads them.
QList<QStringList> manifestRows() {
    QFile file(testData + "/manifest.txt");
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        qFatal("manifest.txt is missing");
    QList<QStringList> rows;
    while (!file.atEnd()) {
        // Cuts the newline that readLine() keeps, so the file's last line must end in one too.
        const QString line = QString::fromUtf8(file.readLine()).chopped(1);
        if (line.startsWith('#') || line.trimmed().isEmpty())
            continue;
        // Empty parts are kept, so an image without a title still has its file count in row[3] and
        // its bytes in row[4].
        QStringList fields = line.split(" | ");
        for (QString& field : fields)
            field = field.trimmed();
        rows.append(fields);
    }
    return rows;
}

// Writes a disc of this game with one file of `size` bytes whose data the image holds as a
// hole: it costs no disk space, yet extracting it writes `size` bytes, which takes long enough
// to act on a run between its percentage lines.
bool writeLargeDisc(const QString& path, std::uint32_t size) {
    constexpr std::uint32_t dataOffset = 0x100000;
    // The length is explicit because the text holds NUL bytes: 11 for common.ini with its
    // terminator plus 8 for big.bin makes 19. big.bin therefore starts at 11, the name offset in
    // the third table entry.
    const std::string names("common.ini\0big.bin\0", 19);
    const DiscBytes table =
        rawFileTable({{true, 0, 0, 3}, {false, 0, 0, 100}, {false, 11, dataOffset, size}},
                     DiscBytes(names.begin(), names.end()));
    const DiscBytes image = DiscImageBuilder().setFileTable(table).build();
    QFile file(path);
    // The size check comes first, since an image reaching past dataOffset would put bytes of its
    // own where the hole belongs. resize() then lengthens the file, for a 512 MiB hole to 1 + 512
    // MiB. The cast makes the sum 64-bit, so a size near 4 GiB does not wrap.
    return image.size() <= dataOffset && writeDiscBytes(path.toStdString(), image) &&
           file.resize(qint64(dataOffset) + size);
}

// Starts --extract in `folder` and waits for its first percentage line.
bool startExtraction(QProcess& run, const QString& image, const QString& folder,
                     const QString& destination) {
    run.setWorkingDirectory(folder);
    run.start(QStringLiteral(PELLTIDE_SETTINGS_BINARY), {"--extract", image, destination});
    // Output may arrive in pieces, so this waits until a whole line is there. A run that ends or
    // stays silent for 60 seconds makes waitForReadyRead() fail.
    while (!run.canReadLine()) {
        if (!run.waitForReadyRead(60000))
            return false;
    }
    // readLine() consumes this line; the caller later reads just what follows it.
    return QRegularExpression("^\\d+%\n$").match(QString::fromUtf8(run.readLine())).hasMatch();
}

const QString nkitNote = "[port] disc: NKit-processed image, the disc's padding was removed and "
                         "rebuilt.\n[port] disc: the filesystem is complete, so it is read as an "
                         "ordinary image.\n";

} // namespace

class DiscConsoleTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void inspectsFixtures_data();
    void inspectsFixtures();
    void inspectRefusals_data();
    void inspectRefusals();
    void extracts_data();
    void extracts();
    void oneRunPerDestination();
    void signalsCancel_data();
    void signalsCancel();
    void closedOutputDoesNotStopTheJob();
    void takesOverFromAKilledRun();

private:
    QTemporaryDir m_images;
    // 512 MiB to write: a run is still going long after its first percentage line.
    QString m_largeImage;
    // 64 MiB: a run still prints lines after its first, and finishes quickly.
    QString m_mediumImage;
};

void DiscConsoleTest::initTestCase() {
    QVERIFY(m_images.isValid());
    m_largeImage = m_images.filePath("large.iso");
    QVERIFY(writeLargeDisc(m_largeImage, 512 * 1024 * 1024));
    m_mediumImage = m_images.filePath("medium.iso");
    QVERIFY(writeLargeDisc(m_mediumImage, 64 * 1024 * 1024));
    // Opening a FIFO for reading normally blocks until a writer comes, so the FIFO row in
    // inspectRefusals also shows that --inspect does not hang on one.
    QCOMPARE(::mkfifo(QFile::encodeName(m_images.filePath("fifo")).constData(), 0600), 0);
}

void DiscConsoleTest::inspectsFixtures_data() {
    QTest::addColumn<QString>("image");
    QTest::addColumn<QString>("output");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<bool>("nkit");

    struct Expected {
        QString format;
        bool usable;
    };
    // Holds what the manifest does not say. An image added to the manifest needs an entry here, or
    // the check in the loop stops the test.
    const QHash<QString, Expected> expectations = {
        {"z7we.iso", {"raw", true}},
        {"z7we.gcz", {"GCZ", true}},
        {"z7we.ciso", {"CISO", true}},
        {"z7wp-nkit.gcz", {"GCZ (NKit)", true}},
        {"z7wj-no-marker.iso", {"raw", false}},
        {"other-game.iso", {"raw", false}},
        {"other-game-untitled.iso", {"raw", false}},
    };
    for (const QStringList& row : manifestRows()) {
        const QString& image = row[0];
        QVERIFY2(expectations.contains(image), qPrintable(image));
        const auto [format, usable] = expectations[image];
        const QString verdict =
            usable ? QString("usable")
                   : "NOT USABLE: This is a readable disc image, but of another game (" +
                         (row[2].isEmpty() ? row[1] : row[2]) + ").";
        const QString path = QDir::toNativeSeparators(testData + '/' + image);
        const QString output = "image:   " + path + "\ndisc:    " + row[1] + "  " + row[2] +
                               "\nformat:  " + format + "\nfiles:   " + row[3] + ", " + row[4] +
                               " bytes\n" + verdict + '\n';
        QTest::newRow(qPrintable(image))
            << image << output << (usable ? 0 : 1) << format.endsWith("(NKit)");
    }
}

void DiscConsoleTest::inspectsFixtures() {
    QFETCH(QString, image);
    QFETCH(QString, output);
    QFETCH(int, exitCode);
    QFETCH(bool, nkit);

    const Run run = runProgram({"--inspect", testData + '/' + image});
    QCOMPARE(run.out, output);
    QCOMPARE(run.exitCode, exitCode);
    // Compares two booleans, so the test fails both when an NKit image lacks the note and when
    // another image has it.
    QCOMPARE(run.err.contains(nkitNote), nkit);
}

void DiscConsoleTest::inspectRefusals_data() {
    QTest::addColumn<QString>("image");
    QTest::addColumn<QString>("verdict");

    const QString reencoded =
        "NOT USABLE: That is a .%1 disc image, a compressed kind the game cannot read.\nConvert "
        "it to a plain .iso first: in Dolphin, right-click the game, choose Convert File "
        "Format…, and set Format to ISO.";
    QTest::newRow("RVZ") << testData + "/z7we.rvz" << reencoded.arg("rvz");
    QTest::newRow("WIA") << testData + "/z7we.wia" << reencoded.arg("wia");
    QTest::newRow("folder") << testData << "NOT USABLE: That is a folder, not a disc image.";
    QTest::newRow("nothing") << testData + "/absent.iso"
                             << "NOT USABLE: There is no such file.";
    QTest::newRow("FIFO") << "%IMAGES%/fifo"
                          << "NOT USABLE: That is not a regular file.";
    QTest::newRow("device") << "/dev/zero"
                            << "NOT USABLE: That is not a regular file.";
}

void DiscConsoleTest::inspectRefusals() {
    QFETCH(QString, image);
    QFETCH(QString, verdict);

    image.replace("%IMAGES%", m_images.path());
    const Run run = runProgram({"--inspect", image});
    // The report stops after the image line: a refused file gets no disc, format or files lines,
    // unlike the readable image of another game above.
    QCOMPARE(run.out, "image:   " + QDir::toNativeSeparators(image) + '\n' + verdict + '\n');
    QCOMPARE(run.exitCode, 1);
}

void DiscConsoleTest::extracts_data() {
    QTest::addColumn<QString>("image");
    QTest::addColumn<QString>("destination"); // relative to the run's working folder
    QTest::addColumn<bool>("existing");
    QTest::addColumn<QString>("failure"); // empty for success; %DEST% is the absolute path

    QTest::newRow("plain") << "z7we.iso"
                           << "out/Z7WE01" << false << QString();
    QTest::newRow("GCZ") << "z7we.gcz"
                         << "Z7WE01" << false << QString();
    QTest::newRow("CISO") << "z7we.ciso"
                          << "./a/../Z7WE01" << false << QString();
    // A run's working folder is named like .Z7WE01.extracting, 12 bytes longer than the
    // destination. Done the same way, 250 would become 262, past the 255 that common Linux
    // filesystems allow for a name, so a long name needs other handling.
    QTest::newRow("destination name of 250 bytes")
        << "z7we.iso" << QString(250, 'n') << false << QString();
    QTest::newRow("existing folder")
        << "z7we.iso"
        << "Z7WE01" << true << "%DEST% already exists. Extracting only ever writes a new folder.";
    QTest::newRow("other game") << "other-game.iso"
                                << "GQZE99" << false
                                << "This is a readable disc image, but of another game (Quartz "
                                   "Rally).";
    QTest::newRow("RVZ") << "z7we.rvz"
                         << "Z7WE01" << false
                         << "That is a .rvz disc image, a compressed kind the game cannot "
                            "read.\nConvert it to a plain .iso first: in Dolphin, right-click "
                            "the game, choose Convert File Format…, and set Format to ISO.";
}

void DiscConsoleTest::extracts() {
    QFETCH(QString, image);
    QFETCH(QString, destination);
    QFETCH(bool, existing);
    QFETCH(QString, failure);

    QTemporaryDir folder;
    // cleanPath() works on the text alone: ./a/../Z7WE01 becomes Z7WE01 in the folder, though no
    // folder a exists. The success line is still compared with the destination as typed.
    const QString absolute = QDir::cleanPath(folder.filePath(destination));
    if (existing)
        QVERIFY(QDir().mkpath(absolute));

    const Run run = runProgram({"--extract", testData + '/' + image, destination}, folder.path());
    if (!failure.isEmpty()) {
        failure.replace("%DEST%", QDir::toNativeSeparators(absolute));
        QCOMPARE(run.out, "FAILED: " + failure + '\n');
        QCOMPARE(run.exitCode, 1);
        // A refusal must not create the destination, nor remove one that was there.
        QCOMPARE(QDir(absolute).exists(), existing);
        return;
    }
    QStringList lines = run.out.split('\n');
    QCOMPARE(lines.takeLast(), QString());
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(lines.takeLast(), "extracted to " + QDir::toNativeSeparators(destination));
    // One line per new tens digit of the percentage, the last one 100%.
    QVERIFY(!lines.isEmpty());
    QCOMPARE(lines.last(), QString("100%"));
    // Starts at 0, so the first line must reach 10%. After 37%, lastTens is 3; 38% would give 3
    // again and fail, while 100% gives 10.
    int lastTens = 0;
    for (const QString& line : lines) {
        QVERIFY2(QRegularExpression("^\\d{2,3}%$").match(line).hasMatch(), qPrintable(line));
        const int tens = line.chopped(1).toInt() / 10;
        QVERIFY2(tens > lastTens, qPrintable(line));
        lastTens = tens;
    }
    QCOMPARE(checksumsOf(absolute), fixtureChecksums(testData));
    // Looks beside the destination as well, for names beginning with a dot at any depth: a lock or
    // working folder left behind would be one.
    QCOMPARE(treeOf(QFileInfo(absolute).path()).filter(QRegularExpression("(^|/)\\.")),
             QStringList());
}

// Two runs race for one destination, and 20 rounds vary the timing. The loser may meet the
// winner's lock or arrive after the folder is finished, so either message is accepted, but exactly
// one run may succeed.
void DiscConsoleTest::oneRunPerDestination() {
    const QString another = "FAILED: Another extraction into %1 is running.\n";
    const QString exists = "FAILED: %1 already exists. Extracting only ever writes a new folder.\n";
    for (int round = 0; round < 20; ++round) {
        QTemporaryDir folder;
        const QString destination = folder.filePath("Z7WE01");
        QProcess runs[2];
        for (QProcess& run : runs)
            run.start(QStringLiteral(PELLTIDE_SETTINGS_BINARY),
                      {"--extract", testData + "/z7we.iso", destination});
        int successes = 0;
        for (QProcess& run : runs) {
            QVERIFY(run.waitForFinished(60000));
            const QString out = QString::fromUtf8(run.readAllStandardOutput());
            if (run.exitCode() == 0) {
                ++successes;
                continue;
            }
            QCOMPARE(run.exitCode(), 1);
            const QString native = QDir::toNativeSeparators(destination);
            QVERIFY2(out == another.arg(native) || out == exists.arg(native), qPrintable(out));
        }
        QCOMPARE(successes, 1);
        QCOMPARE(checksumsOf(destination), fixtureChecksums(testData));
        QCOMPARE(
            QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList{"Z7WE01"});
    }
}

void DiscConsoleTest::signalsCancel_data() {
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGINT") << SIGINT;
    QTest::newRow("SIGTERM") << SIGTERM;
    QTest::newRow("SIGHUP") << SIGHUP;
}

void DiscConsoleTest::signalsCancel() {
    QFETCH(int, signal);
    QTemporaryDir folder;
    QProcess run;
    QVERIFY(startExtraction(run, m_largeImage, folder.path(), "out/Z7WE01"));
    QCOMPARE(::kill(pid_t(run.processId()), signal), 0);
    QVERIFY(run.waitForFinished(60000));
    QCOMPARE(run.exitStatus(), QProcess::NormalExit);
    // The shell's convention for an end by signal: SIGINT is 2, so 130; SIGTERM is 15, so 143. The
    // normal exit status above shows that the program caught the signal and left by itself.
    QCOMPARE(run.exitCode(), 128 + signal);
    const QString rest = QString::fromUtf8(run.readAllStandardOutput());
    QVERIFY2(QRegularExpression("^(\\d+%\n)*FAILED: cancelled\n$").match(rest).hasMatch(),
             qPrintable(rest));
    // The parent folder the run created stays, while the working folder and the lock are gone.
    QCOMPARE(treeOf(folder.path()), QStringList{"out"});
}

void DiscConsoleTest::closedOutputDoesNotStopTheJob() {
    QTemporaryDir folder;
    QProcess extraction;
    QProcess head;
    // Has to be set before the processes start. head exits after one line and closes the pipe, so
    // the extraction's later percentage lines have no reader, and an unhandled SIGPIPE would end
    // it as a crash.
    extraction.setStandardOutputProcess(&head);
    extraction.setWorkingDirectory(folder.path());
    head.start("head", {"-n", "1"});
    extraction.start(QStringLiteral(PELLTIDE_SETTINGS_BINARY),
                     {"--extract", m_mediumImage, "Z7WE01"});
    QVERIFY(head.waitForFinished(60000));
    QVERIFY(QRegularExpression("^\\d+%\n$")
                .match(QString::fromUtf8(head.readAllStandardOutput()))
                .hasMatch());
    QVERIFY(extraction.waitForFinished(120000));
    QCOMPARE(extraction.exitStatus(), QProcess::NormalExit);
    QCOMPARE(extraction.exitCode(), 0);
    QCOMPARE(QFileInfo(folder.filePath("Z7WE01/files/big.bin")).size(), 64 * 1024 * 1024);
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{"Z7WE01"});
}

void DiscConsoleTest::takesOverFromAKilledRun() {
    QTemporaryDir folder;
    QProcess killed;
    QVERIFY(startExtraction(killed, m_largeImage, folder.path(), "Z7WE01"));
    // On Unix this sends SIGKILL, which cannot be caught, so the run gets no chance to clean up.
    killed.kill();
    QVERIFY(killed.waitForFinished(60000));
    // What a crash leaves: the lock and the working folder.
    const QStringList leftOver =
        QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    QCOMPARE(leftOver, (QStringList{".Z7WE01.extracting", ".Z7WE01.lock"}));

    // A smaller disc with other files follows, so data left over from the large one would show in
    // the checksums. A lock whose owner is dead must not count as a running extraction.
    const Run run = runProgram({"--extract", testData + "/z7we.iso", "Z7WE01"}, folder.path());
    QCOMPARE(run.exitCode, 0);
    QVERIFY(run.out.endsWith("extracted to Z7WE01\n"));
    QCOMPARE(checksumsOf(folder.filePath("Z7WE01")), fixtureChecksums(testData));
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{"Z7WE01"});
}

QTEST_GUILESS_MAIN(DiscConsoleTest)
#include "tst_discconsole.moc"
