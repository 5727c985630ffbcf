/*
 * Drives a settings session against a real ini file in a temporary folder and checks both the
 * values it shows and the exact bytes it writes. The rows keep their text in a hash and one
 * document section edits free_key, so a test changes values through setValue() or the section's
 * field, saves, and reads the file back. init() registers rows and section but loads nothing,
 * which lets each test prepare the file before its own load(). setValue() alone does not make the
 * session dirty, so tests that stand for a player's edit call markDirty() as well.
 */
#include "disc/PermissionsEnforced.h"
#include "settings/IniDocument.h"
#include "ui/form/DocumentSection.h"
#include "ui/form/SettingsSession.h"

#include <QFile>
#include <QFileSystemWatcher>
#include <QHash>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Holds the cases the tests need: msaa switched on, vsync only as a commented line, audio absent,
// and free_key, which no row owns. Several tests expect these bytes back exactly or with small
// changes, so an edit here changes their expected strings too.
const QByteArray fileBytes = "[display]\nmsaa = 4\n; vsync = 1\n\n[misc]\nfree_key = 7\n";

// A file that cannot be opened and an empty file both give an empty array, so a test that must
// tell them apart also asks QFile::exists().
QByteArray readBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// WriteOnly creates a missing file and truncates an existing one in place, without a rename. The
// size comparison turns a short write into false, and the QFile closes on return, so the bytes are
// flushed before the test's next step.
bool writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Rows whose controls are plain strings: what the session writes is what it reads back.
class ShownValues {
public:
    // The two callbacks capture this object's address, so it must not move and must outlive the
    // session's use of the row. The key is captured by value as registered, so a caller's spelling
    // such as "MSAA" never reaches the hash.
    void registerWith(SettingsSession& session, const QString& key, const QString& section,
                      const QString& defaultValue) {
        session.registerRow(
            SettingRow{key, section, defaultValue, [this, key] { return shown.value(key); },
                       [this, key](const QString& text) { shown.insert(key, text); }},
            nullptr);
    }

    QHash<QString, QString> shown;
};

// A section that edits a key no row owns, as the Advanced table does.
class FreeKeySection : public DocumentSection {
public:
    // The count lets tests tell a fresh showing from none: load() and save() each add one,
    // resetToDefaults() adds none.
    void showDocument(const IniDocument& document) override {
        ++showings;
        freeValue = document.value(QStringLiteral("free_key"));
    }
    // Writes free_key whether or not it was edited. Tests that change only a row still expect
    // "free_key = 7" back unchanged, so setting an equal value has to leave its line alone.
    void applyTo(IniDocument& document) const override {
        document.setValue(QStringLiteral("free_key"), freeValue, QStringLiteral("misc"));
    }

    int showings = 0;
    QString freeValue;
};

} // namespace

// Qt Test calls init() and cleanup() around each data row too, not once per function, so no row
// sees the file another row left behind.
class SettingsSessionTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void loadShowsTheFileAndDefaultsForTheRest();
    void rowsAnswerToAnySpellingOfTheirKey();
    void savedBytesHoldOnlyWhatChanged();
    void changedOnDiskIsRefusedUntilOverwritten_data();
    void changedOnDiskIsRefusedUntilOverwritten();
    void failedSaveKeepsTheUnsavedState();
    void revertGivesBackTheFile();
    void resetShowsDefaultsAndLeavesTheSectionAlone();
    void newFileStartsFromTheExampleBesideIt();
    void unreadableFileIsReportedAndStartsEmpty();
    void unreadableFileIsNotReplacedUnasked_data();
    void unreadableFileIsNotReplacedUnasked();
    void fileGoneOrReplacedSinceLoadingIsNotReplacedUnasked_data();
    void fileGoneOrReplacedSinceLoadingIsNotReplacedUnasked();
    void otherProgramsWritesAreReportedAndOwnSavesAreNot();

private:
    // Valid only between init() and cleanup(), while the folder object exists.
    QString iniPath() const { return folder->filePath(QStringLiteral("pelltide.ini")); }

    std::unique_ptr<QTemporaryDir> folder;
    std::unique_ptr<SettingsSession> session;
    std::unique_ptr<ShownValues> rows;
    std::unique_ptr<FreeKeySection> section;
};

