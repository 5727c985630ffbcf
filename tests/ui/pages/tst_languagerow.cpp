/*
 * Checks how the language drop-down and the note beside it follow the copy of the game that the
 * window finds, either at the path typed into the data field or beside the game. A table pairs
 * each kind of copy with the expected state, and followsTheCopy() turns the row's label into a
 * real path before it opens a window. The other two tests cover a chosen language that the copy
 * lacks, and copies put in the game folder itself, which both tests' windows would share if they
 * were not cleared away.
 */
#include "paths/AppPaths.h"
#include "ui/GameFolderFixtures.h"
#include "ui/GameTabWidgets.h"
#include "ui/MainWindow.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString noCopyNote = QStringLiteral("Read by the European and Japanese releases.");
const QString europeanNote = QStringLiteral("This copy is the European release, so this applies.");
const QString japaneseNote = QStringLiteral("This copy is the Japanese release, so this applies.");
const QString americanNote =
    QStringLiteral("This copy is the American release, which has one language of its own.");

// The item is found by its data, not its position or visible text. The combo must use a
// QStandardItemModel, as QComboBox does by default, and must hold an item with the data
// "japanese", or there is no item to ask.
bool japaneseItemEnabled(QComboBox* combo) {
    auto* model = qobject_cast<QStandardItemModel*>(combo->model());
    return model->item(combo->findData(QStringLiteral("japanese")))->isEnabled();
}

// Every item but Japanese can always be chosen while the drop-down is enabled.
bool otherItemsEnabled(QComboBox* combo) {
    auto* model = qobject_cast<QStandardItemModel*>(combo->model());
    // An item's own flag does not depend on the combo being enabled, so this holds for the
    // American rows too, where the whole drop-down is off.
    for (int i = 0; i < combo->count(); ++i) {
        if (combo->itemData(i).toString() != QLatin1String("japanese") &&
            !model->item(i)->isEnabled())
            return false;
    }
    return true;
}

} // namespace

class LanguageRowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void followsTheCopy_data();
    void followsTheCopy();
    void keepsAValueTheCopyCannotUse();
    void followsTheCopyBesideTheGame();

private:
    // Its path() is called for each name before that name is created in the game folder, and
    // clear() is called before a different copy is put there.
    BesideTheGame beside;
};

void LanguageRowTest::initTestCase() {
    QStandardPaths::setTestModeEnabled(true);
}

void LanguageRowTest::followsTheCopy_data() {
    QTest::addColumn<QString>("copy");
    QTest::addColumn<bool>("comboEnabled");
    QTest::addColumn<bool>("japaneseEnabled");
    QTest::addColumn<QString>("note");

    // The first column is only a label that followsTheCopy() maps to a path; this empty one
    // matches no branch, so the data field stays empty.
    QTest::newRow("none chosen, none beside the game") << "" << true << true << noCopyNote;
    QTest::newRow("European image") << "European image" << true << false << europeanNote;
    QTest::newRow("Japanese image") << "Japanese image" << true << true << japaneseNote;
    // A copy with a single language turns off the drop-down and the Japanese item as well; the
    // European rows turn off only the item.
    QTest::newRow("American image") << "American image" << false << false << americanNote;
    QTest::newRow("American extracted folder")
        << "American folder" << false << false << americanNote;
    QTest::newRow("European extracted folder")
        << "European folder" << true << false << europeanNote;
    // A copy that cannot be identified must behave like no copy at all: nothing is disabled and
    // the note stays general.
    QTest::newRow("an image of another game") << "other image" << true << true << noCopyNote;
    QTest::newRow("a folder without its ID") << "folder without ID" << true << true << noCopyNote;
}

