/*
 * Builds the audio page from top to bottom, two switches with a note between them, and ends it
 * with a stretch that takes the spare height before the page is wrapped for scrolling.
 */
#include "settings/Schema.h"
#include "ui/MainWindow.h"
#include "ui/RowWidgets.h"
#include "ui/SettingsPage.h"

#include <QLabel>

QWidget* MainWindow::buildAudioTab() {
    auto* page = new SettingsPage;
    page->addSection(QString());
    addSwitch(page, findSetting(QStringLiteral("audio")));
    page->addFieldRow(makeNote(tr("Music, effects and commentary volumes are the game's own "
                                  "settings, and live in its options screen rather than here.")));
    page->addSection(tr("Troubleshooting"));
    addSwitch(page, findSetting(QStringLiteral("log_audio")));
    page->addStretch();
    return page->wrapInScrollArea();
}
