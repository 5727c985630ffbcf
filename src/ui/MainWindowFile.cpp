#include "ui/MainWindow.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

void MainWindow::loadFile(const QString& path) {
    const SettingsSession::LoadResult loaded = settings.load(path);
    if (!loaded.readError.isEmpty())
        QMessageBox::warning(this, tr("Pelltide Settings"), loaded.readError);

    const QString shownPath = QDir::toNativeSeparators(path);
    if (loaded.fileExisted)
        setStatus(shownPath);
    else if (!loaded.seedExample.isEmpty())
        setStatus(tr("%1 (new, from %2 when you save)")
                      .arg(shownPath, QFileInfo(loaded.seedExample).fileName()));
    else
        setStatus(tr("%1 (new, created when you save)").arg(shownPath));
}

bool MainWindow::saveFile(const QString& failureTitle, const QString& failureText) {
    SettingsSession::SaveResult result = settings.save();
    if (result.outcome == SettingsSession::SaveOutcome::changedOnDisk) {
        QMessageBox box(QMessageBox::Warning, tr("Pelltide Settings"),
                        tr("%1 was changed by another program after it was opened here.\n\n"
                           "Reload it to keep what that program wrote (your changes here are "
                           "dropped), or overwrite it with the settings in this window?")
                            .arg(QDir::toNativeSeparators(settings.path())),
                        QMessageBox::Cancel, this);
        QPushButton* reload = box.addButton(tr("Reload"), QMessageBox::ResetRole);
        QPushButton* overwrite = box.addButton(tr("Overwrite"), QMessageBox::AcceptRole);
        box.setDefaultButton(QMessageBox::Cancel);
        box.exec();
        if (box.clickedButton() == reload)
            loadFile(settings.path());
        if (box.clickedButton() != overwrite)
            return false;
        result = settings.save(SettingsSession::WhenChangedOnDisk::overwrite);
    }
    if (result.outcome == SettingsSession::SaveOutcome::failed) {
        // Title and status stay as they were; the document keeps the applied values, so the
        // next save tries again with them.
        QMessageBox::critical(this, failureTitle, failureText.arg(result.error));
        return false;
    }
    return true;
}

bool MainWindow::save() {
    if (!saveFile(tr("Pelltide Settings"), tr("Could not save: %1")))
        return false;
    setStatus(tr("Saved to %1").arg(QDir::toNativeSeparators(settings.path())));
    return true;
}

bool MainWindow::mayClose() {
    if (!settings.isDirty() || !askBeforeClosing || !isVisible())
        return true;
    QMessageBox box(
        QMessageBox::Question, tr("Pelltide Settings"),
        tr("Save changes to %1 before closing?").arg(QDir::toNativeSeparators(settings.path())),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
    // Qt's own text for the button reads as throwing something away ("Discard", French "Ne pas
    // tenir compte"); the player is only choosing not to save.
    box.button(QMessageBox::Discard)->setText(tr("Don't Save"));
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Save:
        return save();
    case QMessageBox::Discard:
        return true;
    default:
        return false;
    }
}

void MainWindow::onRevert() {
    loadFile(settings.path());
}

void MainWindow::onResetAll() {
    const auto answer = QMessageBox::question(
        this, tr("Reset to Defaults"),
        tr("Put every setting in this window back to the way it came?\n\nAnything under "
           "Advanced is left alone: those are not this window's to reset. Nothing is written "
           "until you press Save."),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton);
    if (answer == QMessageBox::Yes)
        settings.resetToDefaults();
}
