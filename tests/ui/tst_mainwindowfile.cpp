/*
 * Follows pelltide.ini through a whole MainWindow: loading, editing by way of the session, saving,
 * reverting, and the questions asked when the file is unreadable, write-protected or changed by
 * another program. Each test writes a file into its own temporary folder, loads it, acts through
 * the buttons, and compares the exact bytes, the window title and the status text. Where a message
 * box is expected, a DialogAnswerer must exist before the action, since the box is answered while
 * that action is still running. A saved value equal to its default is kept only as a commented
 * line.
 */
#include "diagnostics/DialogAnswerer.h"
#include "disc/PermissionsEnforced.h"
#include "disc/TmpfsMount.h"
#include "settings/IniDocument.h"
#include "settings/Schema.h"
#include "ui/MainWindow.h"
#include "ui/WindowTestSupport.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QtTest>
#include <unistd.h>

namespace {

// The path is a string literal supplied by the build, so the shipped example is read from where
// the build says it is.
const QString exampleFile = QStringLiteral(PELLTIDE_EXAMPLE_INI);
const QString cleanTitle = QStringLiteral("Pelltide Settings");
const QString dirtyTitle = QStringLiteral("Pelltide Settings (unsaved changes)");

// Looks up the object name, not the label, so the wording of a button can change without touching
// the tests.
QPushButton* button(MainWindow& window, const QString& name) {
    return window.findChild<QPushButton*>(name);
}

// The whole message is read from the tooltip of the first label in the status bar; a label
// inserted before it would be read in its place.
QString statusText(MainWindow& window) {
    return window.findChild<QStatusBar*>()->findChild<QLabel*>()->toolTip();
}

// What saving the shipped example unchanged must give: each active line of a key that some
// row owns and whose value is the setting's default becomes a comment; every other byte stays.
QByteArray exampleSavedUnchanged(MainWindow& window, const QByteArray& example) {
    QList<QByteArray> lines = example.split('\n');
    // Matches an active line only in the form "key = value" with single blanks. Section headers,
    // blank lines and lines that begin with "#" or ";" do not match and are left alone.
    static const QRegularExpression keyLine(QStringLiteral("^([a-z_]+) = (.*)$"));
    for (QByteArray& line : lines) {
        const QRegularExpressionMatch match = keyLine.match(QString::fromUtf8(line));
        if (!match.hasMatch())
            continue;
        const QString key = match.captured(1);
        // Puts the current value back merely to learn from the result whether a row owns the key.
        // The window must have loaded a file before, and its bytes must have been saved already.
        const bool owned = window.session().setValue(key, window.session().value(key));
        // Both conditions are needed: "msaa = 1" is owned and at its default, so it becomes "#
        // msaa = 1", while "frame_graph = 0" has no row and stays active.
        if (owned && match.captured(2) == findSetting(key).defaultValue)
            line.prepend("# ");
    }
    return lines.join('\n');
}

} // namespace

class MainWindowFileTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    // Runs before each test and each data row. emplace() destroys any earlier folder and makes a
    // new one, so no file passes from one row to the next.
    void init() { QVERIFY(folder.emplace().isValid()); }
    void cleanup() { folder.reset(); }

    void exampleSavedUntouchedSwitchesOffOnlyDefaults();
    void savingTwiceGivesTheSameBytes();
    void loadingShowsActiveValuesAndDefaultsForTheRest();
    void revertGivesBackTheLoadedState();
    void resetToDefaultsThenSaveSwitchesOffEveryRowKey();
    void resetAskedAndDeclinedChangesNothing();
    void newFileStartsFromTheExample();
    void newFileWithoutExampleHoldsOnlyWhatChanged();
    void unreadableFileWarnsAndStartsEmpty();
    void unreadableFileIsNeverReplacedUnasked_data();
    void unreadableFileIsNeverReplacedUnasked();
    void failedSaveKeepsTheOldFileAndTheState();
    void readOnlyFolderOffersWritingInPlace_data();
    void readOnlyFolderOffersWritingInPlace();
    void fileChangedByAnotherProgramIsFollowed_data();
    void fileChangedByAnotherProgramIsFollowed();
    void changedOnDiskAsksBeforeSaving_data();
    void changedOnDiskAsksBeforeSaving();
    void changedContentWithTheSameTimeIsNoticed();
    void fileCreatedElsewhereAfterSeedingIsNoticed();
    void ctrlSSaves();
    void closingWithUnsavedChangesAsks_data();
    void closingWithUnsavedChangesAsks();
    void closingAsksOnlyWhenSomethingCouldBeLost_data();
    void closingAsksOnlyWhenSomethingCouldBeLost();

