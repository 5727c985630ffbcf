#include "ui/pages/TexturePackSection.h"

#include "paths/AppPaths.h"
#include "paths/TexturePackScan.h"
#include "paths/UserFolder.h"
#include "settings/Setting.h"
#include "ui/controls/FolderSwitch.h"
#include "ui/controls/TexturePackChoice.h"
#include "ui/form/PageHost.h"
#include "ui/form/SettingBinder.h"
#include "ui/form/SettingsPage.h"

#include <QDesktopServices>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>
#include <algorithm>

namespace {

const QString texturesKind = QStringLiteral("textures");
const QString dumpFolderName = QStringLiteral("/texture_dumps");

} // namespace

TexturePackSection::TexturePackSection(SettingBinder& binder, SettingsPage& page,
                                       const PageHost& host)
    : QObject(&page), host(host), page(page) {
    page.addSection(tr("Texture packs"));
    // Ticked without a folder, packs load from the game's own folders, which is what an
    // empty value says; the dumps go to the user folder, which takes a "1".
    packsSwitch = binder.add(
        "textures", new FolderSwitch(SettingBinder::setting("textures").checkText, QString()));
    packChoice = binder.add("texture_pack", new TexturePackChoice([this] { return findPacks(); }),
                            SettingBinder::Label::Hidden);
    dumpSwitch = binder.add(
        "texture_dump",
        new FolderSwitch(SettingBinder::setting("texture_dump").checkText, QStringLiteral("1")));

    // The two Open Folder buttons line up, whichever check box text is longer.
    const int width = std::max(packsSwitch->switchPart()->sizeHint().width(),
                               dumpSwitch->switchPart()->sizeHint().width());
    packsSwitch->switchPart()->setMinimumWidth(width);
    dumpSwitch->switchPart()->setMinimumWidth(width);

    // Ticking the switch only greys the row; a folder of packs named or dropped is looked at.
    connect(packsSwitch, &FolderSwitch::valueChanged, this, [this] {
        packChoice->setPacksOn(packsSwitch->isOn());
        if (packsSwitch->folder() != scannedFolder)
            refresh();
    });
    connect(packsSwitch->openButton(), &QPushButton::clicked, this,
            [this] { openFolder(AppPaths::modsFolder(userFolder(), texturesKind)); });
    connect(dumpSwitch->openButton(), &QPushButton::clicked, this, [this] {
        openFolder(dumpSwitch->folder().isEmpty()
                       ? userFolder() + dumpFolderName
                       : AppPaths::resolveGamePath(dumpSwitch->folder()));
    });
}

void TexturePackSection::refresh() {
    scannedFolder = packsSwitch->folder();
    packChoice->refresh();
    packChoice->setPacksOn(packsSwitch->isOn());
}

PackList TexturePackSection::findPacks() const {
    QStringList roots{AppPaths::modsFolder(userFolder(), texturesKind),
                      AppPaths::modsFolder(AppPaths::gameFolder(), texturesKind)};
    if (!packsSwitch->folder().isEmpty())
        roots.append(AppPaths::resolveGamePath(packsSwitch->folder()));

    // The same pack under two roots is one choice for the game, which loads it by name.
    PackList packs;
    for (const QString& root : std::as_const(roots)) {
        for (const TexturePack& pack : scanTexturePacks(root)) {
            packs.lines.append(TexturePackChoice::packText(pack.name, pack.count));
            if (pack.folder != root)
                packs.choosable[pack.name] += pack.count;
        }
    }
    return packs;
}

QString TexturePackSection::userFolder() const {
    return currentUserFolder(host.document());
}

void TexturePackSection::openFolder(const QString& path) {
    if (!QDir().mkpath(path)) {
        QMessageBox::warning(page.window(), tr("Texture packs"),
                             tr("Could not create %1.").arg(QDir::toNativeSeparators(path)));
        return;
    }
    if (QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        return;
    // No file manager answered: the player can still go there by hand, so the path can be
    // selected and copied.
    QMessageBox box(QMessageBox::Warning, tr("Texture packs"),
                    tr("The folder could not be opened in a file manager. It is here:\n\n%1")
                        .arg(QDir::toNativeSeparators(path)),
                    QMessageBox::Ok, page.window());
    box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    box.exec();
}
