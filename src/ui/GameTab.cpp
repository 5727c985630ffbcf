#include "disc/DiscImage.h"
#include "paths/AppPaths.h"
#include "settings/Schema.h"
#include "ui/InfoButton.h"
#include "ui/MainWindow.h"
#include "ui/RowWidgets.h"
#include "ui/SettingsPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr int dataFieldSpacing = 6;
constexpr int dataEditMinimumWidth = 200;
constexpr QMargins extractRowMargins(0, 2, 0, 0);
constexpr int extractRowSpacing = 8;

// What marks a folder of the game's extracted files, and the folder an extraction puts them in.
const QString markerFile = QStringLiteral("common.ini");
const QString markerFileUpper = QStringLiteral("COMMON.INI");
const QString filesFolderName = QStringLiteral("files");

const QStringList discImagePatterns{QStringLiteral("*.iso"), QStringLiteral("*.gcm"),
                                    QStringLiteral("*.ciso"), QStringLiteral("*.gcz")};

bool holdsMarker(const QString& folder) {
    return QFileInfo::exists(folder + QLatin1Char('/') + markerFile) ||
           QFileInfo::exists(folder + QLatin1Char('/') + markerFileUpper);
}

// The folder above "files": the one a player is likely to pick, one level too high.
bool holdsFilesFolder(const QString& folder) {
    return QFileInfo::exists(folder + QLatin1Char('/') + filesFolderName + QLatin1Char('/') +
                             markerFile);
}

// A note whose row is laid out for more lines than its text takes keeps to the top of the
// row, next to the control it explains, rather than floating in the middle.
QLabel* makeTopNote(const QString& text) {
    QLabel* note = makeNote(text);
    note->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return note;
}

QString formatText(const DiscInfo& info) {
    QString text = info.format == QLatin1String("raw") ? QStringLiteral("ISO") : info.format;
    if (info.nkit)
        text += QStringLiteral(", NKit");
    return text;
}

} // namespace

QWidget* MainWindow::buildGameTab() {
    auto* page = new SettingsPage;
    page->addSection(tr("Game files"));
    addDataRow(page, findSetting(QStringLiteral("data")));
    dataStatus = makeTopNote(QString());
    page->addFieldRow(dataStatus);
    page->addFieldRow(makeExtractRow());

    addTextureSection(page);

    page->addSection(tr("Options"));
    languageCombo = addChoice(page, findSetting(QStringLiteral("language")));
    languageNote = makeTopNote(QString());
    page->addFieldRow(languageNote);
    addSwitch(page, findSetting(QStringLiteral("unlock_all")));
    addSwitch(page, findSetting(QStringLiteral("discord")));
    addOverlayRow(page, findSetting(QStringLiteral("overlay")));
    page->addFieldRow(makeTopNote(
        tr("The menu opens as soon as the game starts. F1 opens and closes it while you play.")));

    page->addWideRow(buildAdvancedSection());
    page->addStretch();
    // The window is sized to its pages once, before any file is loaded. Sized with the status
    // lines filled in and the extract row showing, it has room for whatever a file turns out
    // to name, and the page does not scroll; loading hides the row again unless it is needed.
    updateDataStatus();
    refreshTexturePacks();
    extractRow->show();
    return page->wrapInScrollArea();
}

// The game data is a path with two ways to choose it, because a disc image is a file and an
// extracted disc is a folder; empty lets the game use whatever is beside it.
void MainWindow::addDataRow(SettingsPage* page, const Setting& setting) {
    dataEdit = new QLineEdit;
    dataEdit->setPlaceholderText(tr("Found automatically"));
    dataEdit->setMinimumWidth(dataEditMinimumWidth);
    auto* imageButton = new QPushButton(tr("Disc Image…"));
    imageButton->setToolTip(tr("Play straight from your disc image."));
    auto* folderButton = new QPushButton(tr("Folder…"));
    folderButton->setToolTip(tr("Use a folder of files already extracted from the disc."));

    auto* field = new QWidget;
    field->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto* layout = new QHBoxLayout(field);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(dataFieldSpacing);
    layout->addWidget(dataEdit, 1);
    layout->addWidget(imageButton);
    layout->addWidget(folderButton);
    page->addRow(setting.label, field, makeInfoButton(setting));

    connect(imageButton, &QPushButton::clicked, this, &MainWindow::onChooseImage);
    connect(folderButton, &QPushButton::clicked, this, &MainWindow::onChooseFolder);
    connect(dataEdit, &QLineEdit::textChanged, this, [this] {
        updateDataStatus();
        markDirty();
    });
    bindRow(
        setting, [edit = dataEdit] { return edit->text().trimmed(); },
        [edit = dataEdit](const QString& text) { edit->setText(text); });
}

