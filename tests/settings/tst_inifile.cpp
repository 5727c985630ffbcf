/*
 * Runs IniDocument's load() and save() on real files in one temporary folder and compares raw
 * bytes, so a changed line ending, quote or stray byte shows. A test writes its input with
 * writeFile(), passes it through the document and reads the result back with readFile(). The
 * failure tests also check that the document or the old file is left as it was and that the
 * message names the file. The folder is shared, so what one test writes is still there for the
 * next.
 */
#include "settings/IniDocument.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <sys/resource.h>

namespace {

// Mixes CR LF with LF, holds a single-quoted value and a switched-off key, and lacks a final line
// feed, so a save that tidied any of these would change the bytes.
const QByteArray sample = "; by hand\r\n[display]\nmsaa = '4'\n#vsync=1\nlast = x";

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A file that cannot be opened reads as empty, so comparing with non-empty bytes fails for a
// missing file too.
QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Caps the size of files this process writes, so that writing runs out of room where the
// tests run as root and no folder can be made unwritable. Writes past the cap fail with
// EFBIG instead of raising SIGXFSZ.
class FileSizeCap {
public:
    // The signal is ignored before the limit drops, since SIGXFSZ ends the process by default.
    // Only the soft limit changes; with the hard limit kept, the destructor can raise the soft one
    // again without privileges.
    explicit FileSizeCap(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &m_old);
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit capped = m_old;
        capped.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &capped);
    }
    // Undoes the constructor in reverse, so the cap is never in force with the old handler back.
    ~FileSizeCap() {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    FileSizeCap(const FileSizeCap&) = delete;
    FileSizeCap& operator=(const FileSizeCap&) = delete;

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
};

} // namespace

class IniFileTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void savesWhatWasLoaded();
    void savesEditsOverTheOldFile();
    void savesEditsBesideBytesThatAreNotUtf8();
    void loadFailureKeepsTheDocument_data();
    void loadFailureKeepsTheDocument();
    void loadReportsBrokenReads();
    void saveReportsUnwritablePaths();
    void failedWriteKeepsTheOldFile();

private:
    QTemporaryDir m_folder;
    QString path(const QString& name) const { return m_folder.filePath(name); }
};

// Qt Test calls this before each test function and each data row; a failure here keeps that test
// from running.
void IniFileTest::init() {
    QVERIFY(m_folder.isValid());
}

void IniFileTest::savesWhatWasLoaded() {
    QVERIFY(writeFile(path("pelltide.ini"), sample));

    IniDocument document;
    QString error;
    QVERIFY(document.load(path("pelltide.ini"), &error));
    QCOMPARE(document.value("msaa"), "4");
    QVERIFY(document.save(path("copy.ini"), &error));
    QCOMPARE(readFile(path("copy.ini")), sample);
    QVERIFY(error.isEmpty());
}

void IniFileTest::savesEditsOverTheOldFile() {
    QVERIFY(writeFile(path("edit.ini"), sample));
    IniDocument document;
    QVERIFY(document.load(path("edit.ini")));

    document.setValue("msaa", "8", "display");
    // The line was read as #vsync=1. Setting a value also switches it on and keeps its spacing,
    // giving vsync=0.
    document.setValue("vsync", "0", "display");
    QVERIFY(document.save(path("edit.ini")));
    const QByteArray edited = "; by hand\r\n[display]\nmsaa = \"8\"\nvsync=0\nlast = x";
    QCOMPARE(readFile(path("edit.ini")), edited);
    // The pattern would also match a temporary file left beside the target.
    QCOMPARE(QDir(m_folder.path()).entryList({"edit.ini*"}, QDir::Files), QStringList{"edit.ini"});

    // Saving leaves the lines as read, so values put back still give the first file back.
    document.setValue("msaa", "4", "display");
    // The value is 0 by now, yet the file must show #vsync=1: switching off a line that was read
    // switched off gives back the line as read.
    document.switchOff("vsync");
    QVERIFY(document.save(path("edit.ini")));
    QCOMPARE(readFile(path("edit.ini")), sample);
}