void SettingsSessionTest::init() {
    folder = std::make_unique<QTemporaryDir>();
    QVERIFY(folder->isValid());
    QVERIFY(writeBytes(iniPath(), fileBytes));
    session = std::make_unique<SettingsSession>();
    rows = std::make_unique<ShownValues>();
    section = std::make_unique<FreeKeySection>();
    rows->registerWith(*session, QStringLiteral("msaa"), QStringLiteral("display"),
                       QStringLiteral("1"));
    rows->registerWith(*session, QStringLiteral("vsync"), QStringLiteral("display"),
                       QStringLiteral("0"));
    rows->registerWith(*session, QStringLiteral("audio"), QStringLiteral("audio"),
                       QStringLiteral("1"));
    // Rows and section are registered before any load(), so the first showing already reaches all
    // of them.
    session->registerDocumentSection(*section);
}

// The session goes first because it was given callbacks into rows and the section object. Leaving
// this to the members' own destruction would run in reverse order of declaration and destroy
// section and rows before it. The folder goes last, since its destructor deletes the files.
void SettingsSessionTest::cleanup() {
    session.reset();
    section.reset();
    rows.reset();
    folder.reset();
}

void SettingsSessionTest::loadShowsTheFileAndDefaultsForTheRest() {
    QSignalSpy shown(session.get(), &SettingsSession::valuesShown);
    int refreshes = 0;
    // Declared after the counter, so it is destroyed before the counter that the callback refers
    // to.
    QObject context;
    session->whenValuesShown(&context, [&refreshes] { ++refreshes; });

    const SettingsSession::LoadResult loaded = session->load(iniPath());
    QVERIFY(loaded.fileExisted);
    QVERIFY(loaded.readError.isEmpty());
    QVERIFY(loaded.seedExample.isEmpty());
    QCOMPARE(session->path(), iniPath());
    // One value per case: msaa reads 4 from its line, vsync reads its default 0 because "; vsync =
    // 1" is switched off, and audio reads its default 1 because the file lacks it.
    QCOMPARE(session->value(QStringLiteral("msaa")), QStringLiteral("4"));
    QCOMPARE(session->value(QStringLiteral("vsync")), QStringLiteral("0"));
    QCOMPARE(session->value(QStringLiteral("audio")), QStringLiteral("1"));
    QCOMPARE(section->showings, 1);
    QCOMPARE(section->freeValue, QStringLiteral("7"));
    QCOMPARE(session->document().value(QStringLiteral("free_key")), QStringLiteral("7"));
    QCOMPARE(shown.count(), 1);
    QCOMPARE(refreshes, 1);
    QVERIFY(!session->isDirty());
}

void SettingsSessionTest::rowsAnswerToAnySpellingOfTheirKey() {
    session->load(iniPath());
    QVERIFY(session->setValue(QStringLiteral("MSAA"), QStringLiteral("8")));
    QCOMPARE(session->value(QStringLiteral("Msaa")), QStringLiteral("8"));
    // A key without a row is refused, and reading it gives an empty string rather than a default.
    QVERIFY(!session->setValue(QStringLiteral("frame_graph"), QStringLiteral("1")));
    QCOMPARE(session->value(QStringLiteral("frame_graph")), QString());
    QVERIFY(!session->showHelpFor(QStringLiteral("msaa")));
    // Showing a value is no change of the player's.
    QVERIFY(!session->isDirty());
}

void SettingsSessionTest::savedBytesHoldOnlyWhatChanged() {
    session->load(iniPath());
    QSignalSpy dirty(session.get(), &SettingsSession::dirtyChanged);
    // 1 is msaa's default, so saving comments out the line with its old 4 instead of writing "msaa
    // = 1". vsync moves away from its default 0, so its commented line is put to use.
    QVERIFY(session->setValue(QStringLiteral("msaa"), QStringLiteral("1")));
    QVERIFY(session->setValue(QStringLiteral("vsync"), QStringLiteral("1")));
    section->freeValue = QStringLiteral("9");
    // dirtyChanged tells of a change of state, so the second call emits nothing.
    session->markDirty();
    session->markDirty();
    QCOMPARE(dirty.count(), 1);
    QCOMPARE(dirty.at(0).at(0).toBool(), true);

    const SettingsSession::SaveResult saved = session->save();
    QCOMPARE(saved.outcome, SettingsSession::SaveOutcome::saved);
    QVERIFY(saved.error.isEmpty());
    // msaa back at its default is switched off; vsync's switched-off line is switched on.
    QCOMPARE(readBytes(iniPath()),
             QByteArray("[display]\n# msaa = 4\nvsync = 1\n\n[misc]\nfree_key = 9\n"));
    QVERIFY(!session->isDirty());
    QCOMPARE(dirty.count(), 2);
    QCOMPARE(dirty.at(1).at(0).toBool(), false);
    // The section is shown the document as written.
    QCOMPARE(section->showings, 2);

    // A copy elsewhere takes the same values and leaves the session's file alone.
    const QString copy = folder->filePath(QStringLiteral("copy.ini"));
    QVERIFY(session->saveTo(copy, nullptr));
    QCOMPARE(readBytes(copy), readBytes(iniPath()));
}

