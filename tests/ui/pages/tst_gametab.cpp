/*
 * Checks the settings window's game tab: what the status line says about the data row, when the
 * extract row shows, how the two chooser buttons fill the row, and a few neighbouring settings.
 * The table-driven status and folder tests describe their data by a kind word, which is turned
 * into a real image or folder before the window sees it. Messages worded by the disc reader are
 * fetched from a fresh inspection and not copied into the tables. With an empty data row the
 * window looks for a disc beside the game, so whatever a test puts there must be gone before the
 * next one.
 */
#include "diagnostics/DialogAnswerer.h"
#include "disc/DiscErrorText.h"
#include "disc/DiscImage.h"
#include "paths/AppPaths.h"
#include "ui/GameFolderFixtures.h"
#include "ui/GameTabWidgets.h"
#include "ui/MainWindow.h"

#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>

namespace {

const QString errorColour = QStringLiteral("#d64545");
const QString successColour = QStringLiteral("#3f9142");
// Stands for "✗ " and the inspection's own message, which the disc layer words.
const QString inspectionMessage = QStringLiteral("<inspection>");

// What the data row is set to in a status case, made inside `folder`.
QString makeData(const QString& kind, const QString& folder) {
    // Skips the eight characters of "fixture ", so "fixture z7we.iso" becomes z7we.iso inside
    // testData.
    if (kind.startsWith(QLatin1String("fixture ")))
        return testData + QLatin1Char('/') + kind.mid(8);
    // The path is deliberately not created.
    if (kind == QLatin1String("nothing"))
        return folder + QStringLiteral("/not-here.iso");
    if (kind == QLatin1String("empty folder")) {
        QDir().mkpath(folder + QStringLiteral("/empty"));
        return folder + QStringLiteral("/empty");
    }
    if (kind == QLatin1String("damaged table")) {
        writeDamagedTableDisc(folder + QStringLiteral("/damaged.iso"));
        return folder + QStringLiteral("/damaged.iso");
    }
    // Returns the outer folder and not what makeExtractedFolder returns, which is what makes the
    // choice one level too high.
    if (kind == QLatin1String("one level too high")) {
        makeExtractedFolder(folder + QStringLiteral("/Z7WE01"), QStringLiteral("Z7WE01"));
        return folder + QStringLiteral("/Z7WE01");
    }
    if (kind == QLatin1String("upper-case marker"))
        return makeExtractedFolder(folder + QStringLiteral("/game"), QString(),
                                   QStringLiteral("COMMON.INI"));
    // Whatever follows the first blank is the disc ID: "extracted Z7WP01" passes Z7WP01, while
    // plain "extracted" passes an empty ID.
    if (kind.startsWith(QLatin1String("extracted")))
        return makeExtractedFolder(folder + QStringLiteral("/game"), kind.section(' ', 1));
    // Aborts the run, so a mistyped kind in a table cannot pass as a test case. qFatal does not
    // return, which is why no return statement follows.
    qFatal("unknown kind %s", qPrintable(kind));
}

} // namespace

class GameTabTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void statusLine_data();
    void statusLine();
    void statusBesideTheGame_data();
    void statusBesideTheGame();
    void statusFollowsLoadingAndReset();
    void changingTheRowMarksTheWindow();
    void chooseImage();
    void chooseImageStartsBesideTheCurrentOne();
    void chooseFolder_data();
    void chooseFolder();
    void overlayRow_data();
    void overlayRow();
    void advancedSectionStaysLast();
    void discRefusalInThePlayersLanguage();

private:
    // Manages what the tests place in the game's own folder. It outlives a single test, so cleanup
    // has to empty it.
    BesideTheGame beside;
};

void GameTabTest::initTestCase() {
    // Sends the standard per-user locations to Qt's test folders, away from the real settings of
    // whoever runs the tests.
    QStandardPaths::setTestModeEnabled(true);
}

void GameTabTest::cleanup() {
    // A disc left beside the game would be picked up by the next window with an empty data row,
    // and would break the cases that expect none to be found.
    beside.clear();
}

