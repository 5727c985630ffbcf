/*
 * Tests the play button of the settings window: when it is enabled, what its tooltip says, and
 * what a click saves, starts or reports. A shell script put at the game's path plays the game and
 * writes its working folder and the settings it reads to a record file, so a test learns from that
 * file what the started process saw. Settings and record live in a temporary folder made anew for
 * each test, while the script goes into the real game folder and has to be removed afterwards.
 * Tests that need the script install it before they construct the window.
 */
#include "diagnostics/DialogAnswerer.h"
#include "paths/AppPaths.h"
#include "ui/MainWindow.h"
#include "ui/WindowTestSupport.h"

#include <QPushButton>
#include <QtTest>

namespace {

// The stand-in game notes the folder it was started in and the settings it found there.
const QByteArray standInGame = "#!/bin/sh\npwd > \"$PELLTIDE_TEST_RECORD\"\n"
                               "cat \"$PELLTIDE_TEST_INI\" >> \"$PELLTIDE_TEST_RECORD\"\n";

QPushButton* playButton(MainWindow& window) {
    return window.findChild<QPushButton*>(QStringLiteral("play"));
}

} // namespace

// Runs from a folder of its own, which is the game folder the window looks in for the game.
class PlayButtonTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void withoutTheGamePlayIsDisabledAndSaysWhy();
    void aGameThatCannotRunIsNamed();
    void playSavesThenStartsTheGameInItsFolder();
    void playOnANewFileCreatesItFirst();
    void gameRemovedAfterOpeningIsReported();
    void aFailedSaveDoesNotStartTheGame();
    void aGameThatFailsToStartLeavesTheWindowOpen();

private:
    QString gamePath() const { return AppPaths::gameFolder() + "/" + AppPaths::gameExecutableName; }
    QString iniPath() const { return folder->filePath(QStringLiteral("pelltide.ini")); }
    QString recordPath() const { return folder->filePath(QStringLiteral("record")); }
    void installGame(const QByteArray& script, bool executable = true);

    // Optional, so that init can build a new folder in place and cleanup can delete it with its
    // contents between tests.
    std::optional<QTemporaryDir> folder;
};

void PlayButtonTest::initTestCase() {
    QStandardPaths::setTestModeEnabled(true);
    // A started process inherits the current folder by default, so the recorded folder can match
    // only if the window sets it.
    QDir::setCurrent(QDir::tempPath()); // anywhere but the game folder
}

void PlayButtonTest::init() {
    QVERIFY(folder.emplace().isValid());
    // The script gets both paths through the environment it inherits, so they must be set before
    // any click on Play.
    qputenv("PELLTIDE_TEST_RECORD", QFile::encodeName(recordPath()));
    qputenv("PELLTIDE_TEST_INI", QFile::encodeName(iniPath()));
}

void PlayButtonTest::cleanup() {
    // The game folder outlasts the test, and a script left there would enable the button where a
    // test expects no game.
    QFile::remove(gamePath());
    folder.reset();
}

void PlayButtonTest::installGame(const QByteArray& script, bool executable) {
    writeBytes(gamePath(), script);
    // The set replaces the file's old permissions, so without the flag below the script exists but
    // cannot be run.
    QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner;
    if (executable)
        permissions |= QFile::ExeOwner;
    QVERIFY(QFile::setPermissions(gamePath(), permissions));
}

void PlayButtonTest::withoutTheGamePlayIsDisabledAndSaysWhy() {
    MainWindow window;
    QVERIFY(!playButton(window)->isEnabled());
    QCOMPARE(
        playButton(window)->toolTip(),
        QStringLiteral("%1 is not in %2.")
            .arg(AppPaths::gameExecutableName, QDir::toNativeSeparators(AppPaths::gameFolder())));
}

void PlayButtonTest::aGameThatCannotRunIsNamed() {
    installGame(standInGame, false);
    MainWindow window;
    QVERIFY(!playButton(window)->isEnabled());
    QCOMPARE(playButton(window)->toolTip(),
             QStringLiteral("%1 is not executable.").arg(QDir::toNativeSeparators(gamePath())));
}

