#include "ui/pages/ExtractionFlow.h"

#include "disc/DiscErrorText.h"
#include "disc/DiscImage.h"
#include "disc/Extraction.h"
#include "paths/GameDataLayout.h"

#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QThread>
#include <QTimer>

namespace {

constexpr int progressSteps = 1000;
constexpr int progressIntervalMs = 50;
constexpr qint64 bytesPerMegabyte = qint64(1) << 20;

// The progress a worker reports, read by the interface thread on its timer.
struct SharedProgress {
    std::atomic<qint64> done{0};
    std::atomic<qint64> total{0};
};

// Every size the flow shows, the question's and the progress's, is rounded this one way, so
// they agree; up, so the room asked for is never less than the files take.
quint64 megabytesRoundedUp(quint64 bytes) {
    return (bytes + bytesPerMegabyte - 1) / bytesPerMegabyte;
}

// Even a dangling link is in the way: extracting never writes over anything.
bool somethingAt(const QString& path) {
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

void showProgress(QProgressDialog& dialog, qint64 done, qint64 total) {
    dialog.setValue(int(done * progressSteps / total));
    dialog.setLabelText(
        QCoreApplication::translate("ExtractionFlow", "Extracting the game's files… %1 of %2 MB")
            .arg(megabytesRoundedUp(quint64(done)))
            .arg(megabytesRoundedUp(quint64(total))));
}

} // namespace

ExtractionFlow::ExtractionFlow(QWidget* page) : QObject(page), page(page) {}

void ExtractionFlow::cancelAndWait() {
    // It looks at the flag before every chunk, so the wait is short.
    if (thread) {
        cancel.exchange(true);
        thread->wait();
    }
}

void ExtractionFlow::run(const QString& image, QPushButton* trigger,
                         const std::function<void(const QString& filesFolder)>& useFolder) {
    if (thread)
        return;
    QWidget* window = page->window();
    // Inspected once: the worker extracts through the reader and the file tree found here.
    InspectedDisc disc = openDiscImage(image);
    if (!disc.info.usable) {
        QMessageBox::warning(window, tr("Extract Files"), translatedDiscErrorText(disc.info.error));
        return;
    }
    const QString destination =
        chooseDestination(disc.info.gameId, disc.info.totalBytes, useFolder);
    if (destination.isEmpty())
        return;

    ExtractResult result = ExtractResult::Failed;
    SharedProgress progress;
    DiscError error;
    cancel = false;
    thread = QThread::create([&] {
        result = extractDiscFiles(
            std::move(disc), destination,
            [&progress](qint64 written, qint64 total) {
                progress.done = written;
                progress.total = total;
            },
            &cancel, &error);
    });

    QProgressDialog dialog(tr("Extracting the game's files…"), tr("Cancel"), 0, progressSteps,
                           window);
    dialog.setWindowTitle(tr("Extract Files"));
    dialog.setWindowModality(Qt::WindowModal);
    dialog.setMinimumDuration(0);
    dialog.setAutoClose(false);
    dialog.setAutoReset(false);
    connect(&dialog, &QProgressDialog::canceled, this, [this] { cancel = true; });
    connect(&dialog, &QDialog::rejected, this, [this] { cancel = true; });

    // The dialog stays up for one tick after the worker ends, showing the full bar, so that a
    // small disc does not flash a dialog too briefly to read; a cancel closes it at once.
    QEventLoop loop;
    QTimer timer;
    timer.setInterval(progressIntervalMs);
    bool endShown = false;
    connect(&timer, &QTimer::timeout, &loop, [&] {
        if (endShown) {
            loop.quit();
            return;
        }
        // Read before the counters: once the worker has ended, they hold its last report.
        endShown = thread->isFinished();
        const qint64 total = progress.total;
        if (total > 0 && !cancel)
            showProgress(dialog, progress.done, total);
    });
    connect(thread, &QThread::finished, &loop, [&] {
        if (cancel)
            loop.quit();
    });

    trigger->setEnabled(false);
    thread->start();
    timer.start();
    dialog.show();
    loop.exec();

    timer.stop();
    // A progress dialog reports its closing as a cancel; this one closes because the work is over.
    dialog.disconnect(this);
    dialog.close();
    // The loop ends before the worker only when the application is quitting: stop the copy
    // rather than finish it.
    if (!thread->isFinished())
        cancel = true;
    thread->wait();
    delete thread;
    thread = nullptr;
    trigger->setEnabled(true);

    if (cancel) {
        // The Cancel may have arrived after the last file was written; the player still asked
        // for no folder, and this one was made just now by this extraction.
        if (result == ExtractResult::Done)
            QDir(destination).removeRecursively();
        return;
    }
    if (result == ExtractResult::Failed) {
        QMessageBox::critical(window, tr("Extract Files"),
                              tr("The game's files could not be extracted, and nothing was left "
                                 "behind.\n\n%1")
                                  .arg(translatedDiscErrorText(error)));
        return;
    }
    if (result == ExtractResult::Done) {
        useFolder(GameDataLayout::filesFolderIn(destination));
        QMessageBox::information(
            window, tr("Extract Files"),
            tr("The game's files are in:\n\n%1\n\nThe game now uses that folder, so the image can "
               "be moved or deleted. The change is kept when you save.")
                .arg(QDir::toNativeSeparators(destination)));
    }
}

// Offers the default folder first, and an earlier extraction of the same disc instead of a
// second copy; the player may pick other folders until one can be written or they give up.
// An earlier extraction the player takes goes to `useFolder`, and the answer is empty.
QString ExtractionFlow::chooseDestination(const QString& gameId, quint64 totalBytes,
                                          const std::function<void(const QString&)>& useFolder) {
    QWidget* window = page->window();
    QString candidate = defaultExtractFolder(gameId);
    for (;;) {
        const QString filesFolder = GameDataLayout::filesFolderIn(candidate);
        const QString shown = QDir::toNativeSeparators(candidate);
        QMessageBox box(window);
        box.setWindowTitle(tr("Extract Files"));
        QPushButton* useIt = nullptr;
        QPushButton* extract = nullptr;
        if (GameDataLayout::holdsFilesFolder(candidate) &&
            extractedFolderGameId(filesFolder) == gameId) {
            box.setIcon(QMessageBox::Question);
            box.setText(tr("This disc has already been extracted to:\n\n%1\n\nUse that folder?")
                            .arg(shown));
            useIt = box.addButton(tr("Use It"), QMessageBox::AcceptRole);
            box.setDefaultButton(useIt);
        } else if (somethingAt(candidate)) {
            box.setIcon(QMessageBox::Warning);
            box.setText(tr("%1 already exists, and it is not an extraction of this disc. "
                           "Extracting only ever makes a new folder, so choose another place.")
                            .arg(shown));
        } else {
            box.setIcon(QMessageBox::Question);
            box.setText(tr("Copy the game's files out of the disc image into this folder?\n\n%1"
                           "\n\nThey take %2 MB. The image itself is not changed.")
                            .arg(shown)
                            .arg(megabytesRoundedUp(totalBytes)));
            extract = box.addButton(tr("Extract"), QMessageBox::AcceptRole);
            box.setDefaultButton(extract);
        }
        QPushButton* another = box.addButton(tr("Choose Another Folder…"), QMessageBox::ActionRole);
        box.addButton(QMessageBox::Cancel);
        box.exec();

        const QAbstractButton* clicked = box.clickedButton();
        if (clicked && clicked == useIt) {
            useFolder(filesFolder);
            return QString();
        }
        if (clicked && clicked == extract)
            return candidate;
        if (!clicked || clicked != another)
            return QString();
        const QString chosen = QFileDialog::getExistingDirectory(
            window, tr("Choose where to put the game's files"), QFileInfo(candidate).path(),
            QFileDialog::ShowDirsOnly);
        if (chosen.isEmpty())
            return QString();
        candidate = QDir(chosen).filePath(gameId);
    }
}