// extractShown is true just for the usable images. A folder has nothing left to extract, and a
// refused image cannot be extracted.
void GameTabTest::statusLine_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("colour");
    QTest::addColumn<bool>("extractShown");

    QTest::newRow("plain image") << "fixture z7we.iso"
                                 << "✓ Pelltide (USA), from a disc image (ISO)." << successColour
                                 << true;
    QTest::newRow("CISO") << "fixture z7we.ciso"
                          << "✓ Pelltide (USA), from a disc image (CISO)." << successColour << true;
    QTest::newRow("GCZ") << "fixture z7we.gcz"
                         << "✓ Pelltide (USA), from a disc image (GCZ)." << successColour << true;
    // The container and the NKit form are both named, so this row covers an image that is two
    // things at once.
    QTest::newRow("NKit in GCZ") << "fixture z7wp-nkit.gcz"
                                 << "✓ Brindlecup (Europe), from a disc image (GCZ, NKit)."
                                 << successColour << true;
    QTest::newRow("another game") << "fixture other-game.iso" << inspectionMessage << errorColour
                                  << false;
    QTest::newRow("no marker file")
        << "fixture z7wj-no-marker.iso" << inspectionMessage << errorColour << false;
    QTest::newRow("refused container")
        << "fixture z7we.rvz" << inspectionMessage << errorColour << false;
    QTest::newRow("not a disc image")
        << "fixture README.md" << inspectionMessage << errorColour << false;
    QTest::newRow("damaged file table")
        << "damaged table" << inspectionMessage << errorColour << false;
    QTest::newRow("extracted with its ID")
        << "extracted Z7WP01"
        << "✓ Brindlecup (Europe), from an extracted disc." << successColour << false;
    // Without an ID the game and region cannot be named, so the line only confirms the folder. An
    // ID from another game, in the next row, gets the same answer and is not refused.
    QTest::newRow("extracted without sys")
        << "extracted"
        << "✓ This is the right folder." << successColour << false;
    QTest::newRow("extracted from another game")
        << "extracted GQZE99"
        << "✓ This is the right folder." << successColour << false;
    // The marker file has to be recognised whatever the case of its name, as on a case-sensitive
    // file system COMMON.INI and common.ini are different files.
    QTest::newRow("marker in capitals") << "upper-case marker"
                                        << "✓ This is the right folder." << successColour << false;
    QTest::newRow("one level too high")
        << "one level too high"
        << "✗ One level too high: the files folder inside this one is the one to choose."
        << errorColour << false;
    QTest::newRow("folder without game files")
        << "empty folder"
        << "✗ No game files here. Look for the folder with common.ini in it." << errorColour
        << false;
    QTest::newRow("nothing there") << "nothing"
                                   << "✗ There is no such file or folder." << errorColour << false;
}

void GameTabTest::statusLine() {
    QFETCH(QString, kind);
    QFETCH(QString, expected);
    QFETCH(QString, colour);
    QFETCH(bool, extractShown);

    QTemporaryDir folder;
    const QString data = makeData(kind, folder.path());
    // Swaps the placeholder for the reader's message about this very file. The two checks make
    // sure that the inspection really refuses it; otherwise the expected text would be a bare
    // cross.
    if (expected == inspectionMessage) {
        const DiscInfo disc = inspectDiscImage(data);
        QVERIFY(!disc.usable);
        QVERIFY(disc.error);
        expected = QStringLiteral("✗ ") + translatedDiscErrorText(disc.error);
    }

    MainWindow window;
    window.loadFile(folder.filePath(QStringLiteral("pelltide.ini")));
    // Typed into the row, as a player would.
    dataLineEdit(window)->setText(QStringLiteral("  ") + data + QStringLiteral(" "));
    QCOMPARE(dataStatusLabel(window)->text(), expected);
    QCOMPARE(colourOf(dataStatusLabel(window)), colour);
    // isHidden() tells whether the row itself was hidden. This window is never shown, so
    // isVisible() would be false in every case.
    QCOMPARE(!extractRowOf(window)->isHidden(), extractShown);
    // The blanks typed around the path must not reach the session, which has to hold the bare
    // path.
    QCOMPARE(window.session().value(QStringLiteral("data")), data);
}

// A disc found beside the game is reported without a tick and in no colour of its own, hence the
// empty colour. Only the case with no disc at all counts as an error.
void GameTabTest::statusBesideTheGame_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("colour");
    QTest::addColumn<bool>("extractShown");

    QTest::newRow("nothing beside the game")
        << "nothing"
        << "✗ There is no game disc beside the game, and it cannot start without one. Choose your "
           "disc image."
        << errorColour << false;
    // An image found this way can be extracted just like one named in the row, so the extract row
    // shows.
    QTest::newRow("an image beside the game")
        << "image"
        << "The game will use pelltide.gcz, which is beside it." << QString() << true;
    QTest::newRow("an extracted folder beside the game")
        << "extracted"
        << "The game will use files, which is beside it." << QString() << false;
}

