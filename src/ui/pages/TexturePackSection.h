#pragma once

#include <QCoreApplication>
#include <QObject>

class FolderSwitch;
class PageHost;
class SettingBinder;
class SettingsPage;
class TexturePackChoice;
struct PackList;

// The Game tab's texture packs: whether packs load, which of the installed ones, and whether
// the game saves its own textures for pack making; each folder one click away.
class TexturePackSection : public QObject {
    Q_DECLARE_TR_FUNCTIONS(TexturePackSection)

public:
    TexturePackSection(SettingBinder& binder, SettingsPage& page, const PageHost& host);

    // Looks at the pack folders again, for packs copied in since.
    void refresh();

private:
    PackList findPacks() const;
    QString userFolder() const;
    void openFolder(const QString& path);

    const PageHost& host;
    SettingsPage& page;
    // The Packs switch's folder at the last scan.
    QString scannedFolder;
    FolderSwitch* packsSwitch;
    TexturePackChoice* packChoice;
    FolderSwitch* dumpSwitch;
};
