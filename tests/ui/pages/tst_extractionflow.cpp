/*
 * Drives a real MainWindow through copying a disc image's files into a folder, then checks the
 * dialogs, the data row and what is on disk. A test opens the window with openWindow, attaches a
 * DialogAnswerer, sets the hooks it needs and clicks the extract button. The checks right after
 * click() rely on the whole flow having ended by then, so the hooks must be in place before the
 * click. initTestCase prepares one large image and the default destination for the whole run,
 * while init and cleanup renew or remove what a single test uses.
 */
#include "diagnostics/DialogAnswerer.h"
#include "disc/DiscErrorText.h"
#include "disc/DiscImage.h"
#include "disc/DiscImageBuilder.h"
#include "disc/Extraction.h"
#include "disc/ExtractionPlaces.h"
#include "paths/FileCount.h"
#include "ui/GameFolderFixtures.h"
#include "ui/GameTabWidgets.h"
#include "ui/MainWindow.h"

#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>
#include <algorithm>

namespace {

// Big enough to be copied in many chunks, so that the progress dialog is up for a while.
constexpr std::size_t bigFileSize = std::size_t(16) << 20;
// Four files of 16 MiB give 64 MiB of movie data, and the small common.ini keeps the total from
// being only that. showsTheProgressInMegabytes depends on a total that is not a whole number of
// megabytes.
constexpr int bigFileCount = 4;
constexpr qint64 bytesPerMegabyte = qint64(1) << 20;
// The progress dialog is expected to run to this fixed number whatever the image's size: it is
// checked as the maximum for the small fixture and as the highest value reached for the big image.
constexpr int progressSteps = 1000;

const QString extractTitle = QStringLiteral("Extract Files");

// Asks extractionPlaces instead of spelling the path out, so the checks for leftovers follow the
// extraction code if it moves its working folder.
QString workingFolderOf(const QString& destination) {
    return extractionPlaces(destination).workingFolder;
}

// Sorted, so that the result does not depend on the order in which the box lists its buttons.
// Expected lists must therefore be written in sorted order too, as in "Cancel", "Choose Another
// Folder…", "Extract".
QStringList buttonTexts(const QMessageBox* box) {
    QStringList texts;
    for (const QAbstractButton* button : box->buttons())
        texts.append(button->text());
    texts.sort();
    return texts;
}

// QProgressDialog has no getter for its cancel button, so the button is looked up among the
// dialog's children.
void clickCancel(QProgressDialog* dialog) {
    for (QPushButton* button : dialog->findChildren<QPushButton*>())
        button->click();
}

} // namespace

class ExtractionFlowTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test recognises these three by name: initTestCase runs once before the tests, init and
    // cleanup run around every test and every data row. A slot ending in _data supplies the rows
    // for the test it is named after.
    void initTestCase();
    void init();
    void cleanup();
    void extractsIntoTheDefaultFolder();
    void showsTheProgressInMegabytes();
    void offersAnEarlierExtraction();
    void choosesAnotherFolderWhenTheDefaultIsTaken();
    void choosingAnotherFolderCanBeCancelled();
    void cancellingTheQuestionExtractsNothing();
    void aFailedExtractionSaysWhy();
    void anImageDamagedSinceItWasChosenStopsAtOnce_data();
    void anImageDamagedSinceItWasChosenStopsAtOnce();
    void cancelStopsTheExtraction_data();
    void cancelStopsTheExtraction();
    void closingTheWindowStopsTheExtraction();
    void aSecondExtractionWaitsForTheFirst();

private:
    // Opens a window on a new INI file with `image` in the data row.
    void openWindow(const QString& image);
    // The data row is pointed at this inner folder and not at destination itself, which also holds
    // sys.
    QString extractedTo() const { return destination + QStringLiteral("/files"); }

    // The per-user folders of these tests live here, away from any other test's.
    QTemporaryDir home;
    // Lives for the whole run because bigImage is inside it; scratch would be replaced before the
    // next test.
    QTemporaryDir images;
    QString bigImage;
    // The total that the inspection reports, not the size of the image file. The megabyte texts
    // are worked out from it.
    qint64 bigImageTotal = 0;
    QString destination;
    // Declared before window, so that the window is destroyed first and the folder with its INI
    // file afterwards.
    std::unique_ptr<QTemporaryDir> scratch;
    std::unique_ptr<MainWindow> window;
};