void GameTabTest::statusBesideTheGame() {
    QFETCH(QString, kind);
    QFETCH(QString, expected);
    QFETCH(QString, colour);
    QFETCH(bool, extractShown);

    if (kind == QLatin1String("image")) {
        QVERIFY(copyFile(testData + QStringLiteral("/z7wp-nkit.gcz"),
                         beside.path(QStringLiteral("pelltide.gcz"))));
    } else if (kind == QLatin1String("extracted")) {
        // makeExtractedFolder writes straight into the game's folder and not through beside, so
        // both names are handed to beside first.
        beside.path(QStringLiteral("files"));
        beside.path(QStringLiteral("sys"));
        makeExtractedFolder(AppPaths::gameFolder(), QStringLiteral("Z7WE01"));
    }

    QTemporaryDir folder;
    MainWindow window;
    window.loadFile(folder.filePath(QStringLiteral("pelltide.ini")));
    QCOMPARE(dataStatusLabel(window)->text(), expected);
    QCOMPARE(colourOf(dataStatusLabel(window)), colour);
    QCOMPARE(!extractRowOf(window)->isHidden(), extractShown);
    // The disc that was found is only mentioned in the status line; it must not be written into
    // the setting.
    QVERIFY(window.session().value(QStringLiteral("data")).isEmpty());
}

void GameTabTest::statusFollowsLoadingAndReset() {
    QTemporaryDir folder;
    const QString ini = folder.filePath(QStringLiteral("pelltide.ini"));
    const QString image = testData + QStringLiteral("/z7we.iso");
    QFile file(ini);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Written before the window exists, so the status line can only get the image from loading the
    // file, not from typing.
    file.write("[paths]\ndata = " + image.toUtf8() + "\n");
    file.close();

    MainWindow window;
    window.loadFile(ini);
    QCOMPARE(dataStatusLabel(window)->text(), "✓ Pelltide (USA), from a disc image (ISO).");
    QVERIFY(!extractRowOf(window)->isHidden());
    // Loading fills the same row as typing does, but must not count as a change.
    QCOMPARE(window.windowTitle(), "Pelltide Settings");

    DialogAnswerer answerer(&window);
    // Resetting asks first, and Yes confirms it.
    answerer.onMessageBox = [](QMessageBox* box) { box->button(QMessageBox::Yes)->click(); };
    window.findChild<QPushButton*>(QStringLiteral("resetToDefaults"))->click();
    QCOMPARE(answerer.messages.size(), 1);
    QVERIFY(dataLineEdit(window)->text().isEmpty());
    // With the row empty the window looks beside the game again, and cleanup has left nothing
    // there. Only the start of the message is compared, as statusBesideTheGame_data holds its full
    // text.
    QVERIFY(dataStatusLabel(window)->text().startsWith(QStringLiteral("✗ There is no game disc")));
    QVERIFY(extractRowOf(window)->isHidden());
}

void GameTabTest::changingTheRowMarksTheWindow() {
    QTemporaryDir folder;
    MainWindow window;
    window.loadFile(folder.filePath(QStringLiteral("pelltide.ini")));
    QCOMPARE(window.windowTitle(), "Pelltide Settings");
    dataLineEdit(window)->setText(folder.path());
    QCOMPARE(window.windowTitle(), "Pelltide Settings (unsaved changes)");

    // Saved under another name than the file that was loaded, so the text found below can only
    // come from this save.
    QVERIFY(window.session().saveTo(folder.filePath(QStringLiteral("saved.ini")), nullptr));
    QFile saved(folder.filePath(QStringLiteral("saved.ini")));
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QVERIFY(saved.readAll().contains("data = " + folder.path().toUtf8()));
}

