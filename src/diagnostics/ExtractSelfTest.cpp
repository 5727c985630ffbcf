/*
 * Drives the window's extraction button three times on a real image: once to the end, once with
 * the earlier result in place, and once cancelled midway. A DialogAnswerer answers the dialogs
 * from its timer while the click is still running; afterwards the checks read its recorded
 * messages, the session's data value and the folders on disk. The order matters: the second run
 * needs the folder the first one made, and the third needs it gone.
 */
#include "diagnostics/ExtractSelfTest.h"

#include "diagnostics/DialogAnswerer.h"
#include "disc/DiscErrorText.h"
#include "disc/DiscImage.h"
#include "disc/Extraction.h"
#include "disc/ExtractionPlaces.h"
#include "paths/FileCount.h"
#include "paths/GameDataLayout.h"
#include "ui/MainWindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProgressDialog>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

// The first line of the box that offers an earlier extraction, in the interface language, so
// that the check holds in every language ("This disc has already been extracted to:").
QString alreadyExtractedLine() {
    // The source text has to match the catalogue's entry exactly for a translation to be found.
    // The %1 stands two lines further down, so keeping only section 0 leaves no placeholder in the
    // result.
    return QCoreApplication::translate(
               "ExtractionFlow",
               "This disc has already been extracted to:\n\n%1\n\nUse that folder?")
        .section(QLatin1Char('\n'), 0, 0);
}

const QString dataKey = QStringLiteral("data");

} // namespace

int runExtractSelfTest(QTextStream& out, const QString& imagePath) {
    // Keeps the extraction, and every other per-user folder, out of the player's own data.
    QStandardPaths::setTestModeEnabled(true);

    const DiscInfo disc = inspectDiscImage(imagePath);
    if (!disc.usable) {
        out << "FAIL: " << discErrorText(disc.error) << '\n';
        out.flush();
        return 1;
    }
    const QString destination = defaultExtractFolder(disc.gameId);
    // ~/.qttest/... on Linux, AppData/Local/qttest/... on Windows.
    if (!destination.contains(QLatin1String("qttest"))) {
        out << "FAIL: test mode did not move the extraction folder: " << destination << '\n';
        out.flush();
        return 1;
    }
    // This deletes a whole folder tree, which is why the path is checked first. An extraction left
    // by an earlier run could otherwise be offered for reuse, and the first run would extract
    // nothing.
    QDir(destination).removeRecursively();
    const QString filesFolder = GameDataLayout::filesFolderIn(destination);
    const QString workingFolder = extractionPlaces(destination).workingFolder;

    QTemporaryDir scratch;
    MainWindow window;
    window.setAskBeforeClosing(false);
    window.loadFile(scratch.filePath(QStringLiteral("pelltide.ini")));
    window.show();
    auto* button = window.findChild<QPushButton*>(QStringLiteral("extractFiles"));
    if (!button) {
        out << "FAIL: no Extract button\n";
        out.flush();
        return 1;
    }
    const QWidget* extractRow = button->parentWidget();

    // Message boxes get their default answers; the progress is watched, and cancelled when
    // the check asks for it.
    DialogAnswerer answerer(&window);
    bool progressMoved = false;
    bool cancelRequested = false;
    answerer.onProgress = [&progressMoved, &cancelRequested](QProgressDialog* dialog) {
        // A dialog still at zero is left alone, so the cancel is pressed only after progress has
        // been reported, and progressMoved then shows that it came midway.
        if (dialog->value() <= 0)
            return;
        progressMoved = true;
        if (cancelRequested) {
            for (QPushButton* button : dialog->findChildren<QPushButton*>())
                button->click();
        }
    };
    const auto firstLineShown = [&answerer] {
        // value(0) gives an empty string when no box appeared, so the comparison fails instead of
        // reading out of range.
        return answerer.messages.value(0).section(QLatin1Char('\n'), 0, 0);
    };

    bool passed = true;
    const auto check = [&out, &passed](bool ok, const QString& label) {
        out << (ok ? "ok   " : "FAIL ") << label << '\n';
        out.flush();
        // One failure sticks, while the remaining checks still run and print.
        passed = passed && ok;
    };
    const auto chooseImage = [&window, &imagePath] {
        window.session().setValue(dataKey, imagePath);
        QCoreApplication::processEvents();
    };

    check(extractRow->isHidden(), QStringLiteral("the button is hidden with no disc chosen"));
    chooseImage();
    check(!extractRow->isHidden(), QStringLiteral("the button shows for a usable image"));

    // The files are counted straight after this, which relies on the whole flow finishing inside
    // click().
    button->click();
    const int extracted = countFilesUnder(filesFolder);
    check(window.session().value(dataKey) == filesFolder,
          QStringLiteral("the field points at the extracted files: %1")
              .arg(window.session().value(dataKey)));
    check(extracted == int(disc.fileCount),
          QStringLiteral("%1 files extracted of %2").arg(extracted).arg(disc.fileCount));
    check(progressMoved, QStringLiteral("the progress dialog moved"));
    check(!QFileInfo::exists(workingFolder), QStringLiteral("no working folder left"));
    check(extractRow->isHidden(), QStringLiteral("and hides again for the folder it made"));

    // Empties the record so that message 0 is the first box of the second run.
    answerer.messages.clear();
    chooseImage();
    button->click();
    const QString firstText = firstLineShown();
    check(window.session().value(dataKey) == filesFolder && firstText == alreadyExtractedLine(),
          QStringLiteral("a second extraction offers the first: \"%1\"").arg(firstText));

    // With the folder gone the flow has to extract again, which gives the cancel something to
    // interrupt.
    QDir(destination).removeRecursively();
    progressMoved = false;
    cancelRequested = true;
    chooseImage();
    button->click();
    check(progressMoved, QStringLiteral("the cancel landed during the extraction"));
    check(!QFileInfo::exists(destination) && !QFileInfo::exists(workingFolder),
          QStringLiteral("a cancel leaves neither the folder nor the working folder"));
    check(window.session().value(dataKey) == imagePath,
          QStringLiteral("a cancel leaves the field on the image"));

    QDir(destination).removeRecursively();
    out << (passed ? "PASS" : "FAIL") << '\n';
    out.flush();
    return passed ? 0 : 1;
}
