/*
 * Keeps the settings rows and finds them, and their help buttons, by canonical key, so all
 * spellings that canonicalKey folds together reach the same row.
 */
#include "settings/CanonicalKey.h"
#include "ui/MainWindow.h"
#include "ui/form/InfoButton.h"

void MainWindow::registerRow(SettingRow row, InfoButton* helpButton) {
    const QString key = canonicalKey(row.key);
    // Taken before the append, while size() is still the position the new row is about to get;
    // after it, the index would point one too far.
    rowIndex.insert(key, rows.size());
    rows.append(std::move(row));
    if (helpButton)
        infoButtons.insert(key, helpButton);
}

bool MainWindow::setControlValue(const QString& key, const QString& value) {
    const auto found = rowIndex.constFind(canonicalKey(key));
    if (found == rowIndex.cend())
        return false;
    rows[*found].write(value);
    return true;
}

QString MainWindow::controlValue(const QString& key) const {
    const auto found = rowIndex.constFind(canonicalKey(key));
    return found == rowIndex.cend() ? QString() : rows[*found].read();
}

bool MainWindow::showHelpFor(const QString& key) {
    InfoButton* button = infoButtons.value(canonicalKey(key));
    if (!button)
        return false;
    button->click();
    return true;
}