// Shown only for a usable image: a folder needs no extracting, and a broken image cannot be.
QWidget* MainWindow::makeExtractRow() {
    extractButton = new QPushButton(tr("Extract Files…"));
    extractButton->setObjectName(QStringLiteral("extractFiles"));
    connect(extractButton, &QPushButton::clicked, this, &MainWindow::onExtract);

    extractRow = new QWidget;
    auto* layout = new QHBoxLayout(extractRow);
    layout->setContentsMargins(extractRowMargins);
    layout->setSpacing(extractRowSpacing);
    layout->addWidget(extractButton, 0, Qt::AlignTop);
    layout->addWidget(
        makeTopNote(tr("Optional. The game plays from the image as it is; extracting "
                       "copies its files into a folder, so the image can be put away.")),
        1);
    extractRow->hide();
    return extractRow;
}

// One check box for a key with three useful values: ticked writes "menu", which opens the
// menu at once; "1" (the heads-up form only) still shows as ticked.
void MainWindow::addOverlayRow(SettingsPage* page, const Setting& setting) {
    auto* check = new QCheckBox(setting.checkText);
    page->addRow(setting.label, check, makeInfoButton(setting));
    connect(check, &QCheckBox::toggled, this, &MainWindow::markDirty);
    bindRow(
        setting,
        [check] { return check->isChecked() ? QStringLiteral("menu") : QStringLiteral("0"); },
        [check](const QString& text) {
            const QString value = text.trimmed();
            check->setChecked(!value.isEmpty() && value != QLatin1String("0"));
        });
}

void MainWindow::onChooseImage() {
    const QString current = dataEdit->text().trimmed();
    const QString start =
        current.isEmpty() ? AppPaths::gameFolder() : QFileInfo(current).absolutePath();
    const QStringList filters{
        tr("GameCube disc images (%1)").arg(discImagePatterns.join(QLatin1Char(' '))),
        tr("ISO or GCM image, NKit included (*.iso *.gcm)"), tr("Compressed ISO (*.ciso)"),
        tr("Dolphin GCZ (*.gcz)"), tr("All files (*)")};
    const QString chosen = QFileDialog::getOpenFileName(this, tr("Choose your Pelltide disc image"),
                                                        start, filters.join(QStringLiteral(";;")));
    if (!chosen.isEmpty())
        dataEdit->setText(chosen);
}

void MainWindow::onChooseFolder() {
    const QString chosen =
        QFileDialog::getExistingDirectory(this, tr("Choose the folder holding the game's files"),
                                          dataEdit->text().trimmed(), QFileDialog::ShowDirsOnly);
    if (chosen.isEmpty())
        return;
    // Picking the extracted disc's own folder rather than its "files" folder is the usual slip;
    // the chooser puts it right, while a typed path is only told off by the status line.
    if (!holdsMarker(chosen) && holdsFilesFolder(chosen))
        dataEdit->setText(chosen + QLatin1Char('/') + filesFolderName);
    else
        dataEdit->setText(chosen);
}

void MainWindow::updateDataStatus() {
    if (!dataEdit || !dataStatus)
        return;
    extractRow->hide();
    const QString path = dataEdit->text().trimmed();
    if (path.isEmpty()) {
        showBesideGameStatus();
        return;
    }

    const QFileInfo info(path);
    if (info.isFile()) {
        const DiscInfo disc = inspectDiscImage(path);
        if (!disc.usable) {
            showErrorText(dataStatus, QStringLiteral("✗ ") + disc.message);
            updateReleaseNote(QString());
            return;
        }
        showSuccessText(
            dataStatus,
            tr("✓ %1, from a disc image (%2).").arg(releaseTitle(disc.gameId), formatText(disc)));
        extractRow->show();
        updateReleaseNote(disc.gameId);
        return;
    }

    if (info.isDir() && holdsMarker(path)) {
        const QString gameId = extractedFolderGameId(path);
        showSuccessText(dataStatus,
                        gameId.isEmpty()
                            ? tr("✓ This is the right folder.")
                            : tr("✓ %1, from an extracted disc.").arg(releaseTitle(gameId)));
        updateReleaseNote(gameId);
        return;
    }

    updateReleaseNote(QString());
    if (!info.isDir())
        showErrorText(dataStatus, tr("✗ There is no such file or folder."));
    else if (holdsFilesFolder(path))
        showErrorText(dataStatus, tr("✗ One level too high: the files folder inside this one is "
                                     "the one to choose."));
    else
        showErrorText(dataStatus,
                      tr("✗ No game files here. Look for the folder with common.ini in it."));
}

// With the row empty the game looks beside itself, so the status says what it will find there.
void MainWindow::showBesideGameStatus() {
    const QString found = AppPaths::findGameData(AppPaths::gameFolder());
    if (found.isEmpty()) {
        showErrorText(dataStatus, tr("✗ There is no game disc beside the game, and it cannot "
                                     "start without one. Choose your disc image."));
        updateReleaseNote(QString());
        return;
    }
    dataStatus->setText(
        tr("The game will use %1, which is beside it.").arg(QFileInfo(found).fileName()));
    dataStatus->setStyleSheet(QString());
    const QFileInfo info(found);
    updateReleaseNote(info.isFile() ? inspectDiscImage(found).gameId
                                    : extractedFolderGameId(found));
}