void GameTabTest::chooseImage() {
    QTemporaryDir folder;
    MainWindow window;
    window.loadFile(folder.filePath(QStringLiteral("pelltide.ini")));
    const QString image = testData + QStringLiteral("/z7wp-nkit.gcz");

    DialogAnswerer answerer(&window);
    QStringList filters;
    QString start;
    // The first round backs out of the dialog, to see what it offers and that rejecting it leaves
    // both the row and the title as they were.
    answerer.onFileDialog = [&](QFileDialog* dialog) {
        filters = dialog->nameFilters();
        start = dialog->directory().absolutePath();
        dialog->reject();
    };
    pageButton(window, QStringLiteral("chooseImage"))->click();
    QCOMPARE(answerer.fileDialogTitles, QStringList{"Choose your Pelltide disc image"});
    // The order matters: the first filter is the one preselected, and it takes in all the readable
    // kinds together.
    QCOMPARE(filters,
             (QStringList{"GameCube disc images (*.iso *.gcm *.ciso *.gcz)",
                          "ISO or GCM image, NKit included (*.iso *.gcm)",
                          "Compressed ISO (*.ciso)", "Dolphin GCZ (*.gcz)", "All files (*)"}));
    // With no image in the row there is no folder to go by, so the dialog starts in the game's own
    // folder.
    QCOMPARE(start, AppPaths::gameFolder());
    QVERIFY(dataLineEdit(window)->text().isEmpty());
    QCOMPARE(window.windowTitle(), "Pelltide Settings");

    // Replaces the rejecting hook for the second click, which picks an image. The chosen path must
    // then go through the same status check as a typed one.
    answerer.onFileDialog = [&](QFileDialog* dialog) { DialogAnswerer::choose(dialog, image); };
    pageButton(window, QStringLiteral("chooseImage"))->click();
    QCOMPARE(dataLineEdit(window)->text(), image);
    QCOMPARE(dataStatusLabel(window)->text(),
             "✓ Brindlecup (Europe), from a disc image (GCZ, NKit).");
}

void GameTabTest::chooseImageStartsBesideTheCurrentOne() {
    QTemporaryDir folder;
    MainWindow window;
    window.loadFile(folder.filePath(QStringLiteral("pelltide.ini")));
    dataLineEdit(window)->setText(testData + QStringLiteral("/z7we.iso"));

    DialogAnswerer answerer(&window);
    QString start;
    answerer.onFileDialog = [&](QFileDialog* dialog) {
        start = dialog->directory().absolutePath();
        dialog->reject();
    };
    pageButton(window, QStringLiteral("chooseImage"))->click();
    // Compared as an absolute path because the dialog's folder is read as one, while testData may
    // be written differently.
    QCOMPARE(start, QDir(testData).absolutePath());
    QCOMPARE(dataLineEdit(window)->text(), testData + QStringLiteral("/z7we.iso"));
}

void GameTabTest::chooseFolder_data() {
    QTest::addColumn<QString>("kind");
    // What the window is expected to add to the chosen folder: picking .../Z7WE01 puts
    // .../Z7WE01/files in the row, while the other two choices are taken as they are.
    QTest::addColumn<QString>("rowSuffix");

    QTest::newRow("the files folder itself") << "extracted Z7WE01" << QString();
    QTest::newRow("the folder above files") << "one level too high" << QStringLiteral("/files");
    QTest::newRow("a folder without game files") << "empty folder" << QString();
}

void GameTabTest::chooseFolder() {
    QFETCH(QString, kind);
    QFETCH(QString, rowSuffix);

    QTemporaryDir folder;
    const QString chosen = makeData(kind, folder.path());
    MainWindow window;
    window.loadFile(folder.filePath(QStringLiteral("pelltide.ini")));
    // Gives the row an existing folder, which is where the dialog is then expected to start.
    dataLineEdit(window)->setText(folder.path());

    DialogAnswerer answerer(&window);
    QString start;
    // Starts at a value other than the expected one, so the check below fails if the dialog never
    // opens.
    QFileDialog::FileMode mode = QFileDialog::AnyFile;
    answerer.onFileDialog = [&](QFileDialog* dialog) {
        start = dialog->directory().absolutePath();
        mode = dialog->fileMode();
        DialogAnswerer::choose(dialog, chosen);
    };
    pageButton(window, QStringLiteral("chooseFolder"))->click();
    QCOMPARE(answerer.fileDialogTitles, QStringList{"Choose the folder holding the game's files"});
    QCOMPARE(start, folder.path());
    QCOMPARE(mode, QFileDialog::Directory);
    QCOMPARE(dataLineEdit(window)->text(), chosen + rowSuffix);
    // Typing the upper folder gives this message, as statusLine_data shows. Choosing it with the
    // button corrects the path instead, so the message must not appear.
    QVERIFY(!dataStatusLabel(window)->text().startsWith(QStringLiteral("✗ One level too high")));
}