private:
    // Only a path: the file does not exist until a test writes it or the window saves it.
    QString iniPath() const { return folder->filePath(QStringLiteral("pelltide.ini")); }

    // Optional, so that the folder can be made anew for each test; resetting it deletes the folder
    // with its contents.
    std::optional<QTemporaryDir> folder;
};

void MainWindowFileTest::exampleSavedUntouchedSwitchesOffOnlyDefaults() {
    const QByteArray example = readBytes(exampleFile);
    writeBytes(iniPath(), example);
    MainWindow window;
    window.loadFile(iniPath());
    button(window, QStringLiteral("save"))->click();

    const QByteArray saved = readBytes(iniPath());
    // The expected bytes are worked out after the save, since the helper calls setValue() on the
    // same session.
    QCOMPARE(saved, exampleSavedUnchanged(window, example));
    // Fixed lines back up the helper, which relies on the same session and schema as the window.
    // The leading newline in the last two proves that these lines are still active, as "# " would
    // stand between.
    for (const char* line :
         {"# msaa = 1\n", "# aniso = 16\n", "# vsync = 0\n", "# audio = 1\n", "# log_audio = 0\n",
          "# pause_on_focus_lost = 0\n", "\nframe_graph = 0\n", "\nbutton_prompts = auto\n"})
        QVERIFY2(saved.contains(line), line);
    QCOMPARE(window.windowTitle(), cleanTitle);
    QCOMPARE(statusText(window), QStringLiteral("Saved to %1").arg(iniPath()));
}

void MainWindowFileTest::savingTwiceGivesTheSameBytes() {
    writeBytes(iniPath(), readBytes(exampleFile));
    MainWindow window;
    window.loadFile(iniPath());
    // setValue() returns false for a key without a row, so checking it keeps the test from going
    // on with an edit that never happened.
    QVERIFY(window.session().setValue(QStringLiteral("res_scale"), QStringLiteral("2.5")));
    button(window, QStringLiteral("save"))->click();
    const QByteArray first = readBytes(iniPath());
    QVERIFY(first.contains("\nres_scale = 2.5\n"));
    // The second save starts from a window that already matches its file, and must neither add a
    // line nor put another "# " before one.
    button(window, QStringLiteral("save"))->click();
    QCOMPARE(readBytes(iniPath()), first);

    // A fresh window has only the saved bytes to go by, so this shows that the output can be read
    // back and written again without a difference.
    MainWindow reopened;
    reopened.loadFile(iniPath());
    QCOMPARE(reopened.session().value(QStringLiteral("res_scale")), QStringLiteral("2.5"));
    QVERIFY(reopened.session().saveTo(iniPath(), nullptr));
    QCOMPARE(readBytes(iniPath()), first);
}

void MainWindowFileTest::loadingShowsActiveValuesAndDefaultsForTheRest() {
    // Four kinds of line: a plain active value, a commented value, a key written with prefix and
    // capitals, and a value spelt as a word.
    writeBytes(iniPath(), "[display]\nmsaa = 4\n# aniso = 2\nPELLTIDE_VSYNC = 1\n"
                          "[audio]\naudio = true\n");
    MainWindow window;
    window.loadFile(iniPath());
    QCOMPARE(window.session().value(QStringLiteral("msaa")), QStringLiteral("4"));
    // A commented line counts as absent, so its 2 is ignored and the default 16 is shown.
    QCOMPARE(window.session().value(QStringLiteral("aniso")), QStringLiteral("16"));
    // The prefixed capital form names the same setting as "vsync".
    QCOMPARE(window.session().value(QStringLiteral("vsync")), QStringLiteral("1"));
    QCOMPARE(window.session().value(QStringLiteral("audio")), QStringLiteral("1"));
    QCOMPARE(window.windowTitle(), cleanTitle);
    QCOMPARE(statusText(window), iniPath());

    // "true" shows as the default "1", so saving switches the line off.
    QVERIFY(window.session().saveTo(iniPath(), nullptr));
    // Only the audio line changes. The vsync line keeps its spelling, as its value 1 differs from
    // the default, and the old comment keeps its 2.
    QCOMPARE(readBytes(iniPath()), QByteArray("[display]\nmsaa = 4\n# aniso = 2\nPELLTIDE_VSYNC = "
                                              "1\n[audio]\n# audio = true\n"));
}