void SettingsSessionTest::changedOnDiskIsRefusedUntilOverwritten_data() {
    QTest::addColumn<QByteArray>("otherProgramWrote");
    QTest::newRow("other content") << QByteArray("[display]\nmsaa = 2\n");
    // "msaa = 2" is as long as "msaa = 4", so comparing file sizes alone would miss this change.
    // The copy is needed because replace() edits in place.
    QTest::newRow("same length") << QByteArray(fileBytes).replace("msaa = 4", "msaa = 2");
}

void SettingsSessionTest::changedOnDiskIsRefusedUntilOverwritten() {
    QFETCH(QByteArray, otherProgramWrote);
    session->load(iniPath());
    QVERIFY(session->setValue(QStringLiteral("audio"), QStringLiteral("0")));
    session->markDirty();
    QVERIFY(writeBytes(iniPath(), otherProgramWrote));

    const SettingsSession::SaveResult refused = session->save();
    QCOMPARE(refused.outcome, SettingsSession::SaveOutcome::changedOnDisk);
    // A refused save leaves the other program's bytes in place and the session still dirty, so
    // nothing is lost on either side.
    QCOMPARE(readBytes(iniPath()), otherProgramWrote);
    QVERIFY(session->isDirty());

    const SettingsSession::SaveResult saved =
        session->save(SettingsSession::WhenChangedOnDisk::overwrite);
    QCOMPARE(saved.outcome, SettingsSession::SaveOutcome::saved);
    // Overwriting starts from the document as loaded, not from what the other program wrote: msaa
    // is 4 again. audio = 0 differs from its default 1 and has no section yet, so [audio] is
    // appended after a blank line.
    QCOMPARE(readBytes(iniPath()), QByteArray(fileBytes).append("\n[audio]\naudio = 0\n"));
    QVERIFY(!session->isDirty());
    // Written by the session, the file is no longer changed elsewhere.
    QCOMPARE(session->save().outcome, SettingsSession::SaveOutcome::saved);
}

void SettingsSessionTest::failedSaveKeepsTheUnsavedState() {
    // The folder "missing" does not exist, so there is no file to load and the save has nowhere to
    // write.
    session->load(folder->filePath(QStringLiteral("missing/pelltide.ini")));
    QVERIFY(session->setValue(QStringLiteral("msaa"), QStringLiteral("8")));
    session->markDirty();
    const SettingsSession::SaveResult failed = session->save();
    QCOMPARE(failed.outcome, SettingsSession::SaveOutcome::failed);
    QVERIFY(!failed.error.isEmpty());
    QVERIFY(session->isDirty());
    QVERIFY(!QFile::exists(folder->filePath(QStringLiteral("missing/pelltide.ini"))));
}

void SettingsSessionTest::revertGivesBackTheFile() {
    session->load(iniPath());
    QVERIFY(session->setValue(QStringLiteral("msaa"), QStringLiteral("8")));
    section->freeValue = QStringLiteral("9");
    session->markDirty();
    // Created after load(), so the one signal counted below comes from revert() alone.
    QSignalSpy shown(session.get(), &SettingsSession::valuesShown);

    const SettingsSession::LoadResult reverted = session->revert();
    QVERIFY(reverted.fileExisted);
    QCOMPARE(session->value(QStringLiteral("msaa")), QStringLiteral("4"));
    QCOMPARE(section->freeValue, QStringLiteral("7"));
    QCOMPARE(shown.count(), 1);
    QVERIFY(!session->isDirty());
    QCOMPARE(readBytes(iniPath()), fileBytes);
}