void ExtractionFlowTest::initTestCase() {
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(home.isValid());
    // Has to come before defaultExtractFolder is called, since destination is worked out once here
    // and then kept for every test.
    qputenv("HOME", QFile::encodeName(home.path()));
    destination = defaultExtractFolder(QStringLiteral("Z7WE01"));
    // cleanup deletes this folder recursively, so it must lie inside the temporary home. A failure
    // here keeps Qt Test from running any of the tests.
    QVERIFY(destination.startsWith(home.path()));

    DiscImageBuilder disc;
    disc.addFile("common.ini", generatedBytes(100, 1));
    for (int i = 0; i < bigFileCount; ++i)
        disc.addFile("movies/part" + std::to_string(i) + ".thp", DiscBytes(bigFileSize, 0));
    bigImage = images.filePath(QStringLiteral("big.iso"));
    QVERIFY(writeDiscBytes(QFile::encodeName(bigImage).toStdString(), disc.build()));
    // Inspecting the finished image both proves that the window will accept it and gives the total
    // that the progress test compares with.
    const DiscInfo info = inspectDiscImage(bigImage);
    QVERIFY(info.usable);
    bigImageTotal = qint64(info.totalBytes);
}

void ExtractionFlowTest::init() {
    scratch = std::make_unique<QTemporaryDir>();
}

// Runs after a failed test as well. A destination left in place would change the next test, which
// would be offered the earlier extraction or told that the folder is taken, instead of being asked
// whether to extract.
void ExtractionFlowTest::cleanup() {
    window.reset();
    QDir(destination).removeRecursively();
    // Checked here so that every test, whatever its outcome, also proves that no working folder
    // stays behind.
    QVERIFY(!QFileInfo::exists(workingFolderOf(destination)));
}

void ExtractionFlowTest::openWindow(const QString& image) {
    window = std::make_unique<MainWindow>();
    window->loadFile(scratch->filePath(QStringLiteral("pelltide.ini")));
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    dataLineEdit(*window)->setText(image);
    // Filling in the row marks the session as changed. Clearing that mark lets a test tell from
    // the window title whether the extraction flow itself changed anything.
    window->session().setDirty(false);
    // The tests click the button in this row, and it is only on show when the image has been
    // accepted.
    QVERIFY(!extractRowOf(*window)->isHidden());
}

void ExtractionFlowTest::extractsIntoTheDefaultFolder() {
    openWindow(testData + QStringLiteral("/z7we.iso"));
    DialogAnswerer answerer(window.get());
    QStringList firstButtons;
    QString defaultButton;
    QStringList boxTitles;
    // Called for the question and again for the closing message. The buttons are recorded for the
    // first box only, the titles for both.
    answerer.onMessageBox = [&](QMessageBox* box) {
        if (firstButtons.isEmpty()) {
            firstButtons = buttonTexts(box);
            defaultButton = box->defaultButton()->text();
        }
        boxTitles.append(box->windowTitle());
        DialogAnswerer::pressDefault(box);
    };
    QString progressTitle;
    // The starting values differ from the expected ones, so the checks below fail if the progress
    // hook is never called.
    Qt::WindowModality modality = Qt::NonModal;
    int maximum = 0;
    answerer.onProgress = [&](QProgressDialog* dialog) {
        progressTitle = dialog->windowTitle();
        modality = dialog->windowModality();
        maximum = dialog->maximum();
    };
    extractButtonOf(*window)->click();

    const QString shown = QDir::toNativeSeparators(destination);
    QCOMPARE(answerer.messages.size(), 2);
    QCOMPARE(answerer.messages[0],
             "Copy the game's files out of the disc image into this folder?\n\n" + shown +
                 "\n\nThey take 1 MB. The image itself is not changed.");
    QCOMPARE(boxTitles, (QStringList{extractTitle, extractTitle}));
    QCOMPARE(answerer.icons[0], QMessageBox::Question);
    QCOMPARE(firstButtons, (QStringList{"Cancel", "Choose Another Folder…", "Extract"}));
    QCOMPARE(defaultButton, "Extract");
    QCOMPARE(answerer.progressDialogsSeen, 1);
    QCOMPARE(progressTitle, extractTitle);
    QCOMPARE(modality, Qt::WindowModal);
    QCOMPARE(maximum, progressSteps);
    QCOMPARE(answerer.messages[1],
             "The game's files are in:\n\n" + shown +
                 "\n\nThe game now uses that folder, so the image can be moved or deleted. The "
                 "change is kept when you save.");
    QCOMPARE(answerer.icons[1], QMessageBox::Information);

    // Success moves the row from the image to the extracted files. The extract row then hides, as
    // there is no image left to extract, but its button must be enabled again for a later image.
    QCOMPARE(window->session().value(QStringLiteral("data")), extractedTo());
    QCOMPARE(dataStatusLabel(*window)->text(), "✓ Pelltide (USA), from an extracted disc.");
    QVERIFY(extractRowOf(*window)->isHidden());
    QVERIFY(extractButtonOf(*window)->isEnabled());
    QCOMPARE(window->windowTitle(), "Pelltide Settings (unsaved changes)");
    // The image's own file count covers what lands in files; the five files in sys are counted
    // separately.
    QCOMPARE(countFilesUnder(extractedTo()),
             int(inspectDiscImage(testData + "/z7we.iso").fileCount));
    QCOMPARE(countFilesUnder(destination + QStringLiteral("/sys")), 5);
}