void MainWindowFileTest::revertGivesBackTheLoadedState() {
    writeBytes(iniPath(), "[display]\nmsaa = 4\nres_scale = 1.607\n");
    MainWindow window;
    window.loadFile(iniPath());
    QVERIFY(window.session().setValue(QStringLiteral("msaa"), QStringLiteral("1")));
    QVERIFY(window.session().setValue(QStringLiteral("res_scale"), QStringLiteral("3")));
    QCOMPARE(window.windowTitle(), dirtyTitle);

    button(window, QStringLiteral("revert"))->click();
    QCOMPARE(window.session().value(QStringLiteral("msaa")), QStringLiteral("4"));
    // The value has to come back digit for digit, not rounded to a step of its control.
    QCOMPARE(window.session().value(QStringLiteral("res_scale")), QStringLiteral("1.607"));
    QCOMPARE(window.windowTitle(), cleanTitle);
    // Revert changes the window alone; the file is not written.
    QCOMPARE(readBytes(iniPath()), QByteArray("[display]\nmsaa = 4\nres_scale = 1.607\n"));
}

void MainWindowFileTest::resetToDefaultsThenSaveSwitchesOffEveryRowKey() {
    // No value here is its default, and "frame_graph" is a key without a row. The first four must
    // be switched off by the reset, and the last must survive it as an active line.
    const QByteArray original("[display]\nmsaa = 4\nfps_limit = 30\nbackend = vulkan\n"
                              "[audio]\naudio = 0\n[debug]\nframe_graph = 1\n");
    writeBytes(iniPath(), original);
    MainWindow window;
    window.loadFile(iniPath());
    {
        // Must exist before the click, because the question is answered while click() is still
        // running. The scope ends it before the next button is pressed.
        DialogAnswerer yes(&window, QStringLiteral("Yes"));
        button(window, QStringLiteral("resetToDefaults"))->click();
        QCOMPARE(yes.titles, QStringList{QStringLiteral("Reset to Defaults")});
    }
    QCOMPARE(window.windowTitle(), dirtyTitle);
    QCOMPARE(readBytes(iniPath()), original); // nothing is written before Save
    button(window, QStringLiteral("save"))->click();
    // Switched-off lines keep the old value, so "msaa = 4" becomes "# msaa = 4" and not "# msaa =
    // 1".
    QCOMPARE(readBytes(iniPath()),
             QByteArray("[display]\n# msaa = 4\n# fps_limit = 30\n# backend = vulkan\n"
                        "[audio]\n# audio = 0\n[debug]\nframe_graph = 1\n"));
}

void MainWindowFileTest::resetAskedAndDeclinedChangesNothing() {
    writeBytes(iniPath(), "[display]\nmsaa = 4\n");
    MainWindow window;
    window.loadFile(iniPath());
    DialogAnswerer no(&window, QStringLiteral("No"));
    button(window, QStringLiteral("resetToDefaults"))->click();
    // The question must come up even though the answer is No; values and title then stay as
    // loaded.
    QCOMPARE(no.messages.size(), 1);
    QCOMPARE(window.session().value(QStringLiteral("msaa")), QStringLiteral("4"));
    QCOMPARE(window.windowTitle(), cleanTitle);
}

void MainWindowFileTest::newFileStartsFromTheExample() {
    // The example is looked for beside the missing file, so putting it into the temporary folder
    // is enough to seed the window.
    writeBytes(folder->filePath(QStringLiteral("pelltide.ini.example")),
               "; example\n[display]\nmsaa = 4\naniso = 16\n");
    MainWindow window;
    window.loadFile(iniPath());
    QCOMPARE(window.session().value(QStringLiteral("msaa")), QStringLiteral("4"));
    QCOMPARE(statusText(window),
             QStringLiteral("%1 (new, from pelltide.ini.example when you save)").arg(iniPath()));
    // With no file to go back to, Revert returns to the seeded state. The status still says new,
    // and the file must not come into being.
    button(window, QStringLiteral("revert"))->click();
    QCOMPARE(statusText(window),
             QStringLiteral("%1 (new, from pelltide.ini.example when you save)").arg(iniPath()));
    QVERIFY(!QFile::exists(iniPath()));

    button(window, QStringLiteral("save"))->click();
    // The first save carries over the example's own comment and its order, and treats the lines as
    // usual: msaa 4 stays active, aniso 16 is the default and is switched off.
    QCOMPARE(readBytes(iniPath()), QByteArray("; example\n[display]\nmsaa = 4\n# aniso = 16\n"));
    QCOMPARE(statusText(window), QStringLiteral("Saved to %1").arg(iniPath()));
}

