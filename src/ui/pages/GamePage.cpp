#include "ui/pages/GamePage.h"

#include "ui/form/RowWidgets.h"
#include "ui/form/SettingBinder.h"
#include "ui/pages/AdvancedSection.h"
#include "ui/pages/GameFilesPanel.h"
#include "ui/pages/LanguageRow.h"
#include "ui/pages/TexturePackSection.h"

#include <QLabel>

namespace {

// Ticked opens the menu at once ("menu"); "1", the heads-up form only, still shows as ticked.
bool showsOverlay(const QString& text) {
    const QString value = text.trimmed();
    return !value.isEmpty() && value != QLatin1String("0");
}

} // namespace

GamePage::GamePage(PageHost& host) : languageRow(nullptr) {
    SettingBinder binder(host, *this);
    addSection(tr("Game files"));
    filesPanel = new GameFilesPanel(binder, *this, [this](const QString& gameId) {
        if (languageRow)
            languageRow->showRelease(gameId);
    });

    texturePacks = new TexturePackSection(binder, *this, host);

    addSection(tr("Options"));
    languageRow = new LanguageRow(binder, *this);
    binder.addSwitch("unlock_all");
    binder.addSwitch("discord");
    binder.addSwitch("overlay", {QStringLiteral("menu"), showsOverlay});
    addFieldRow(makeTopNote(
        tr("The menu opens as soon as the game starts. F1 opens and closes it while you play.")));

    addWideRow(new AdvancedSection(host));
    addStretch();
    host.whenValuesShown(this, [this] { refresh(); });
    // The window is sized to its pages once, before any file is loaded. Sized with the status
    // lines filled in and the extract row showing, it has room for whatever a file turns out
    // to name, and the page does not scroll; loading hides the row again unless it is needed.
    refresh();
    filesPanel->showExtractRow();
}

void GamePage::refresh() {
    filesPanel->updateStatus();
    texturePacks->refresh();
}

void GamePage::refreshTexturePacks() {
    texturePacks->refresh();
}

void GamePage::cancelExtraction() {
    filesPanel->cancelExtraction();
}