void ExtractionFlowTest::showsTheProgressInMegabytes() {
    openWindow(bigImage);
    DialogAnswerer answerer(window.get());
    int highest = 0;
    answerer.onProgress = [&](QProgressDialog* dialog) {
        // Keeps the maximum over all calls, so the check does not depend on which call comes last.
        highest = std::max(highest, dialog->value());
    };
    extractButtonOf(*window)->click();

    QCOMPARE(answerer.messages.size(), 2);
    QVERIFY(answerer.messages[1].startsWith(QStringLiteral("The game's files are in:")));
    QVERIFY(!answerer.progressLabels.isEmpty());
    // The question and the progress round the size alike: the dialog stays up long enough to
    // show the whole count, the size the question gave, before it closes.
    const QString megabytes =
        QString::number((bigImageTotal + bytesPerMegabyte - 1) / bytesPerMegabyte);
    // Rounding up differs from plain division only when there is a remainder, so without this the
    // test could pass for the wrong rounding. For example, 64 MiB and 100 bytes gives 65 with the
    // formula above, but 64 when divided plainly.
    QVERIFY(bigImageTotal % bytesPerMegabyte != 0);
    QVERIFY2(answerer.messages[0].contains(QStringLiteral("They take %1 MB.").arg(megabytes)),
             qPrintable(answerer.messages[0]));
    QCOMPARE(answerer.progressLabels.last(),
             "Extracting the game's files… " + megabytes + " of " + megabytes + " MB");
    QCOMPARE(highest, progressSteps);
    // The count is optional in the pattern because the label may be shown before there is a first
    // number to give.
    static const QRegularExpression label(
        QStringLiteral("^Extracting the game's files…( \\d+ of \\d+ MB)?$"));
    for (const QString& text : std::as_const(answerer.progressLabels))
        QVERIFY2(label.match(text).hasMatch(), qPrintable(text));
    QCOMPARE(window->session().value(QStringLiteral("data")), extractedTo());
}