void MainWindowFileTest::newFileWithoutExampleHoldsOnlyWhatChanged() {
    MainWindow window;
    window.loadFile(iniPath());
    QCOMPARE(statusText(window), QStringLiteral("%1 (new, created when you save)").arg(iniPath()));
    QVERIFY(window.session().setValue(QStringLiteral("audio"), QStringLiteral("0")));
    QVERIFY(window.session().setValue(QStringLiteral("aspect"), QStringLiteral("16:10")));
    button(window, QStringLiteral("save"))->click();
    // audio was edited first, yet [display] comes first, so the order of the edits does not decide
    // the order of the sections. Settings left at their defaults are not mentioned at all.
    QCOMPARE(readBytes(iniPath()), QByteArray("[display]\naspect = 16:10\n\n[audio]\naudio = 0\n"));
}

void MainWindowFileTest::unreadableFileWarnsAndStartsEmpty() {
    // A folder where the file should be cannot be read as one.
    QVERIFY(QDir().mkdir(iniPath()));
    MainWindow window;
    DialogAnswerer ok(&window);
    window.loadFile(iniPath());
    QCOMPARE(ok.titles, QStringList{cleanTitle});
    // value(0) gives an empty string when no message came, so a missing warning fails the check
    // where first() would not be allowed.
    QVERIFY(ok.messages.value(0).startsWith(QStringLiteral("Could not read pelltide.ini: ")));
    QVERIFY(ok.messages.value(0).contains(QStringLiteral("not the settings in the file")));
    // The rows show the schema's defaults, here msaa 1, which is why the message must say that
    // they are not the file's settings.
    QCOMPARE(window.session().value(QStringLiteral("msaa")), QStringLiteral("1"));
    QCOMPARE(statusText(window),
             QStringLiteral("%1 could not be read: the settings shown are not the file's")
                 .arg(iniPath()));
}

void MainWindowFileTest::unreadableFileIsNeverReplacedUnasked_data() {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("replaced");
    QTest::newRow("Cancel") << "Cancel" << false;
    QTest::newRow("Reload") << "Reload" << false;
    QTest::newRow("Overwrite") << "Overwrite" << true;
}

// A hand-written file that may be written but not read: Save asks before it throws the
// player's bytes away, and says it saved only when it did.
void MainWindowFileTest::unreadableFileIsNeverReplacedUnasked() {
    QFETCH(QString, answer);
    QFETCH(bool, replaced);
    const QByteArray handWritten = readBytes(exampleFile);
    writeBytes(iniPath(), handWritten);
    // Permission bits do not hold back root, so the test goes on only if they count for this
    // process. Otherwise the file could be read and no warning would come.
    PermissionsEnforced permissions;
    QVERIFY(permissions.isEnforced());
    // Write permission alone: loading has to fail while a save would still succeed, which is the
    // case where the old bytes could be lost.
    QVERIFY(QFile::setPermissions(iniPath(), QFile::WriteOwner));

    MainWindow window;
    {
        // Takes the warning of the load and is gone before the next answerer is made, so the later
        // count covers only the boxes raised by Save.
        DialogAnswerer ok(&window);
        window.loadFile(iniPath());
        QCOMPARE(ok.messages.size(), 1);
    }
    // Kept for comparison: after Cancel or a failed reload the status must be this same text, not
    // a report of success.
    const QString unreadStatus = statusText(window);
    QVERIFY(unreadStatus.contains(QStringLiteral("could not be read")));

    DialogAnswerer answerer(&window);
    // The question gets the answer; the warning that a reload fails again gets its OK.
    answerer.onMessageBox = [&answer](QMessageBox* box) {
        if (box->buttons().size() == 1)
            DialogAnswerer::pressDefault(box);
        else
            DialogAnswerer::press(box, answer);
    };
    button(window, QStringLiteral("save"))->click();
    QVERIFY(
        answerer.messages.value(0).startsWith(iniPath() + QStringLiteral(" could not be read")));
    if (replaced) {
        QCOMPARE(statusText(window), QStringLiteral("Saved to %1").arg(iniPath()));
        QCOMPARE(window.windowTitle(), cleanTitle);
    } else {
        // Reload reads the file again, which still fails and says so.
        QCOMPARE(answerer.messages.size(), answer == QLatin1String("Reload") ? 2 : 1);
        QCOMPARE(statusText(window), unreadStatus);
    }
    // The test itself needs read permission again before it can compare the bytes.
    QVERIFY(QFile::setPermissions(iniPath(), QFile::ReadOwner | QFile::WriteOwner));
    // The file must differ from the hand-written text exactly when the row says it was replaced.
    QCOMPARE(readBytes(iniPath()) == handWritten, !replaced);
}

