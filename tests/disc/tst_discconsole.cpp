/*
 * Runs the settings program as a child process with --inspect or --extract and compares its exit
 * code and its output with the expected words. What the fixtures hold comes from manifest.txt,
 * while the format and the verdict expected for each come from a table here. Each extraction works
 * in a temporary folder of its own, so the rows do not affect each other.
 */
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The macro has to expand to a string literal, since QStringLiteral takes nothing else.
const QString testData = QStringLiteral(PELLTIDE_TEST_DATA);

struct Run {
    // The value kept when there was no normal exit; it matches neither the 0 nor the 1 that the
    // tests expect.
    int exitCode = -1;
    QString out;
    QString err;
};

Run runProgram(const QStringList& arguments, const QString& workingFolder = {}) {
    QProcess process;
    if (!workingFolder.isEmpty())
        process.setWorkingDirectory(workingFolder);
    process.start(QStringLiteral(PELLTIDE_SETTINGS_BINARY), arguments);
    // waitForFinished is also false when the program could not be started. A start that fails, a
    // crash and a run longer than a minute all give the default Run, so the caller's comparison
    // fails.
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
        // readLine keeps the line end and chopped(1) takes it off, so the last row of the manifest
        // needs a line end too.
        const QString line = QString::fromUtf8(file.readLine()).chopped(1);
        if (line.startsWith('#') || line.trimmed().isEmpty())
            continue;
        // An empty title still yields a field: "a.iso | ID |  | 3" splits into four parts, the
        // third one empty. Without both spaces between the bars the later fields would move up by
        // one.
        QStringList fields = line.split(" | ");
        for (QString& field : fields)
            field = field.trimmed();
        rows.append(fields);
    }
    return rows;
}

// The text expected on standard error, for NKit images only.
const QString nkitNote = "[port] disc: NKit-processed image, the disc's padding was removed and "
                         "rebuilt.\n[port] disc: the filesystem is complete, so it is read as an "
                         "ordinary image.\n";

} // namespace

class DiscConsoleTest : public QObject {
    Q_OBJECT

private slots:
    void inspectsFixtures_data();
    void inspectsFixtures();
    void inspectRefusals_data();
    void inspectRefusals();
    void extracts_data();
    void extracts();
};

void DiscConsoleTest::inspectsFixtures_data() {
    QTest::addColumn<QString>("image");
    QTest::addColumn<QString>("output");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<bool>("nkit");

    struct Expected {
        QString format;
        bool usable;
    };
    // The manifest does not say which format name the program prints or whether it accepts the
    // image, so both are kept here by file name.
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
        // An image added to the manifest needs an entry above. Without this check, the lookup
        // would give an empty format and the row would fail with a less clear message.
        QVERIFY2(expectations.contains(image), qPrintable(image));
        const auto [format, usable] = expectations[image];
        // The other game is named by its title, or by its ID when the title is empty, so
        // other-game.iso ends in "(Quartz Rally).".
        const QString verdict =
            usable ? QString("usable")
                   : "NOT USABLE: This is a readable disc image, but of another game (" +
                         (row[2].isEmpty() ? row[1] : row[2]) + ").";
        const QString path = QDir::toNativeSeparators(testData + '/' + image);
        const QString output = "image:   " + path + "\ndisc:    " + row[1] + "  " + row[2] +
                               "\nformat:  " + format + "\nfiles:   " + row[3] + ", " + row[4] +
                               " bytes\n" + verdict + '\n';
        // A usable image exits with 0 and any other with 1. The last column is true for "GCZ
        // (NKit)" and false for "GCZ".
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
    // Standard error may hold other lines as well, so the note is searched for, and its absence is
    // checked for images that are not NKit.
    QCOMPARE(run.err.contains(nkitNote), nkit);
}

void DiscConsoleTest::inspectRefusals_data() {
    QTest::addColumn<QString>("image");
    QTest::addColumn<QString>("verdict");

    // RVZ and WIA share this text; %1 takes the file's extension.
    const QString reencoded =
        "NOT USABLE: That is a .%1 disc image, which this port cannot read.\nRVZ and WIA store the "
        "disc re-encoded, zstd, LZMA and bzip2 blocks, with the layout rebuilt around the "
        "partitions; which is a much larger reader than the three formats here put together.\n"
        "Convert it to a plain .iso first. In Dolphin: right-click the game, Convert File "
        "Format..., and set Format to ISO.";
    QTest::newRow("RVZ") << testData + "/z7we.rvz" << reencoded.arg("rvz");
    QTest::newRow("WIA") << testData + "/z7we.wia" << reencoded.arg("wia");
    // The test data folder itself is the folder being inspected.
    QTest::newRow("folder") << testData << "NOT USABLE: That is a folder, not a disc image.";
    QTest::newRow("nothing") << testData + "/absent.iso"
                             << "NOT USABLE: There is no such file.";
}

