#include "paths/AppPaths.h"
#include "settings/Schema.h"
#include "ui/InfoButton.h"
#include "ui/MainWindow.h"
#include "ui/RowWidgets.h"
#include "ui/SettingsPage.h"
#include "ui/TexturePackScan.h"
#include "ui/ValueText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMap>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>

namespace {

constexpr int rowButtonSpacing = 12;
constexpr int checkSpacing = 6;
constexpr int packRowSpacing = 6;

const QString texturesKind = QStringLiteral("textures");
const QString dumpFolderName = QStringLiteral("/texture_dumps");
const QString userFolderKey = QStringLiteral("USER_DIR");

// A check box with its help button, then a button, then free space. The check box's part is
// returned through `leftOut` so that rows can be lined up on their buttons.
QWidget* checkBoxWithButton(QCheckBox* check, QWidget* infoButton, QPushButton* button,
                            QWidget** leftOut) {
    auto* left = new QWidget;
    auto* leftLayout = new QHBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->setSpacing(checkSpacing);
    leftLayout->addWidget(check);
    leftLayout->addSpacing(checkBoxGap(check));
    leftLayout->addWidget(infoButton, 0, Qt::AlignVCenter);
    leftLayout->addStretch();
    // As wide as its minimum, which the section sets so that the buttons line up; any room
    // left over goes after the button.
    left->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);

    auto* outer = new QWidget;
    auto* layout = new QHBoxLayout(outer);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(rowButtonSpacing);
    layout->addWidget(left);
    layout->addWidget(button);
    layout->addStretch();
    *leftOut = left;
    return outer;
}

QString packText(const QString& name, int count) {
    if (count == 1)
        return QCoreApplication::translate("MainWindow", "%1: 1 texture").arg(name);
    return QCoreApplication::translate("MainWindow", "%1: %2 textures")
        .arg(name, QLocale().toString(count));
}

} // namespace

void MainWindow::addTextureSection(SettingsPage* page) {
    page->addSection(tr("Texture packs"));
    QWidget* packsLeft = addTexturesRow(page, findSetting(QStringLiteral("textures")));
    addTexturePackRow(page, findSetting(QStringLiteral("texture_pack")));
    QWidget* dumpLeft = addTextureDumpRow(page, findSetting(QStringLiteral("texture_dump")));
    // The two "Open Folder" buttons line up, whichever check box text is longer.
    const int width = std::max(packsLeft->sizeHint().width(), dumpLeft->sizeHint().width());
    packsLeft->setMinimumWidth(width);
    dumpLeft->setMinimumWidth(width);
}

// A switch that may carry a folder: "0" turns packs off, a plain true value or nothing keeps
// the game's own folders, and a path adds that folder. The path is kept while the box is
// ticked and written back as it was.
QWidget* MainWindow::addTexturesRow(SettingsPage* page, const Setting& setting) {
    texturesCheck = new QCheckBox(setting.checkText);
    auto* openButton = new QPushButton(tr("Open Folder"));
    QWidget* left = nullptr;
    page->addRow(setting.label,
                 checkBoxWithButton(texturesCheck, makeInfoButton(setting), openButton, &left),
                 nullptr);
    connect(texturesCheck, &QCheckBox::toggled, this, [this] {
        refreshTexturePacks();
        markDirty();
    });
    connect(openButton, &QPushButton::clicked, this,
            [this] { openFolder(AppPaths::modsFolder(currentUserFolder(), texturesKind)); });
    bindRow(
        setting,
        [this] { return texturesCheck->isChecked() ? texturesValue : QStringLiteral("0"); },
        [this](const QString& text) {
            texturesValue = isFalseValue(text) || isTrueValue(text) ? QString() : text.trimmed();
            texturesCheck->setChecked(!isFalseValue(text));
            refreshTexturePacks();
        });
    return left;
}

// The installed packs: a note listing them, or, when there is a choice to make, a drop-down.
// The value is kept as text so that a pack that is not installed stays chosen.
void MainWindow::addTexturePackRow(SettingsPage* page, const Setting& setting) {
    texturePacksNote = makeNote(QString());
    texturePacksNote->setObjectName(QStringLiteral("texturePacks"));
    texturePacksNote->setTextFormat(Qt::PlainText);
    texturePacksNote->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    texturePackCombo = new QComboBox;
    texturePackCombo->setSizeAdjustPolicy(QComboBox::AdjustToContents);

    texturePackRow = new QWidget;
    auto* rowLayout = new QHBoxLayout(texturePackRow);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    rowLayout->setSpacing(packRowSpacing);
    rowLayout->addWidget(texturePackCombo);
    rowLayout->addWidget(makeInfoButton(setting), 0, Qt::AlignVCenter);
    rowLayout->addStretch();

    auto* list = new QWidget;
    auto* listLayout = new QVBoxLayout(list);
    listLayout->setContentsMargins(0, 0, 0, 0);
    listLayout->setSpacing(0);
    listLayout->addWidget(texturePacksNote);
    listLayout->addWidget(texturePackRow);
    page->addFieldRow(list);

    connect(texturePackCombo, &QComboBox::currentIndexChanged, this, [this] {
        if (texturePackFilling)
            return;
        texturePackValue = texturePackCombo->currentData().toString();
        markDirty();
    });
    bindRow(
        setting, [this] { return texturePackValue; },
        [this](const QString& text) {
            texturePackValue = text.trimmed();
            refreshTexturePacks();
        });
}

