/*
 * Each call adds to the page in order, so the order here is the order on screen; the binder ties
 * both switches to their setting keys.
 */
#include "ui/pages/AudioPage.h"

#include "ui/form/RowWidgets.h"
#include "ui/form/SettingBinder.h"

#include <QLabel>

AudioPage::AudioPage(PageHost& host) {
    SettingBinder binder(host, *this);
    addSection(QString());
    binder.addSwitch("audio");
    addFieldRow(makeNote(tr("Music, effects and commentary volumes are the game's own "
                            "settings, and live in its options screen rather than here.")));
    addSection(tr("Troubleshooting"));
    binder.addSwitch("log_audio");
    addStretch();
}
