/*
 * Turns the path in the data row into a status line and a game id, and offers extraction when that
 * path is a usable disc image. The row's change signal runs updateStatus, which tells apart an
 * empty row, an image, a folder and a path that leads nowhere, and reports an id through
 * `gameFound`, empty for a path it rejects. The image is remembered for the Extract button, and
 * the folder that extraction yields goes back into the same row. Repeated looks at one image share
 * a short-lived cached inspection.
 */
#include "ui/pages/GameFilesPanel.h"

#include "disc/DiscErrorText.h"
#include "disc/DiscImage.h"
#include "paths/AppPaths.h"
#include "paths/GameDataLayout.h"
#include "ui/controls/DataPathControl.h"
#include "ui/form/RowWidgets.h"
#include "ui/form/SettingBinder.h"
#include "ui/form/SettingsPage.h"
#include "ui/pages/ExtractionFlow.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {

constexpr QMargins extractRowMargins(0, 2, 0, 0);
constexpr int extractRowSpacing = 8;

QString formatText(const DiscInfo& info) {
    // A raw image that is also NKit reads "ISO, NKit"; other format names are shown as they come.
    QString text = info.format == QLatin1String("raw") ? QStringLiteral("ISO") : info.format;
    if (info.nkit)
        text += QStringLiteral(", NKit");
    return text;
}

} // namespace

// The page owns this object and the extraction flow. `gameFound` is kept and called later, so
// whatever it captures must live as long as the panel. The status stays blank until updateStatus
// first runs.
GameFilesPanel::GameFilesPanel(SettingBinder& binder, SettingsPage& page,
                               std::function<void(const QString& gameId)> gameFound)
    : QObject(&page), dataPath(binder.add("data", new DataPathControl)),
      status(makeTopNote(QString())), extraction(new ExtractionFlow(&page)),
      gameFound(std::move(gameFound)) {
    status->setObjectName(QStringLiteral("dataStatus"));
    page.addFieldRow(status);
    page.addFieldRow(makeExtractRow());
    connect(dataPath, &DataPathControl::valueChanged, this, &GameFilesPanel::updateStatus);
}

// Shown only for a usable image, chosen or found beside the game: a folder needs no
// extracting, and a broken image cannot be.
QWidget* GameFilesPanel::makeExtractRow() {
    extractButton = new QPushButton(tr("Extract Files…"));
    extractButton->setObjectName(QStringLiteral("extractFiles"));
    connect(extractButton, &QPushButton::clicked, this, &GameFilesPanel::extract);

    extractRow = new QWidget;
    extractRow->setObjectName(QStringLiteral("extractRow"));
    auto* layout = new QHBoxLayout(extractRow);
    layout->setContentsMargins(extractRowMargins);
    layout->setSpacing(extractRowSpacing);
    layout->addWidget(extractButton, 0, Qt::AlignTop);
    layout->addWidget(
        makeTopNote(tr("Optional. The game plays from the image as it is; extracting "
                       "copies its files into a folder, so the image can be put away.")),
        1);
    // Hidden explicitly, so that showing the page does not bring the row up with it.
    extractRow->hide();
    return extractRow;
}

void GameFilesPanel::showExtractRow() {
    extractRow->show();
}

void GameFilesPanel::cancelExtraction() {
    extraction->cancelAndWait();
}

void GameFilesPanel::extract() {
    extraction->run(imageToExtract, extractButton,
                    [this](const QString& folder) { dataPath->setValue(folder); });
}

// Calls `gameFound` exactly once on whichever path it takes, so a listener never keeps the id of
// an earlier choice.
void GameFilesPanel::updateStatus() {
    // Hidden first, so only the branches that find a usable image have to think about the row.
    extractRow->hide();
    const QString path = dataPath->value();
    if (path.isEmpty()) {
        showBesideGameStatus();
        return;
    }

    const QFileInfo info(path);
    if (info.isFile()) {
        const DiscInfo disc = inspect(path);
        if (!disc.usable) {
            showErrorText(status, QStringLiteral("✗ ") + translatedDiscErrorText(disc.error));
            gameFound(QString());
            return;
        }
        showSuccessText(
            status,
            tr("✓ %1, from a disc image (%2).").arg(releaseTitle(disc.gameId), formatText(disc)));
        // Set before the row appears, since extract() reads it when the button is clicked.
        imageToExtract = path;
        extractRow->show();
        gameFound(disc.gameId);
        return;
    }

    // The marker file alone makes the folder acceptable; its game id may still be empty, and then
    // the text names no release.
    if (info.isDir() && GameDataLayout::holdsMarkerFile(path)) {
        const QString gameId = extractedFolderGameId(path);
        showSuccessText(status,
                        gameId.isEmpty()
                            ? tr("✓ This is the right folder.")
                            : tr("✓ %1, from an extracted disc.").arg(releaseTitle(gameId)));
        gameFound(gameId);
        return;
    }

    gameFound(QString());
    if (!info.isDir())
        showErrorText(status, tr("✗ There is no such file or folder."));
    else if (GameDataLayout::holdsFilesFolder(path))
        showErrorText(status, tr("✗ One level too high: the files folder inside this one is "
                                 "the one to choose."));
    else
        showErrorText(status,
                      tr("✗ No game files here. Look for the folder with common.ini in it."));
}

// With the row empty the game looks beside itself, so the status says what it will find there.
void GameFilesPanel::showBesideGameStatus() {
    const QString found = AppPaths::findGameData(AppPaths::gameFolder());
    if (found.isEmpty()) {
        showErrorText(status, tr("✗ There is no game disc beside the game, and it cannot "
                                 "start without one. Choose your disc image."));
        gameFound(QString());
        return;
    }
    status->setText(
        tr("The game will use %1, which is beside it.").arg(QFileInfo(found).fileName()));
    // Drops any style an earlier status left on the label, as this text is neither success nor
    // error.
    status->setStyleSheet(QString());
    if (!QFileInfo(found).isFile()) {
        gameFound(extractedFolderGameId(found));
        return;
    }
    // An image beside the game can be put away after extracting as well as a chosen one.
    const DiscInfo& disc = inspect(found);
    if (disc.usable) {
        imageToExtract = found;
        extractRow->show();
    }
    gameFound(disc.gameId);
}

// The reference points into the cache: it holds until another inspection replaces the entry or the
// timer clears it. A changed size or modification time forces a fresh read.
const DiscInfo& GameFilesPanel::inspect(const QString& image) {
    const QFileInfo file(image);
    if (lastInspection && lastInspection->path == image && lastInspection->size == file.size() &&
        lastInspection->modified == file.lastModified())
        return lastInspection->info;
    // Clears the cache once control is back in the event loop. Another image inspected before then
    // replaces the entry without starting a second timer.
    if (!lastInspection)
        QTimer::singleShot(0, this, [this] { lastInspection.reset(); });
    lastInspection = Inspection{image, file.size(), file.lastModified(), inspectDiscImage(image)};
    return lastInspection->info;
}