void MainWindowFileTest::failedSaveKeepsTheOldFileAndTheState() {
    const QByteArray original("[display]\nmsaa = 4\n");
    TmpfsMount volume(1 << 20);
    QString path;
    // Two ways to make every write fail. A read-only mount stops even root; where nothing can be
    // mounted, permission bits have to do it, and they work only for another user, hence the check
    // of geteuid().
    if (volume.isMounted()) {
        path = volume.path() + QStringLiteral("/pelltide.ini");
        writeBytes(path, original);
        // Only after the file has been written, since nothing can be put on the volume from here
        // on.
        QVERIFY(volume.remountReadOnly());
    } else {
        QVERIFY(geteuid() != 0);
        path = iniPath();
        writeBytes(path, original);
        // The file too: a writable file in a read-only folder can still be written in place.
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner));
        QVERIFY(QFile::setPermissions(folder->path(), QFile::ReadOwner | QFile::ExeOwner));
    }
    MainWindow window;
    window.loadFile(path);
    QVERIFY(window.session().setValue(QStringLiteral("msaa"), QStringLiteral("1")));
    {
        DialogAnswerer ok(&window);
        button(window, QStringLiteral("save"))->click();
        QCOMPARE(ok.messages.size(), 1);
        // The message names the path and goes on with a reason after the second colon, which is
        // not compared because its wording depends on the system.
        QVERIFY(ok.messages.first().startsWith(QStringLiteral("Could not save: %1: ").arg(path)));
    }
    QCOMPARE(readBytes(path), original);
    // The edit is still unsaved, so the title keeps its mark and the status keeps the plain path
    // without "Saved to".
    QCOMPARE(window.windowTitle(), dirtyTitle);
    QCOMPARE(statusText(window), path);
    // The temporary folder can delete its contents only while it is writable. After the mount
    // branch this changes nothing of importance.
    QFile::setPermissions(folder->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void MainWindowFileTest::readOnlyFolderOffersWritingInPlace_data() {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("written");
    QTest::newRow("Cancel") << "Cancel" << false;
    QTest::newRow("Write in Place") << "Write in Place" << true;
}

// A writable file in a folder that takes no new file cannot be saved the safe way; the
// window names the folder as the reason and offers to write the file where it is.
void MainWindowFileTest::readOnlyFolderOffersWritingInPlace() {
    QFETCH(QString, answer);
    QFETCH(bool, written);
    const QByteArray original("[display]\nmsaa = 4\n");
    writeBytes(iniPath(), original);
    PermissionsEnforced permissions;
    QVERIFY(permissions.isEnforced());
    // The folder loses its write bit and so takes no new file, while the file itself can still be
    // written. Without that difference the offer to write in place would make no sense.
    QVERIFY(QFile::setPermissions(folder->path(), QFile::ReadOwner | QFile::ExeOwner));
    MainWindow window;
    window.loadFile(iniPath());
    QVERIFY(window.session().setValue(QStringLiteral("msaa"), QStringLiteral("8")));

    DialogAnswerer answerer(&window, answer);
    button(window, QStringLiteral("save"))->click();
    QCOMPARE(answerer.messages.size(), 1);
    const QString question = answerer.messages.first();
    QVERIFY2(question.contains(QStringLiteral("the folder %1 does not let").arg(folder->path())),
             qPrintable(question));
    QVERIFY(question.contains(QStringLiteral("not atomic")));
    // Value 8 is not the default, so the line stays active with the new number. Cancel must leave
    // the old bytes, the unsaved mark and the plain path.
    QCOMPARE(readBytes(iniPath()), written ? QByteArray("[display]\nmsaa = 8\n") : original);
    QCOMPARE(window.windowTitle(), written ? cleanTitle : dirtyTitle);
    QCOMPARE(statusText(window),
             written ? QStringLiteral("Saved to %1").arg(iniPath()) : iniPath());
    // Gives the write bit back so that the temporary folder can be removed in cleanup().
    QVERIFY(QFile::setPermissions(folder->path(),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

// barAnswer is the object name of the button to press in the bar. It is empty in the rows without
// edits, where the bar must stay hidden.
void MainWindowFileTest::fileChangedByAnotherProgramIsFollowed_data() {
    QTest::addColumn<bool>("pendingEdit");
    QTest::addColumn<QString>("barAnswer");
    QTest::addColumn<bool>("renamedOver");
    QTest::newRow("no edits, written in place") << false << "" << false;
    QTest::newRow("no edits, renamed over, then written in place") << false << "" << true;
    QTest::newRow("edits, Reload") << true << "reloadChangedFile" << false;
    QTest::newRow("edits, Keep Mine") << true << "keepMine" << false;
}

// Another program (the game, a text editor) rewrites the file while the window is open: without
// changes of the player's the window takes it as it is now and says so; with changes it asks
// in a bar, and keeping the window's settings still asks before a save overwrites the file.
void MainWindowFileTest::fileChangedByAnotherProgramIsFollowed() {
    QFETCH(bool, pendingEdit);
    QFETCH(QString, barAnswer);
    QFETCH(bool, renamedOver);
    writeBytes(iniPath(), "[display]\nmsaa = 4\n");
    MainWindow window;
    window.loadFile(iniPath());
    auto* bar = window.findChild<QWidget*>(QStringLiteral("fileChangedBar"));
    QVERIFY(bar);
    if (pendingEdit) {
        QVERIFY(window.session().setValue(QStringLiteral("aniso"), QStringLiteral("2")));
        window.session().markDirty();
    }

    // The first write as the row says; without edits a second one follows in place, which is
    // seen only if the file's watch was armed again after a rename replaced the file.
    const QList<QByteArray> writes{"[display]\nmsaa = 8\n", "[display]\nmsaa = 2\n"};
    // With a pending edit only the second text is written, so the disk ends with msaa 2. Without
    // one, both are written in turn, 8 and then 2.
    for (qsizetype i = pendingEdit ? 1 : 0; i < writes.size(); ++i) {
        if (renamedOver && i == 0) {
            const QString temporary = folder->filePath(QStringLiteral("pelltide.ini.new"));
            writeBytes(temporary, writes[i]);
            // rename() puts a different file under the old name in one step, so a watch on the
            // former file no longer sees later writes.
            QVERIFY(::rename(qPrintable(temporary), qPrintable(iniPath())) == 0);
        } else {
            writeBytes(iniPath(), writes[i]);
        }
        // Waits until the window shows each write before the next one, so that two changes cannot
        // merge into one notice. The expected value is the character before the final newline: of
        // 19 bytes, the one at offset 17, here "8".
        if (!pendingEdit)
            QTRY_COMPARE(window.session().value(QStringLiteral("msaa")),
                         QString::fromLatin1(writes[i].sliced(writes[i].size() - 2, 1)));
    }
    if (!pendingEdit) {
        QVERIFY(bar->isHidden());
        QCOMPARE(window.windowTitle(), cleanTitle);
        QCOMPARE(statusText(window),
                 QStringLiteral("%1 was changed by another program and has been reloaded")
                     .arg(iniPath()));
        // Rows without edits end here, as there is no bar to answer.
        return;
    }

    // The notice arrives through the event loop, so the check is repeated until the bar appears or
    // time runs out.
    QTRY_VERIFY(!bar->isHidden());
    QVERIFY(onlyWidget<QLabel>(bar, [](QLabel* label) {
        return label->text() == QLatin1String("pelltide.ini was changed by another program");
    }));
    // Until the player answers, the window keeps what it loaded: msaa 4, although the file now
    // says 2.
    QCOMPARE(window.session().value(QStringLiteral("msaa")), QStringLiteral("4"));
    button(window, barAnswer)->click();
    QVERIFY(bar->isHidden());
    if (barAnswer == QLatin1String("reloadChangedFile")) {
        QCOMPARE(window.session().value(QStringLiteral("msaa")), QStringLiteral("2"));
        // Reloading gives up the pending edit: aniso goes from 2 back to its default 16, as the
        // new file does not mention it.
        QCOMPARE(window.session().value(QStringLiteral("aniso")), QStringLiteral("16"));
        QCOMPARE(window.windowTitle(), cleanTitle);
        return;
    }
    QCOMPARE(window.session().value(QStringLiteral("aniso")), QStringLiteral("2"));
    QCOMPARE(window.windowTitle(), dirtyTitle);
    // Keep Mine settles only what the window shows. The file on disk still differs from the one
    // that was loaded, so Save must ask once more.
    DialogAnswerer overwrite(&window, QStringLiteral("Overwrite"));
    button(window, QStringLiteral("save"))->click();
    QCOMPARE(overwrite.messages.size(), 1);
    QVERIFY(overwrite.messages.first().startsWith(iniPath() + QStringLiteral(" was changed")));
    // The result is built on the text that was loaded, so msaa is 4 again and the other program's
    // 2 is gone.
    QCOMPARE(readBytes(iniPath()), QByteArray("[display]\nmsaa = 4\naniso = 2\n"));
}

void MainWindowFileTest::changedOnDiskAsksBeforeSaving_data() {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QByteArray>("fileAfter");
    QTest::addColumn<QString>("msaaAfter");
    QTest::addColumn<QString>("titleAfter");
    const QByteArray theirs("[display]\nmsaa = 4\naniso = 2\n");
    QTest::newRow("cancel") << "Cancel" << theirs << "1" << dirtyTitle;
    QTest::newRow("reload") << "Reload" << theirs << "4" << cleanTitle;
    // Overwriting starts from the loaded text: msaa 1 is the default, so its line is switched off,
    // the old "# aniso = 8" stays, and the other program's aniso 2 disappears.
    QTest::newRow("overwrite") << "Overwrite" << QByteArray("[display]\n# msaa = 4\n# aniso = 8\n")
                               << "1" << cleanTitle;
}

void MainWindowFileTest::changedOnDiskAsksBeforeSaving() {
    QFETCH(QString, answer);
    QFETCH(QByteArray, fileAfter);
    QFETCH(QString, msaaAfter);
    QFETCH(QString, titleAfter);
    writeBytes(iniPath(), "[display]\nmsaa = 4\n# aniso = 8\n");
    MainWindow window;
    window.loadFile(iniPath());
    QVERIFY(window.session().setValue(QStringLiteral("msaa"), QStringLiteral("1")));
    // Written after loading, and the test does not wait for a notice, so the save itself has to
    // find out that the file is different.
    writeBytes(iniPath(), "[display]\nmsaa = 4\naniso = 2\n");

    DialogAnswerer answerer(&window, answer);
    button(window, QStringLiteral("save"))->click();
    QCOMPARE(answerer.messages.size(), 1);
    QVERIFY(answerer.messages.first().startsWith(iniPath() + QStringLiteral(" was changed")));
    QCOMPARE(readBytes(iniPath()), fileAfter);
    QCOMPARE(window.session().value(QStringLiteral("msaa")), msaaAfter);
    QCOMPARE(window.windowTitle(), titleAfter);

    // Once the window and the file agree again, saving asks nothing.
    if (answer != QStringLiteral("Cancel")) {
        // A save or a reload must also renew what the window remembers of the file. If it did not,
        // this second save would ask again and the count would be 2.
        button(window, QStringLiteral("save"))->click();
        QCOMPARE(answerer.messages.size(), 1);
    }
}

void MainWindowFileTest::changedContentWithTheSameTimeIsNoticed() {
    writeBytes(iniPath(), "[display]\nmsaa = 4\n");
    const QDateTime written = QFileInfo(iniPath()).lastModified();
    MainWindow window;
    window.loadFile(iniPath());
    {
        QFile file(iniPath());
        QVERIFY(file.open(QIODevice::ReadWrite));
        // "[display]" with its newline takes 10 bytes and "msaa = " takes 7, so offset 17 is the
        // digit. One byte replaces another, and the length stays 19.
        file.seek(17);
        file.write("1");
        QVERIFY(file.setFileTime(written, QFileDevice::FileModificationTime));
    }
    DialogAnswerer cancel(&window, QStringLiteral("Cancel"));
    button(window, QStringLiteral("save"))->click();
    QCOMPARE(cancel.messages.size(), 1);
    // Cancel leaves the other program's 1 in place, which shows that the change was noticed before
    // anything was written.
    QCOMPARE(readBytes(iniPath()), QByteArray("[display]\nmsaa = 1\n"));
}

void MainWindowFileTest::fileCreatedElsewhereAfterSeedingIsNoticed() {
    MainWindow window;
    window.loadFile(iniPath());
    // There was no file when the window loaded, so the appearance of one counts as a change. The
    // save asks although the player has edited nothing.
    writeBytes(iniPath(), "[display]\nmsaa = 4\n");
    DialogAnswerer cancel(&window, QStringLiteral("Cancel"));
    button(window, QStringLiteral("save"))->click();
    QCOMPARE(cancel.messages.size(), 1);
    QCOMPARE(readBytes(iniPath()), QByteArray("[display]\nmsaa = 4\n"));
}

// The platform's Save keys work wherever the focus is, as the Save button does.
void MainWindowFileTest::ctrlSSaves() {
    writeBytes(iniPath(), "[display]\nmsaa = 4\n");
    MainWindow window;
    window.setAskBeforeClosing(false);
    window.loadFile(iniPath());
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QVERIFY(window.session().setValue(QStringLiteral("msaa"), QStringLiteral("8")));
    // The focus sits on a setting and not on the Save button, so only a shortcut that works in the
    // whole window can pass.
    window.findChild<QComboBox*>(QStringLiteral("msaa"))->setFocus();
    // Uses the platform's own Save keys and not a fixed Ctrl+S, and sends them to the window as
    // the system would.
    QTest::keySequence(window.windowHandle(), QKeySequence::Save);
    QCOMPARE(readBytes(iniPath()), QByteArray("[display]\nmsaa = 8\n"));
    QCOMPARE(statusText(window), QStringLiteral("Saved to %1").arg(iniPath()));
}

// The answers are used up in order, one for each box. A second answer is present only where the
// file was changed elsewhere, because saving then raises a question of its own.
void MainWindowFileTest::closingWithUnsavedChangesAsks_data() {
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<bool>("changedElsewhere");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<QByteArray>("fileAfter");

    const QByteArray before = "[display]\nmsaa = 4\n";
    const QByteArray saved = "[display]\nmsaa = 2\n";
    const QByteArray elsewhere = "[display]\nmsaa = 8\n";
    QTest::newRow("Save") << QStringList{"Save"} << false << true << saved;
    QTest::newRow("Don't Save") << QStringList{"Don't Save"} << false << true << before;
    QTest::newRow("Cancel") << QStringList{"Cancel"} << false << false << before;
    QTest::newRow("Escape") << QStringList{"<Escape>"} << false << false << before;
    QTest::newRow("Save, changed elsewhere, Overwrite")
        << QStringList{"Save", "Overwrite"} << true << true << saved;
    QTest::newRow("Save, changed elsewhere, Cancel")
        << QStringList{"Save", "Cancel"} << true << false << elsewhere;
    // Reload takes the other program's file and saves nothing, so the window stays open, just as
    // after Cancel.
    QTest::newRow("Save, changed elsewhere, Reload")
        << QStringList{"Save", "Reload"} << true << false << elsewhere;
}

// Closing the window (its title bar, Alt+F4, the window manager) with unsaved changes asks
// first; a save that does not happen keeps the window open.
void MainWindowFileTest::closingWithUnsavedChangesAsks() {
    QFETCH(QStringList, answers);
    QFETCH(bool, changedElsewhere);
    QFETCH(bool, closes);
    QFETCH(QByteArray, fileAfter);
    writeBytes(iniPath(), "[display]\nmsaa = 4\n");
    MainWindow window;
    window.loadFile(iniPath());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(window.session().setValue(QStringLiteral("msaa"), QStringLiteral("2")));
    if (changedElsewhere)
        writeBytes(iniPath(), "[display]\nmsaa = 8\n");

    DialogAnswerer answerer(&window);
    answerer.onMessageBox = [&answers](QMessageBox* box) {
        // A box beyond the expected ones gets Cancel, so the test goes on to its checks and does
        // not wait for an answer that never comes.
        const QString answer = answers.isEmpty() ? QStringLiteral("Cancel") : answers.takeFirst();
        // Sent as a key press and not as a button, to show that dismissing the box counts as
        // Cancel.
        if (answer == QLatin1String("<Escape>"))
            QTest::keyClick(box, Qt::Key_Escape);
        else
            DialogAnswerer::press(box, answer);
    };
    // close() returns false when the window refuses to go, which is how a cancelled question or a
    // save that did not happen shows here.
    QCOMPARE(window.close(), closes);
    // Left-over answers would mean that an expected question was never asked.
    QVERIFY(answers.isEmpty());
    QCOMPARE(answerer.messages.first(),
             QStringLiteral("Save changes to %1 before closing?").arg(iniPath()));
    QCOMPARE(window.isVisible(), !closes);
    QCOMPARE(readBytes(iniPath()), fileAfter);
}

// Each row takes away one condition for the question: an unsaved change, a window that was shown,
// or permission to ask. The other two hold, so each condition is tested alone.
void MainWindowFileTest::closingAsksOnlyWhenSomethingCouldBeLost_data() {
    QTest::addColumn<bool>("changed");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<bool>("diagnostic");
    QTest::newRow("nothing changed") << false << true << false;
    QTest::newRow("never shown") << true << false << false;
    QTest::newRow("a diagnostic mode's window") << true << true << true;
}

void MainWindowFileTest::closingAsksOnlyWhenSomethingCouldBeLost() {
    QFETCH(bool, changed);
    QFETCH(bool, shown);
    QFETCH(bool, diagnostic);
    writeBytes(iniPath(), "[display]\nmsaa = 4\n");
    MainWindow window;
    window.setAskBeforeClosing(!diagnostic);
    window.loadFile(iniPath());
    if (shown) {
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
    if (changed)
        window.session().markDirty();
    // No box is expected. The answerer is there to record one that appears all the same.
    DialogAnswerer answerer(&window);
    QVERIFY(window.close());
    QVERIFY(answerer.messages.isEmpty());
    // Closing without a question must not save either, so the loaded bytes have to be intact.
    QCOMPARE(readBytes(iniPath()), QByteArray("[display]\nmsaa = 4\n"));
}

QTEST_MAIN(MainWindowFileTest)
#include "tst_mainwindowfile.moc"