void LanguageRowTest::followsTheCopy() {
    QFETCH(QString, copy);
    QFETCH(bool, comboEnabled);
    QFETCH(bool, japaneseEnabled);
    QFETCH(QString, note);

    // Declared before the window, so the files are removed only after the window that uses them is
    // gone.
    QTemporaryDir folder;
    QString data;
    if (copy == QLatin1String("European image")) {
        data = testData + QStringLiteral("/z7wp-nkit.gcz");
    } else if (copy == QLatin1String("American image")) {
        data = testData + QStringLiteral("/z7we.gcz");
    } else if (copy == QLatin1String("other image")) {
        data = testData + QStringLiteral("/other-game.iso");
    } else if (copy == QLatin1String("Japanese image")) {
        data = folder.filePath(QStringLiteral("z7wj.iso"));
        // This image is made on the spot. The IDs used here differ in their fourth character: J
        // for Japanese, E for American and P for European.
        QVERIFY(writeOwnDisc(data, QStringLiteral("Z7WJ01")));
    } else if (copy == QLatin1String("American folder")) {
        data = makeExtractedFolder(folder.filePath(QStringLiteral("us")), QStringLiteral("Z7WE01"));
    } else if (copy == QLatin1String("European folder")) {
        data = makeExtractedFolder(folder.filePath(QStringLiteral("eu")), QStringLiteral("Z7WP01"));
    } else if (copy == QLatin1String("folder without ID")) {
        data = makeExtractedFolder(folder.filePath(QStringLiteral("plain")), QString());
    }

    MainWindow window;
    window.loadFile(folder.filePath(QStringLiteral("pelltide.ini")));
    // setText() emits textChanged but not textEdited, so the row has to react to the former.
    dataLineEdit(window)->setText(data);
    QComboBox* combo = languageComboOf(window);
    QCOMPARE(combo->isEnabled(), comboEnabled);
    QCOMPARE(japaneseItemEnabled(combo), japaneseEnabled);
    QVERIFY(otherItemsEnabled(combo));
    QCOMPARE(languageNoteOf(window)->text(), note);
}

void LanguageRowTest::keepsAValueTheCopyCannotUse() {
    QTemporaryDir folder;
    MainWindow window;
    window.loadFile(folder.filePath(QStringLiteral("pelltide.ini")));
    // The choice is made while no copy is known, so the item is still enabled; the European copy
    // comes afterwards.
    QVERIFY(window.session().setValue(QStringLiteral("language"), QStringLiteral("japanese")));
    dataLineEdit(window)->setText(testData + QStringLiteral("/z7wp-nkit.gcz"));

    QComboBox* combo = languageComboOf(window);
    QVERIFY(!japaneseItemEnabled(combo));
    // Disabling the current item does not move the selection, and the session must not lose the
    // value either.
    QCOMPARE(combo->currentData().toString(), "japanese");
    QCOMPARE(window.session().value(QStringLiteral("language")), "japanese");

    // Back to no copy at all: Japanese can be chosen again.
    dataLineEdit(window)->setText(folder.filePath(QStringLiteral("gone.iso")));
    QVERIFY(japaneseItemEnabled(combo));
    QCOMPARE(languageNoteOf(window)->text(), noCopyNote);
}

void LanguageRowTest::followsTheCopyBesideTheGame() {
    // The data field is left empty in this test, so the copy can only be found beside the game. It
    // must be there before loadFile() runs.
    QVERIFY(copyFile(testData + QStringLiteral("/z7we.iso"),
                     beside.path(QStringLiteral("pelltide.iso"))));
    QTemporaryDir folder;
    MainWindow window;
    window.loadFile(folder.filePath(QStringLiteral("pelltide.ini")));
    QVERIFY(!languageComboOf(window)->isEnabled());
    QCOMPARE(languageNoteOf(window)->text(), americanNote);
    // Takes the American image away, so that the extracted folder is the only copy left to find.
    beside.clear();

    // The extracted folder is written straight into the game folder, so its two directories are
    // named to the helper first; the returned paths are not needed.
    beside.path(QStringLiteral("files"));
    beside.path(QStringLiteral("sys"));
    makeExtractedFolder(AppPaths::gameFolder(), QStringLiteral("Z7WJ01"));
    // Loading again on the same window makes it look beside the game anew, so the American state
    // must give way to the Japanese one.
    window.loadFile(folder.filePath(QStringLiteral("pelltide.ini")));
    QVERIFY(languageComboOf(window)->isEnabled());
    QCOMPARE(languageNoteOf(window)->text(), japaneseNote);
}

QTEST_MAIN(LanguageRowTest)
#include "tst_languagerow.moc"