// The box knows two states but the setting has several spellings. What is read back is the normal
// form: "1" becomes "menu", while " 0 " and an unset value both become "0".
void GameTabTest::overlayRow_data() {
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<QString>("readBack");

    QTest::newRow("menu") << "menu" << true << "menu";
    QTest::newRow("the heads-up form") << "1" << true << "menu";
    QTest::newRow("off") << "0" << false << "0";
    QTest::newRow("off with blanks") << " 0 " << false << "0";
    QTest::newRow("unset") << "" << false << "0";
}

void GameTabTest::overlayRow() {
    QFETCH(QString, value);
    QFETCH(bool, ticked);
    QFETCH(QString, readBack);

    MainWindow window;
    // Goes in through the session and is read back through it, so the value passes through the
    // check box on the way.
    QVERIFY(window.session().setValue(QStringLiteral("overlay"), value));
    QCOMPARE(checkBoxOf(window, QStringLiteral("overlay"))->isChecked(), ticked);
    QCOMPARE(window.session().value(QStringLiteral("overlay")), readBack);
}

void GameTabTest::advancedSectionStaysLast() {
    MainWindow window;
    auto* form = qobject_cast<QFormLayout*>(gameTabPage(window)->layout());
    // The last row is the stretch; the one before it holds the Advanced toggle.
    QLayoutItem* last = form->itemAt(form->rowCount() - 2, QFormLayout::SpanningRole);
    // itemAt returns null where a row has no spanning item, and an item need not hold a widget, so
    // both are checked before use.
    QVERIFY(last && last->widget());
    auto* toggle = last->widget()->findChild<QToolButton*>();
    QVERIFY(toggle);
    QCOMPARE(toggle->text(), "Advanced");
    // Each of these keys must accept being cleared; the failure message names the one that did
    // not.
    for (const char* key : {"data", "textures", "texture_pack", "texture_dump", "language",
                            "unlock_all", "discord", "overlay"})
        QVERIFY2(window.session().setValue(QLatin1String(key), QString()), key);
}

void GameTabTest::discRefusalInThePlayersLanguage() {
    const QString image = testData + QStringLiteral("/z7we.rvz");
    const DiscError error = inspectDiscImage(image).error;
    // Taken in English before the translator is installed, for the comparison with the console
    // output at the end.
    const QString english = discErrorText(error);
    QVERIFY(english.startsWith(
        QStringLiteral("That is a .rvz disc image, a compressed kind the game cannot read.\n")));

    QTranslator german;
    QVERIFY(german.load(QStringLiteral(":/i18n/pelltide-settings_de.qm")));
    // Installed before the window is made, so that the window is built in German from the start.
    QCoreApplication::installTranslator(&german);
    // Declared outside the block, so the text outlives the window, which is gone before the
    // translator is removed.
    QString shown;
    {
        MainWindow window;
        QTemporaryDir folder;
        window.loadFile(folder.filePath(QStringLiteral("pelltide.ini")));
        dataLineEdit(window)->setText(image);
        shown = dataStatusLabel(window)->text();
    }
    // Has to be translated while the German translator is still installed; after the next line it
    // would come out in English.
    const QString translated = translatedDiscErrorText(error);
    QCoreApplication::removeTranslator(&german);
    // The German wording is spelled out here because the comparison after it would also hold if
    // both texts had stayed English.
    QVERIFY2(shown.startsWith(QStringLiteral(
                 "✗ Das ist ein .rvz-Disc-Image, ein komprimiertes Format, das das Spiel nicht "
                 "lesen kann.\n")),
             qPrintable(shown));
    QCOMPARE(shown, QStringLiteral("✗ ") + translated);

    // The console keeps the reader's English, whatever the language.
    QProcess inspect;
    // Runs the real program, as the console output comes from its own process. German is asked for
    // explicitly, so English output is not just the default.
    inspect.start(
        QStringLiteral(PELLTIDE_SETTINGS_BINARY),
        {QStringLiteral("--inspect"), image, QStringLiteral("--lang"), QStringLiteral("de")});
    QVERIFY(inspect.waitForFinished(60000));
    // A refused image must also show in the exit code, not only in the text.
    QCOMPARE(inspect.exitCode(), 1);
    QCOMPARE(QString::fromUtf8(inspect.readAllStandardOutput()),
             QStringLiteral("image:   ") + QDir::toNativeSeparators(image) +
                 QStringLiteral("\nNOT USABLE: ") + english + QLatin1Char('\n'));
}

QTEST_MAIN(GameTabTest)
#include "tst_gametab.moc"
