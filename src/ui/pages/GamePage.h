#pragma once

#include "ui/form/SettingsPage.h"

#include <QCoreApplication>

class GameFilesPanel;
class PageHost;
class LanguageRow;
class TexturePackSection;

// The Game tab: the game's files, texture packs, the game's options, and the Advanced table
// of every key no control owns.
class GamePage : public SettingsPage {
    Q_DECLARE_TR_FUNCTIONS(GamePage)

public:
    explicit GamePage(PageHost& host);

    void refreshTexturePacks();
    void cancelExtraction();

private:
    // After the controls were filled: what the data row names now, and the packs on disk.
    void refresh();

    GameFilesPanel* filesPanel;
    TexturePackSection* texturePacks;
    LanguageRow* languageRow;
};
