/*
 * Fits the language choice to the release the game will use. The constructor builds the combo box
 * and an empty note below it; showRelease then turns a game ID into a release and sets both
 * widgets from it. Nothing is remembered between calls, so each call fully replaces the result of
 * the last.
 */
#include "ui/pages/LanguageRow.h"

#include "paths/GameDataLayout.h"
#include "ui/form/RowWidgets.h"
#include "ui/form/SettingBinder.h"
#include "ui/form/SettingsPage.h"

#include <QComboBox>
#include <QLabel>
#include <QStandardItemModel>

namespace {

const QString japaneseValue = QStringLiteral("japanese");

} // namespace

LanguageRow::LanguageRow(SettingBinder& binder, SettingsPage& page)
    : QObject(&page), languageCombo(binder.addChoice("language")), note(makeTopNote(QString())) {
    note->setObjectName(QStringLiteral("languageNote"));
    page.addFieldRow(note);
}

void LanguageRow::showRelease(const QString& gameId) {
    using GameDataLayout::Release;
    const Release release = GameDataLayout::releaseOf(gameId);
    // Asked before the release, since an empty ID leaves everything choosable, while a European ID
    // enables the box but greys the Japanese entry.
    const bool none = gameId.isEmpty();
    const bool european = release == Release::European;
    const bool japanese = release == Release::Japanese;

    // Only what can be chosen changes: a value this copy cannot use stays selected, and stays
    // in the file, until the player picks another.
    languageCombo->setEnabled(none || european || japanese);
    if (auto* model = qobject_cast<QStandardItemModel*>(languageCombo->model())) {
        // Without such an entry the index is -1, for which item() returns null.
        const int index = languageCombo->findData(japaneseValue, Qt::UserRole,
                                                  Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (QStandardItem* item = model->item(index))
            item->setEnabled(none || japanese);
    }

    if (none)
        note->setText(tr("Read by the European and Japanese releases."));
    else if (european)
        note->setText(tr("This copy is the European release, so this applies."));
    else if (japanese)
        note->setText(tr("This copy is the Japanese release, so this applies."));
    else
        note->setText(tr("This copy is the %1 release, which has one language of its own.")
                          .arg(tr("American")));
}