void SettingsSessionTest::resetShowsDefaultsAndLeavesTheSectionAlone() {
    session->load(iniPath());
    // Set without markDirty(), so the single dirtyChanged counted below has to come from the reset
    // itself.
    section->freeValue = QStringLiteral("9");
    QSignalSpy shown(session.get(), &SettingsSession::valuesShown);
    QSignalSpy dirty(session.get(), &SettingsSession::dirtyChanged);

    session->resetToDefaults();
    QCOMPARE(session->value(QStringLiteral("msaa")), QStringLiteral("1"));
    QCOMPARE(session->value(QStringLiteral("vsync")), QStringLiteral("0"));
    // The reset reaches rows only: the section keeps its unsaved 9, and its one showing is still
    // the one from load().
    QCOMPARE(section->freeValue, QStringLiteral("9"));
    QCOMPARE(section->showings, 1);
    QCOMPARE(shown.count(), 1);
    QCOMPARE(dirty.count(), 1);
    QVERIFY(session->isDirty());
    // Nothing is written until a save.
    QCOMPARE(readBytes(iniPath()), fileBytes);
}

void SettingsSessionTest::newFileStartsFromTheExampleBesideIt() {
    QVERIFY(QFile::remove(iniPath()));
    const QString example = folder->filePath(QStringLiteral("pelltide.ini.example"));
    QVERIFY(writeBytes(example, fileBytes));

    const SettingsSession::LoadResult loaded = session->load(iniPath());
    QVERIFY(!loaded.fileExisted);
    // The example's name is the file's own name with ".example" added, and the result reports the
    // path that was used.
    QCOMPARE(loaded.seedExample, example);
    QCOMPARE(session->value(QStringLiteral("msaa")), QStringLiteral("4"));

    // Any save of a file that did not exist writes it, whatever the example held.
    QCOMPARE(session->save().outcome, SettingsSession::SaveOutcome::saved);
    QCOMPARE(readBytes(iniPath()), fileBytes);
}

void SettingsSessionTest::unreadableFileIsReportedAndStartsEmpty() {
    QVERIFY(QFile::remove(iniPath()));
    // A folder at the path exists but cannot be read as a file, which gives fileExisted and a
    // readError together.
    QVERIFY(QDir(folder->path()).mkdir(QStringLiteral("pelltide.ini")));

    const SettingsSession::LoadResult loaded = session->load(iniPath());
    QVERIFY(loaded.fileExisted);
    QVERIFY(!loaded.readError.isEmpty());
    QCOMPARE(session->value(QStringLiteral("msaa")), QStringLiteral("1"));
    // The section is shown an empty document, so its value is empty, while msaa above falls back
    // to its default.
    QCOMPARE(section->freeValue, QString());
}

void SettingsSessionTest::unreadableFileIsNotReplacedUnasked_data() {
    QTest::addColumn<bool>("folderInItsPlace");
    QTest::newRow("mode 200") << false;
    QTest::newRow("a folder in its place") << true;
}

// The rows show defaults, not what the file holds: saving them would throw the player's file
// away unseen, so a save is refused until told to overwrite.
void SettingsSessionTest::unreadableFileIsNotReplacedUnasked() {
    QFETCH(bool, folderInItsPlace);
    PermissionsEnforced permissions;
    // Mode bits do not hold back a privileged process such as root, so the "mode 200" row proves
    // something only while permissions are enforced.
    QVERIFY(permissions.isEnforced());
    if (folderInItsPlace) {
        QVERIFY(QFile::remove(iniPath()));
        QVERIFY(QDir(folder->path()).mkdir(QStringLiteral("pelltide.ini")));
    } else {
        // Write permission without read: the file could be replaced, though its content was never
        // seen.
        QVERIFY(QFile::setPermissions(iniPath(), QFile::WriteOwner));
    }

    QVERIFY(!session->load(iniPath()).readError.isEmpty());
    QVERIFY(session->setValue(QStringLiteral("msaa"), QStringLiteral("8")));
    session->markDirty();
    // The outcome is notRead rather than changedOnDisk, because load() never had content to
    // compare with.
    QCOMPARE(session->save().outcome, SettingsSession::SaveOutcome::notRead);
    QVERIFY(session->isDirty());
    if (folderInItsPlace) {
        QVERIFY(QFileInfo(iniPath()).isDir());
        return;
    }
    // Read permission comes back just long enough to check the bytes, then goes again, so the
    // overwriting save meets the same unreadable file as the refused one.
    QVERIFY(QFile::setPermissions(iniPath(), QFile::ReadOwner | QFile::WriteOwner));
    QCOMPARE(readBytes(iniPath()), fileBytes);
    QVERIFY(QFile::setPermissions(iniPath(), QFile::WriteOwner));

    QCOMPARE(session->save(SettingsSession::WhenChangedOnDisk::overwrite).outcome,
             SettingsSession::SaveOutcome::saved);
    QVERIFY(!session->isDirty());
    // Written by the session, the file is known now: the next save asks nothing.
    QCOMPARE(session->save().outcome, SettingsSession::SaveOutcome::saved);
}