void PlayButtonTest::playSavesThenStartsTheGameInItsFolder() {
    installGame(standInGame);
    writeBytes(iniPath(), "[display]\nmsaa = 1\n");
    MainWindow window;
    QVERIFY(playButton(window)->isEnabled());
    QCOMPARE(playButton(window)->toolTip(),
             QStringLiteral("Save and start %1.").arg(QDir::toNativeSeparators(gamePath())));
    window.loadFile(iniPath());
    window.show();
    QVERIFY(window.session().setValue(QStringLiteral("msaa"), QStringLiteral("4")));

    playButton(window)->click();
    // Checked without waiting: the window is already hidden when the click returns.
    QVERIFY(!window.isVisible());
    QCOMPARE(window.windowTitle(), QStringLiteral("Pelltide Settings"));
    // The script runs in its own process and writes the folder first, so waiting for "msaa" waits
    // for the settings too.
    QTRY_VERIFY(readBytes(recordPath()).contains("msaa"));
    // The file held msaa = 1 and the session 4; a recorded 4 proves the save came before the
    // start.
    QCOMPARE(readBytes(recordPath()),
             QFile::encodeName(AppPaths::gameFolder()) + "\n[display]\nmsaa = 4\n");
}

void PlayButtonTest::playOnANewFileCreatesItFirst() {
    installGame(standInGame);
    MainWindow window;
    window.loadFile(iniPath());
    window.show();
    QVERIFY(window.session().setValue(QStringLiteral("audio"), QStringLiteral("0")));
    playButton(window)->click();
    QTRY_VERIFY(readBytes(recordPath()).contains("audio"));
    // Only the end is compared, as the record opens with the folder line.
    QVERIFY(readBytes(recordPath()).endsWith("[audio]\naudio = 0\n"));
}

void PlayButtonTest::gameRemovedAfterOpeningIsReported() {
    installGame(standInGame);
    MainWindow window;
    window.loadFile(iniPath());
    window.show();
    // Removed once the window has been built; the button must still be enabled, since click() does
    // nothing on a disabled one.
    QFile::remove(gamePath());
    DialogAnswerer ok(&window);
    playButton(window)->click();
    QCOMPARE(ok.titles, QStringList{QStringLiteral("Play")});
    QVERIFY(ok.messages.first().endsWith(
        QStringLiteral(" is not in %1.").arg(QDir::toNativeSeparators(AppPaths::gameFolder()))));
    QVERIFY(!QFile::exists(iniPath()));
    QVERIFY(window.isVisible());
}

void PlayButtonTest::aFailedSaveDoesNotStartTheGame() {
    installGame(standInGame);
    MainWindow window;
    // A folder where the file should be makes every save fail.
    QVERIFY(QDir().mkdir(iniPath()));
    {
        // Scoped to the load, so the count of messages below covers the click alone.
        DialogAnswerer ok(&window);
        window.loadFile(iniPath());
    }
    window.show();
    window.session().markDirty();
    DialogAnswerer ok(&window);
    // Told to overwrite the file it could not read, the save is tried, and fails.
    ok.onMessageBox = [](QMessageBox* box) {
        // The overwrite question has several buttons, the failure report after it just one.
        if (box->buttons().size() > 1)
            DialogAnswerer::press(box, QStringLiteral("Overwrite"));
        else
            DialogAnswerer::pressDefault(box);
    };
    playButton(window)->click();
    QCOMPARE(ok.messages.size(), 2);
    QVERIFY(ok.messages.first().contains(QStringLiteral(" could not be read when it was opened")));
    QVERIFY(ok.messages.last().startsWith(QStringLiteral("Could not save the settings first: ")));
    // A wrongly started game would need a moment to write its record, so its absence is checked
    // after a pause.
    QTest::qWait(200);
    QVERIFY(!QFile::exists(recordPath()));
    QVERIFY(window.isVisible());
    QCOMPARE(window.windowTitle(), QStringLiteral("Pelltide Settings (unsaved changes)"));
}

void PlayButtonTest::aGameThatFailsToStartLeavesTheWindowOpen() {
    // The file is executable, so the button is enabled, and the missing interpreter shows only
    // when the start is tried.
    installGame("#!/no/such/interpreter\n");
    MainWindow window;
    window.loadFile(iniPath());
    window.show();
    window.session().markDirty();
    DialogAnswerer ok(&window);
    playButton(window)->click();
    QCOMPARE(ok.messages,
             QStringList{
                 QStringLiteral("Could not start %1.").arg(QDir::toNativeSeparators(gamePath()))});
    // The save precedes the failed start: the file now exists and the title no longer mentions
    // unsaved changes.
    QVERIFY(QFile::exists(iniPath()));
    QVERIFY(window.isVisible());
    QCOMPARE(window.windowTitle(), QStringLiteral("Pelltide Settings"));
}

QTEST_MAIN(PlayButtonTest)
#include "tst_playbutton.moc"