void DiscConsoleTest::inspectRefusals() {
    QFETCH(QString, image);
    QFETCH(QString, verdict);

    const Run run = runProgram({"--inspect", image});
    // The path goes in with forward slashes and is expected back with the platform's own
    // separators.
    QCOMPARE(run.out, "image:   " + QDir::toNativeSeparators(image) + '\n' + verdict + '\n');
    QCOMPARE(run.exitCode, 1);
}

void DiscConsoleTest::extracts_data() {
    QTest::addColumn<QString>("image");
    QTest::addColumn<QString>("destination"); // relative to the run's working folder
    QTest::addColumn<bool>("existing");
    QTest::addColumn<QString>("failure"); // empty for success; %DEST% is the absolute path

    // The parent folder "out" does not exist yet, so the program has to create both levels.
    QTest::newRow("plain") << "z7we.iso"
                           << "out/Z7WE01" << false << QString();
    QTest::newRow("GCZ") << "z7we.gcz"
                         << "Z7WE01" << false << QString();
    // There is no folder "a". The files are expected in Z7WE01 directly under the working folder,
    // while the closing line repeats the path as it was typed.
    QTest::newRow("CISO") << "z7we.ciso"
                          << "./a/../Z7WE01" << false << QString();
    QTest::newRow("existing folder")
        << "z7we.iso"
        << "Z7WE01" << true << "%DEST% already exists. Extracting only ever writes a new folder.";
    QTest::newRow("other game") << "other-game.iso"
                                << "GQZE99" << false
                                << "This is a readable disc image, but of another game (Quartz "
                                   "Rally).";
    QTest::newRow("RVZ") << "z7we.rvz"
                         << "Z7WE01" << false
                         << "That is a .rvz disc image, which this port cannot read.\nRVZ and WIA "
                            "store the disc re-encoded, zstd, LZMA and bzip2 blocks, with the "
                            "layout rebuilt around the partitions; which is a much larger reader "
                            "than the three formats here put together.\nConvert it to a plain "
                            ".iso first. In Dolphin: right-click the game, Convert File "
                            "Format..., and set Format to ISO.";
}

void DiscConsoleTest::extracts() {
    QFETCH(QString, image);
    QFETCH(QString, destination);
    QFETCH(bool, existing);
    QFETCH(QString, failure);

    QTemporaryDir folder;
    // cleanPath turns "./a/../Z7WE01" into "Z7WE01", so the checks below do not need a folder "a"
    // on disk.
    const QString absolute = QDir::cleanPath(folder.filePath(destination));
    if (existing)
        QVERIFY(QDir().mkpath(absolute));

    // The destination is passed as it stands in the row and resolved against the temporary folder,
    // the run's working folder.
    const Run run = runProgram({"--extract", testData + '/' + image, destination}, folder.path());
    if (!failure.isEmpty()) {
        failure.replace("%DEST%", QDir::toNativeSeparators(absolute));
        QCOMPARE(run.out, "FAILED: " + failure + '\n');
        QCOMPARE(run.exitCode, 1);
        // A refused extraction leaves no new folder behind and does not remove one that was there
        // before.
        QCOMPARE(QDir(absolute).exists(), existing);
        return;
    }
    QStringList lines = run.out.split('\n');
    // Splitting text that ends in a line end gives an empty last piece; taking it off here proves
    // that the output ended that way. The lines are then used up from the back, so the order of
    // these two takeLast calls matters.
    QCOMPARE(lines.takeLast(), QString());
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(lines.takeLast(), "extracted to " + QDir::toNativeSeparators(destination));
    // One line per new tens digit of the percentage, the last one 100%.
    QVERIFY(!lines.isEmpty());
    QCOMPARE(lines.last(), QString("100%"));
    int lastTens = 0;
    for (const QString& line : lines) {
        QVERIFY2(QRegularExpression("^\\d{2,3}%$").match(line).hasMatch(), qPrintable(line));
        const int tens = line.chopped(1).toInt() / 10;
        QVERIFY2(tens > lastTens, qPrintable(line));
        lastTens = tens;
    }
    QVERIFY(QFileInfo::exists(absolute + "/sys/boot.bin"));
    QVERIFY(QFileInfo::exists(absolute + "/files/common.ini"));
}

// Creates only a core application, so the test runs without a display.
QTEST_GUILESS_MAIN(DiscConsoleTest)
#include "tst_discconsole.moc"
