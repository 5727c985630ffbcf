/*
 * Joins a line edit and two choosers into one setting whose value is the text in the edit. Both
 * choosers hand their result to setValue(), and a change to the text, whether typed, picked or set
 * by a caller, goes out as valueChanged through the edit's textChanged signal. Cancelling a
 * chooser leaves the text as it was.
 */
#include "ui/controls/DataPathControl.h"

#include "paths/AppPaths.h"
#include "paths/GameDataLayout.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr int fieldSpacing = 6;
constexpr int editMinimumWidth = 200;

const QStringList discImagePatterns{QStringLiteral("*.iso"), QStringLiteral("*.gcm"),
                                    QStringLiteral("*.ciso"), QStringLiteral("*.gcz")};

} // namespace

DataPathControl::DataPathControl() : edit(new QLineEdit) {
    edit->setPlaceholderText(tr("Found automatically"));
    edit->setMinimumWidth(editMinimumWidth);
    auto* imageButton = new QPushButton(tr("Disc Image…"));
    imageButton->setObjectName(QStringLiteral("chooseImage"));
    imageButton->setToolTip(tr("Play straight from your disc image."));
    auto* folderButton = new QPushButton(tr("Folder…"));
    folderButton->setObjectName(QStringLiteral("chooseFolder"));
    folderButton->setToolTip(tr("Use a folder of files already extracted from the disc."));

    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // The edit and the buttons are made without a parent; this layout belongs to the control, so
    // adding them to it makes the control their owner.
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(fieldSpacing);
    layout->addWidget(edit, 1);
    layout->addWidget(imageButton);
    layout->addWidget(folderButton);

    connect(imageButton, &QPushButton::clicked, this, &DataPathControl::chooseImage);
    connect(folderButton, &QPushButton::clicked, this, &DataPathControl::chooseFolder);
    // textChanged also fires for text set in code, which textEdited would not, so picked paths are
    // reported too. Setting the same text again sends nothing.
    connect(edit, &QLineEdit::textChanged, this, &SettingControl::valueChanged);
}

QString DataPathControl::value() const {
    // Only the value is trimmed; the edit keeps the spaces, and text of spaces alone counts as
    // empty.
    return edit->text().trimmed();
}

void DataPathControl::setValue(const QString& text) {
    edit->setText(text);
}

void DataPathControl::chooseImage() {
    const QString current = value();
    // Opens in the folder around the current path: /games for /games/disc.iso.
    const QString start =
        current.isEmpty() ? AppPaths::gameFolder() : QFileInfo(current).absolutePath();
    // The first filter is the one selected at the start, and its %1 becomes "*.iso *.gcm *.ciso
    // *.gcz", separated by spaces as the dialog expects.
    const QStringList filters{
        tr("GameCube disc images (%1)").arg(discImagePatterns.join(QLatin1Char(' '))),
        tr("ISO or GCM image, NKit included (*.iso *.gcm)"), tr("Compressed ISO (*.ciso)"),
        tr("Dolphin GCZ (*.gcz)"), tr("All files (*)")};
    const QString chosen = QFileDialog::getOpenFileName(
        window(), tr("Choose your Pelltide disc image"), start, filters.join(QStringLiteral(";;")));
    if (!chosen.isEmpty())
        setValue(chosen);
}

void DataPathControl::chooseFolder() {
    const QString chosen = QFileDialog::getExistingDirectory(
        window(), tr("Choose the folder holding the game's files"), value(),
        QFileDialog::ShowDirsOnly);
    if (chosen.isEmpty())
        return;
    // Picking the extracted disc's own folder rather than its "files" folder is the usual slip;
    // the chooser puts it right, while a typed path is only told off by the status line.
    if (!GameDataLayout::holdsMarkerFile(chosen) && GameDataLayout::holdsFilesFolder(chosen))
        setValue(GameDataLayout::filesFolderIn(chosen));
    else
        setValue(chosen);
}