void ExtractionFlowTest::offersAnEarlierExtraction() {
    // Stays false throughout, so this direct extraction runs to its end.
    const std::atomic<bool> notCancelled{false};
    // Fills the default folder without any window, so that the window opened next finds a finished
    // extraction of the same disc.
    QCOMPARE(
        extractDiscFiles(openDiscImage(testData + "/z7we.iso"), destination, {}, &notCancelled),
        ExtractResult::Done);
    openWindow(testData + QStringLiteral("/z7we.iso"));
    DialogAnswerer answerer(window.get());
    QString defaultButton;
    answerer.onMessageBox = [&](QMessageBox* box) {
        defaultButton = box->defaultButton()->text();
        DialogAnswerer::pressDefault(box);
    };
    extractButtonOf(*window)->click();

    // Accepting the offer ends the flow: there is no second box and no progress dialog, only the
    // row moving to the folder.
    QCOMPARE(answerer.messages,
             QStringList{"This disc has already been extracted to:\n\n" +
                         QDir::toNativeSeparators(destination) + "\n\nUse that folder?"});
    QCOMPARE(answerer.icons[0], QMessageBox::Question);
    QCOMPARE(defaultButton, "Use It");
    QCOMPARE(answerer.progressDialogsSeen, 0);
    QCOMPARE(window->session().value(QStringLiteral("data")), extractedTo());
}

void ExtractionFlowTest::choosesAnotherFolderWhenTheDefaultIsTaken() {
    QVERIFY(QDir().mkpath(destination));
    // One unrelated file is enough: the folder exists but cannot pass for an extraction of this
    // disc.
    QFile stray(destination + QStringLiteral("/notes.txt"));
    QVERIFY(stray.open(QIODevice::WriteOnly));
    stray.close();
    QTemporaryDir elsewhere;

    openWindow(testData + QStringLiteral("/z7we.iso"));
    DialogAnswerer answerer(window.get());
    QStringList firstButtons;
    answerer.onMessageBox = [&](QMessageBox* box) {
        // An empty firstButtons marks the first box, the only one that needs another answer than
        // its default.
        if (!firstButtons.isEmpty())
            return DialogAnswerer::pressDefault(box);
        firstButtons = buttonTexts(box);
        DialogAnswerer::press(box, QStringLiteral("Choose Another Folder…"));
    };
    QString start;
    QFileDialog::FileMode mode = QFileDialog::AnyFile;
    answerer.onFileDialog = [&](QFileDialog* dialog) {
        start = dialog->directory().absolutePath();
        mode = dialog->fileMode();
        DialogAnswerer::choose(dialog, elsewhere.path());
    };
    extractButtonOf(*window)->click();

    // The three boxes are the warning about the taken folder, the question for the new place and
    // the closing message.
    QCOMPARE(answerer.messages.size(), 3);
    QCOMPARE(answerer.messages[0],
             QDir::toNativeSeparators(destination) +
                 " already exists, and it is not an extraction of this disc. Extracting only ever "
                 "makes a new folder, so choose another place.");
    QCOMPARE(answerer.icons[0], QMessageBox::Warning);
    QCOMPARE(firstButtons, (QStringList{"Cancel", "Choose Another Folder…"}));
    QCOMPARE(answerer.fileDialogTitles, QStringList{"Choose where to put the game's files"});
    // The folder dialog opens in the parent of the default destination.
    QCOMPARE(start, QFileInfo(destination).path());
    QCOMPARE(mode, QFileDialog::Directory);
    // The folder picked is only the parent: a new folder named after the disc's ID is made inside
    // it, so picking /a extracts to /a/Z7WE01.
    const QString chosen = elsewhere.filePath(QStringLiteral("Z7WE01"));
    QVERIFY(answerer.messages[1].contains("\n\n" + QDir::toNativeSeparators(chosen) + "\n\n"));
    QCOMPARE(window->session().value(QStringLiteral("data")), chosen + QStringLiteral("/files"));
    QVERIFY(QFileInfo::exists(chosen + QStringLiteral("/files/common.ini")));
    // The folder that was in the way must keep exactly what it had.
    QCOMPARE(QDir(destination).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList{"notes.txt"});
}

void ExtractionFlowTest::choosingAnotherFolderCanBeCancelled() {
    openWindow(testData + QStringLiteral("/z7we.iso"));
    DialogAnswerer answerer(window.get());
    answerer.onMessageBox = [](QMessageBox* box) {
        DialogAnswerer::press(box, QStringLiteral("Choose Another Folder…"));
    };
    extractButtonOf(*window)->click();

    // No onFileDialog hook is set, and the folder dialog ends without a choice. The flow then
    // stops without asking the first question again.
    QCOMPARE(answerer.messages.size(), 1);
    QCOMPARE(answerer.fileDialogTitles.size(), 1);
    QCOMPARE(answerer.progressDialogsSeen, 0);
    QVERIFY(!QFileInfo::exists(destination));
    QCOMPARE(window->session().value(QStringLiteral("data")), testData + "/z7we.iso");
}

