#include "ui/MainWindow.h"

#include <QComboBox>
#include <QLabel>
#include <QStandardItemModel>

namespace {

// Only the European and Japanese discs read the language setting; any other release of the
// game has one language of its own. Japanese text is only on the Japanese disc.
const QString europeanCode = QStringLiteral("Z7WP");
const QString japaneseCode = QStringLiteral("Z7WJ");
const QString japaneseValue = QStringLiteral("japanese");

} // namespace

void MainWindow::updateReleaseNote(const QString& gameId) {
    if (!languageCombo || !languageNote)
        return;
    const bool none = gameId.isEmpty();
    const bool european = gameId.startsWith(europeanCode);
    const bool japanese = gameId.startsWith(japaneseCode);

    // Only what can be chosen changes: a value this copy cannot use stays selected, and stays
    // in the file, until the player picks another.
    languageCombo->setEnabled(none || european || japanese);
    if (auto* model = qobject_cast<QStandardItemModel*>(languageCombo->model())) {
        const int index = languageCombo->findData(japaneseValue, Qt::UserRole,
                                                  Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (QStandardItem* item = model->item(index))
            item->setEnabled(none || japanese);
    }

    if (none)
        languageNote->setText(tr("Read by the European and Japanese releases."));
    else if (european)
        languageNote->setText(tr("This copy is the European release, so this applies."));
    else if (japanese)
        languageNote->setText(tr("This copy is the Japanese release, so this applies."));
    else
        languageNote->setText(tr("This copy is the %1 release, which has one language of its own.")
                                  .arg(tr("American")));
}