// A file kept by Windows editors: byte-order mark, CR LF, Latin-1 and Windows-1252 text, a
// stray byte and NUL bytes. Edits and new lines change only their own lines, and new lines end
// in CR LF like the rest.
void IniFileTest::savesEditsBesideBytesThatAreNotUtf8() {
    // The length is passed because the text holds NUL bytes, where a constructor without it would
    // stop.
    const QByteArray windowsFile("\xEF\xBB\xBF; r\xE9glages \x93Pelltide\x94\r\n"
                                 "[display]\r\nmsaa = 4\r\nname = M\xFCller\xFF\r\n"
                                 "[audio]\r\n\0\0\r\nvolume = 80\0\r\n",
                                 90);
    QVERIFY(writeFile(path("windows.ini"), windowsFile));
    IniDocument document;
    QVERIFY(document.load(path("windows.ini")));
    QCOMPARE(document.value("name"), QStringLiteral("M\uFFFDller\uFFFD"));

    QVERIFY(document.save(path("windows.ini")));
    QCOMPARE(readFile(path("windows.ini")), windowsFile);

    document.setValue("msaa", "8", "display");
    // [audio] has no vsync, so a line is added at the end of that section. The key with an empty
    // section goes under a new [misc] header after a blank line. These 11 and 27 bytes take the
    // file from 90 to 128.
    document.setValue("vsync", "0", "audio");
    document.setValue("frame_graph", "1", "");
    QVERIFY(document.save(path("windows.ini")));
    const QByteArray edited("\xEF\xBB\xBF; r\xE9glages \x93Pelltide\x94\r\n"
                            "[display]\r\nmsaa = 8\r\nname = M\xFCller\xFF\r\n"
                            "[audio]\r\n\0\0\r\nvolume = 80\0\r\nvsync = 0\r\n"
                            "\r\n[misc]\r\nframe_graph = 1\r\n",
                            128);
    QCOMPARE(readFile(path("windows.ini")), edited);
}

void IniFileTest::loadFailureKeepsTheDocument_data() {
    QTest::addColumn<QString>("name");
    // Empty where the system's text is not pinned down; then only the shape of the message is
    // checked.
    QTest::addColumn<QString>("error");

    QTest::newRow("missing file") << "missing.ini"
                                  << "missing.ini: No such file or directory";
    QTest::newRow("folder") << "folder.ini" << QString();
    QTest::newRow("under a regular file") << "plain.txt/pelltide.ini" << QString();
}

void IniFileTest::loadFailureKeepsTheDocument() {
    QFETCH(QString, name);
    QFETCH(QString, error);
    QVERIFY(QDir(m_folder.path()).mkpath("folder.ini"));
    QVERIFY(writeFile(path("plain.txt"), "x"));

    IniDocument document;
    document.parse(sample);
    QString reported;
    QVERIFY(!document.load(path(name), &reported));
    if (!error.isEmpty())
        QCOMPARE(reported, error);
    // The file's own name, without folders, then the system's text.
    const QString fileName = QFileInfo(name).fileName();
    QVERIFY2(reported.startsWith(fileName + ": ") && reported.size() > fileName.size() + 2,
             qPrintable(reported));
    QCOMPARE(document.toBytes(), sample);
    QVERIFY(!document.load(path(name)));
}

void IniFileTest::loadReportsBrokenReads() {
    // Reading this file from its start fails after a successful open.
    const QString brokenRead = QStringLiteral("/proc/self/mem");
    // Without this check a failed open would pass for the failed read that the test is about.
    QFile probe(brokenRead);
    if (!probe.open(QIODevice::ReadOnly))
        QSKIP("no /proc/self/mem here");

    IniDocument document;
    document.parse(sample);
    QString error;
    QVERIFY(!document.load(brokenRead, &error));
    QVERIFY2(error.startsWith("mem: ") && error.size() > 5, qPrintable(error));
    QCOMPARE(document.toBytes(), sample);
}

void IniFileTest::saveReportsUnwritablePaths() {
    QVERIFY(writeFile(path("plain.txt"), "x"));
    const QString target = path("plain.txt/pelltide.ini");

    IniDocument document;
    document.parse(sample);
    QString error;
    QVERIFY(!document.save(target, &error));
    // save() reports the full path, where load() gives only the file name.
    QVERIFY2(error.startsWith(target + ": ") && error.size() > target.size() + 2,
             qPrintable(error));
    QCOMPARE(readFile(path("plain.txt")), QByteArray("x"));
    QVERIFY(!document.save(target));
}

void IniFileTest::failedWriteKeepsTheOldFile() {
    const QString target = path("full.ini");
    QVERIFY(writeFile(target, sample));
    IniDocument document;
    QVERIFY(document.load(target));
    // 256 KiB of text against a cap of 16 KiB, so the new file cannot fit.
    document.setValue("big", QString(256 * 1024, u'x'), "display");

    QString error;
    {
        // The block lifts the cap before the later save, and also when QVERIFY returns early.
        const FileSizeCap cap(16 * 1024);
        QVERIFY(!document.save(target, &error));
    }
    QVERIFY2(error.startsWith(target + ": ") && error.size() > target.size() + 2,
             qPrintable(error));
    QCOMPARE(readFile(target), sample);
    QCOMPARE(QDir(m_folder.path()).entryList({"full.ini*"}, QDir::Files), QStringList{"full.ini"});

    // Once there is room again the same document saves.
    QVERIFY(document.save(target, &error));
    QCOMPARE(readFile(target), document.toBytes());
}

QTEST_GUILESS_MAIN(IniFileTest)
#include "tst_inifile.moc"