void ExtractionFlowTest::cancellingTheQuestionExtractsNothing() {
    openWindow(testData + QStringLiteral("/z7we.iso"));
    DialogAnswerer answerer(window.get());
    answerer.onMessageBox = [](QMessageBox* box) { box->button(QMessageBox::Cancel)->click(); };
    extractButtonOf(*window)->click();

    QCOMPARE(answerer.messages.size(), 1);
    QCOMPARE(answerer.progressDialogsSeen, 0);
    QVERIFY(!QFileInfo::exists(destination));
    QCOMPARE(window->session().value(QStringLiteral("data")), testData + "/z7we.iso");
    // openWindow cleared the changed mark, so a title without "(unsaved changes)" shows that
    // cancelling did not touch the session.
    QCOMPARE(window->windowTitle(), "Pelltide Settings");
}

void ExtractionFlowTest::aFailedExtractionSaysWhy() {
    // The file table is whole, so the image passes inspection; the last file's data is cut.
    DiscImageBuilder disc;
    disc.addFile("common.ini", generatedBytes(100, 1));
    disc.addFile("team/file001.bin", generatedBytes(3000, 2));
    DiscBytes bytes = disc.build();
    const PlacedFile last = disc.placedFile("team/file001.bin");
    // Keeps everything up to the middle of the last file, so 1500 of its 3000 bytes remain. The
    // cut has to fall in file data: a damaged table would be refused by the inspection and the
    // extraction would never start.
    bytes.resize(last.offset + last.size / 2);
    const QString image = scratch->filePath(QStringLiteral("truncated.iso"));
    QVERIFY(writeDiscBytes(QFile::encodeName(image).toStdString(), bytes));
    QVERIFY(inspectDiscImage(image).usable);
    DiscError failure;
    const std::atomic<bool> notCancelled{false};
    // Runs the same extraction directly to learn which error it gives, so the expected text is not
    // spelled out here. It goes to a folder in scratch, because destination must still be free
    // when the window extracts.
    QCOMPARE(extractDiscFiles(openDiscImage(image), scratch->filePath(QStringLiteral("probe")), {},
                              &notCancelled, &failure),
             ExtractResult::Failed);
    const QString expected = translatedDiscErrorText(failure);

    openWindow(image);
    DialogAnswerer answerer(window.get());
    extractButtonOf(*window)->click();

    QCOMPARE(answerer.messages.size(), 2);
    QCOMPARE(answerer.messages[1],
             "The game's files could not be extracted, and nothing was left behind.\n\n" +
                 expected);
    QCOMPARE(answerer.icons[1], QMessageBox::Critical);
    QVERIFY(!QFileInfo::exists(destination));
    QCOMPARE(window->session().value(QStringLiteral("data")), image);
    // The button must come back after a failure too, so that the player can try again.
    QVERIFY(extractButtonOf(*window)->isEnabled());
}

void ExtractionFlowTest::anImageDamagedSinceItWasChosenStopsAtOnce_data() {
    QTest::addColumn<bool>("german");
    QTest::newRow("in English") << false;
    QTest::newRow("in German") << true;
}

