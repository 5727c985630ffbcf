/*
 * Drives the editor's --selftest-extract mode in a child process and compares every line it prints
 * with a fixed list. The child's HOME is a temporary folder, so the test knows the exact
 * destination path and can look there afterwards. A usable image must give the full list ending in
 * PASS; an unusable one must give a single FAIL line and exit code 1.
 */
#include "disc/DiscErrorText.h"
#include "disc/DiscImage.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString testData = QStringLiteral(PELLTIDE_TEST_DATA);

struct Run {
    QStringList lines;
    int exitCode = -1;
};

// The editor's self-test in a process of its own, with a home folder of its own, so the
// extraction's test-mode folder is this test's alone.
Run runSelfTest(const QString& image, const QString& home) {
    QProcess process;
    process.setProgram(QStringLiteral(PELLTIDE_SETTINGS_BINARY));
    process.setArguments({QStringLiteral("--selftest-extract"), image});
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("HOME"), home);
    process.setProcessEnvironment(environment);
    process.start();
    // A failed start or two minutes without an end gives no lines and -1, which no test accepts.
    if (!process.waitForFinished(120000))
        return {};
    const QString out = QString::fromUtf8(process.readAllStandardOutput());
    return {out.split(QLatin1Char('\n'), Qt::SkipEmptyParts), process.exitCode()};
}

} // namespace

class ExtractSelfTestTest : public QObject {
    Q_OBJECT

private slots:
    void passesOnAUsableImage();
    void stopsAtAnImageItCannotUse_data();
    void stopsAtAnImageItCannotUse();
};

void ExtractSelfTestTest::passesOnAUsableImage() {
    QTemporaryDir home;
    const QString image = testData + QStringLiteral("/z7wp-nkit.gcz");
    const Run run = runSelfTest(image, home.path());
    // Qt's test mode keeps its data under .qttest in the home folder on Linux, hence this path; it
    // has to match the one the self-test prints.
    const QString destination =
        home.path() + QStringLiteral("/.qttest/share/Pelltide/Game Data/Z7WP01");
    const QStringList expected{
        "ok   the button is hidden with no disc chosen",
        "ok   the button shows for a usable image",
        "ok   the field points at the extracted files: " + destination + "/files",
        "ok   10 files extracted of 10",
        "ok   the progress dialog moved",
        "ok   no working folder left",
        "ok   and hides again for the folder it made",
        "ok   a second extraction offers the first: \"This disc has already been extracted to:\"",
        "ok   the cancel landed during the extraction",
        "ok   a cancel leaves neither the folder nor the working folder",
        "ok   a cancel leaves the field on the image",
        "PASS"};
    QCOMPARE(run.lines, expected);
    QCOMPARE(run.exitCode, 0);
    // The self-test clears away what it extracted, although it reported 10 files written there.
    QVERIFY(!QFileInfo::exists(destination));
}

void ExtractSelfTestTest::stopsAtAnImageItCannotUse_data() {
    QTest::addColumn<QString>("image");
    QTest::newRow("another game") << testData + QStringLiteral("/other-game.iso");
    QTest::newRow("no such file") << testData + QStringLiteral("/missing.iso");
}

void ExtractSelfTestTest::stopsAtAnImageItCannotUse() {
    QFETCH(QString, image);
    QTemporaryDir home;
    const Run run = runSelfTest(image, home.path());
    // The expected reason is worked out in this process from inspectDiscImage() and
    // discErrorText(), so rewording it needs no change here. A single line means that the
    // self-test stopped before its first ok.
    QCOMPARE(run.lines, QStringList{"FAIL: " + discErrorText(inspectDiscImage(image).error)});
    QCOMPARE(run.exitCode, 1);
}

QTEST_GUILESS_MAIN(ExtractSelfTestTest)
#include "tst_extractselftest.moc"