// "1" saves into the user folder's texture_dumps, a path saves there; unticked is "0".
QWidget* MainWindow::addTextureDumpRow(SettingsPage* page, const Setting& setting) {
    textureDumpCheck = new QCheckBox(setting.checkText);
    auto* openButton = new QPushButton(tr("Open Folder"));
    QWidget* left = nullptr;
    page->addRow(setting.label,
                 checkBoxWithButton(textureDumpCheck, makeInfoButton(setting), openButton, &left),
                 nullptr);
    connect(textureDumpCheck, &QCheckBox::toggled, this, &MainWindow::markDirty);
    connect(openButton, &QPushButton::clicked, this, [this] {
        openFolder(textureDumpValue.isEmpty() ? currentUserFolder() + dumpFolderName
                                              : AppPaths::resolveGamePath(textureDumpValue));
    });
    bindRow(
        setting,
        [this] {
            if (!textureDumpCheck->isChecked())
                return QStringLiteral("0");
            return textureDumpValue.isEmpty() ? QStringLiteral("1") : textureDumpValue;
        },
        [this](const QString& text) {
            const bool on = !text.trimmed().isEmpty() && !isFalseValue(text);
            textureDumpValue = !on || isTrueValue(text) ? QString() : text.trimmed();
            textureDumpCheck->setChecked(on);
        });
    return left;
}

void MainWindow::refreshTexturePacks() {
    if (!texturePacksNote)
        return;
    QStringList roots{AppPaths::modsFolder(currentUserFolder(), texturesKind),
                      AppPaths::modsFolder(AppPaths::gameFolder(), texturesKind)};
    if (!texturesValue.isEmpty())
        roots.append(AppPaths::resolveGamePath(texturesValue));

    // The same pack under two roots is one choice for the game, which loads it by name.
    QStringList lines;
    QMap<QString, int> choosable;
    for (const QString& root : std::as_const(roots)) {
        for (const TexturePack& pack : scanTexturePacks(root)) {
            lines.append(packText(pack.name, pack.count));
            if (pack.folder != root)
                choosable[pack.name] += pack.count;
        }
    }
    texturePacksNote->setText(
        lines.isEmpty()
            ? tr("No packs yet. Each pack goes in a folder of its own in the textures folder.")
            : lines.join(QLatin1Char('\n')));

    const bool choose = choosable.size() > 1 || !texturePackValue.isEmpty();
    texturePackRow->setVisible(choose);
    texturePacksNote->setVisible(!choose);
    if (choose) {
        texturePackFilling = true;
        texturePackCombo->clear();
        texturePackCombo->addItem(tr("All packs"), QString());
        for (auto pack = choosable.cbegin(); pack != choosable.cend(); ++pack)
            texturePackCombo->addItem(packText(pack.key(), pack.value()), pack.key());
        if (!texturePackValue.isEmpty() && !choosable.contains(texturePackValue))
            texturePackCombo->addItem(tr("%1 (not found)").arg(texturePackValue), texturePackValue);
        const int index = texturePackCombo->findData(texturePackValue, Qt::UserRole,
                                                     Qt::MatchExactly | Qt::MatchCaseSensitive);
        texturePackCombo->setCurrentIndex(std::max(index, 0));
        texturePackFilling = false;
    }

    texturePacksNote->setEnabled(texturesCheck->isChecked());
    texturePackRow->setEnabled(texturesCheck->isChecked());
}

QString MainWindow::currentUserFolder() const {
    if (!document.isSet(userFolderKey))
        return AppPaths::userFolder(QString());
    return AppPaths::userFolder(AppPaths::resolveGamePath(document.value(userFolderKey)));
}

void MainWindow::openFolder(const QString& path) {
    if (!QDir().mkpath(path)) {
        QMessageBox::warning(this, tr("Texture packs"),
                             tr("Could not create %1.").arg(QDir::toNativeSeparators(path)));
        return;
    }
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}