void ExtractionFlowTest::anImageDamagedSinceItWasChosenStopsAtOnce() {
    QFETCH(bool, german);
    const QString image = scratch->filePath(QStringLiteral("game.iso"));
    // Works on a copy, since the image is overwritten below and the other tests need the fixture
    // intact.
    QVERIFY(copyFile(testData + QStringLiteral("/z7we.iso"), image));
    openWindow(image);
    // Must follow openWindow, which requires an image that is still good. Only the check made at
    // the click can then notice the damage.
    QVERIFY(writeDamagedTableDisc(image));
    const DiscError error = inspectDiscImage(image).error;
    QString message = discErrorText(error);
    QVERIFY(!message.isEmpty());

    // The reader's message, in the player's language.
    QTranslator translator;
    if (german) {
        QVERIFY(translator.load(QStringLiteral(":/i18n/pelltide-settings_de.qm")));
        QCoreApplication::installTranslator(&translator);
        const QString english = message;
        message = translatedDiscErrorText(error);
        // Makes sure that the German text exists; with a missing translation the German row would
        // prove no more than the English one.
        QVERIFY(message != english);
    }
    DialogAnswerer answerer(window.get());
    extractButtonOf(*window)->click();
    // Removed before the checks, as a failing one returns at once. In the English row it was not
    // installed, and removing it then does nothing.
    QCoreApplication::removeTranslator(&translator);

    // The refusal replaces the question, so it is the only box.
    QCOMPARE(answerer.messages, QStringList{message});
    QCOMPARE(answerer.icons[0], QMessageBox::Warning);
    QCOMPARE(answerer.progressDialogsSeen, 0);
    QVERIFY(!QFileInfo::exists(destination));
}

void ExtractionFlowTest::cancelStopsTheExtraction_data() {
    QTest::addColumn<QString>("image");
    // bigImage is already set here, because Qt Test runs initTestCase before it asks for any rows.
    QTest::newRow("while it copies") << bigImage;
    // Done before the Cancel arrives: the player still asked for no folder.
    QTest::newRow("as its last file is written") << testData + QStringLiteral("/z7we.iso");
}

void ExtractionFlowTest::cancelStopsTheExtraction() {
    QFETCH(QString, image);
    openWindow(image);
    DialogAnswerer answerer(window.get());
    answerer.onProgress = clickCancel;
    extractButtonOf(*window)->click();

    // A cancel says nothing more and leaves the image in the row.
    QCOMPARE(answerer.messages.size(), 1);
    QCOMPARE(answerer.progressDialogsSeen, 1);
    QVERIFY(!QFileInfo::exists(destination));
    QVERIFY(!QFileInfo::exists(workingFolderOf(destination)));
    QCOMPARE(window->session().value(QStringLiteral("data")), image);
    QVERIFY(!extractRowOf(*window)->isHidden());
    QVERIFY(extractButtonOf(*window)->isEnabled());
    QCOMPARE(window->windowTitle(), "Pelltide Settings");
}

void ExtractionFlowTest::closingTheWindowStopsTheExtraction() {
    openWindow(bigImage);
    DialogAnswerer answerer(window.get());
    answerer.onProgress = [this](QProgressDialog*) { window->close(); };
    extractButtonOf(*window)->click();

    // close() only hides the window. The object still belongs to the window member, so it can be
    // examined here.
    QVERIFY(!window->isVisible());
    QCOMPARE(answerer.messages.size(), 1);
    QVERIFY(!QFileInfo::exists(destination));
    QVERIFY(!QFileInfo::exists(workingFolderOf(destination)));
}

void ExtractionFlowTest::aSecondExtractionWaitsForTheFirst() {
    openWindow(bigImage);
    DialogAnswerer answerer(window.get());
    bool buttonEnabled = true;
    // Minus one marks that the hook has not run yet; zero would be a possible number of boxes.
    int boxesBefore = -1;
    answerer.onProgress = [&](QProgressDialog* dialog) {
        if (boxesBefore < 0) {
            buttonEnabled = extractButtonOf(*window)->isEnabled();
            boxesBefore = int(answerer.messages.size());
            // What a click would run, were the button not disabled.
            QMetaObject::invokeMethod(window.get(), "onExtract");
        }
        // Outside the condition, so that every call cancels, even one for a dialog that a second
        // extraction might have opened.
        clickCancel(dialog);
    };
    extractButtonOf(*window)->click();

    QVERIFY(!buttonEnabled);
    QCOMPARE(boxesBefore, 1);
    // Still just the first question: the inner onExtract call, made while the first extraction was
    // running, opened nothing.
    QCOMPARE(answerer.messages.size(), 1);
    QCOMPARE(answerer.progressDialogsSeen, 1);
}

// Supplies main() with the application object that widgets need. The moc file is included below
// because the Q_OBJECT class is defined in this .cpp and not in a header.
QTEST_MAIN(ExtractionFlowTest)
#include "tst_extractionflow.moc"