void SettingsSessionTest::fileGoneOrReplacedSinceLoadingIsNotReplacedUnasked_data() {
    QTest::addColumn<QString>("change");
    QTest::newRow("deleted") << "deleted";
    QTest::newRow("a folder now") << "folder";
    QTest::newRow("unreadable now") << "mode 200";
}

void SettingsSessionTest::fileGoneOrReplacedSinceLoadingIsNotReplacedUnasked() {
    QFETCH(QString, change);
    PermissionsEnforced permissions;
    QVERIFY(permissions.isEnforced());
    session->load(iniPath());
    QVERIFY(session->setValue(QStringLiteral("msaa"), QStringLiteral("8")));
    session->markDirty();
    // Here load() succeeded and the file changed afterwards, so the expected outcome is
    // changedOnDisk, not notRead. With "mode 200" the bytes stay the same, but a file that can no
    // longer be read counts as changed.
    if (change == QLatin1String("mode 200")) {
        QVERIFY(QFile::setPermissions(iniPath(), QFile::WriteOwner));
    } else {
        QVERIFY(QFile::remove(iniPath()));
        if (change == QLatin1String("folder"))
            QVERIFY(QDir(folder->path()).mkdir(QStringLiteral("pelltide.ini")));
    }
    QCOMPARE(session->save().outcome, SettingsSession::SaveOutcome::changedOnDisk);
    QVERIFY(session->isDirty());
    // The refused save must neither recreate a deleted file nor replace the folder.
    QCOMPARE(QFile::exists(iniPath()), change != QLatin1String("deleted"));
    QCOMPARE(QFileInfo(iniPath()).isDir(), change == QLatin1String("folder"));
}

void SettingsSessionTest::otherProgramsWritesAreReportedAndOwnSavesAreNot() {
    QSignalSpy changed(session.get(), &SettingsSession::changedOnDisk);
    session->load(iniPath());
    QVERIFY(session->setValue(QStringLiteral("msaa"), QStringLiteral("8")));
    // A watch of the test's own sees the save's rename when the session's watch does.
    QFileSystemWatcher folderWatch({folder->path()});
    QSignalSpy folderChanged(&folderWatch, &QFileSystemWatcher::directoryChanged);
    QCOMPARE(session->save().outcome, SettingsSession::SaveOutcome::saved);
    // A count of zero proves something only once the notification has had time to arrive. The test
    // waits for its own watcher, then runs the pending events, before it looks at the session's
    // signal.
    QTRY_VERIFY(folderChanged.count() > 0);
    QCoreApplication::processEvents();
    QCOMPARE(changed.count(), 0);

    QVERIFY(writeBytes(iniPath(), "[display]\nmsaa = 2\n"));
    // Each change is awaited before the next is made; otherwise two of them could merge into one
    // report and the counts 1, 2, 3 would not be reached.
    QTRY_COMPARE(changed.count(), 1);
    // A file created where there was none is a change too.
    QVERIFY(QFile::remove(iniPath()));
    QTRY_COMPARE(changed.count(), 2);
    QVERIFY(writeBytes(iniPath(), fileBytes));
    QTRY_COMPARE(changed.count(), 3);
}

// Plain string rows need no widgets, but the file watchers need an event loop, so a core
// application is enough.
QTEST_GUILESS_MAIN(SettingsSessionTest)
#include "tst_settingssession.moc"
