#include "ui/FileChangedBar.h"
#include "ui/MainWindow.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

bool MainWindow::loadFile(const QString& path) {
    const SettingsSession::LoadResult loaded = settings.load(path);
    changedBar->hide();
    const QString shownPath = QDir::toNativeSeparators(path);
    if (!loaded.readError.isEmpty()) {
        // The rows show defaults that are not the file's: said on the status line too, which
        // stays after the box is gone.
        QMessageBox::warning(this, tr("Pelltide Settings"),
                             tr("Could not read %1\n\nThe window shows the defaults, not the "
                                "settings in the file, and Save asks before it replaces the file.")
                                 .arg(loaded.readError));
        setStatus(tr("%1 could not be read: the settings shown are not the file's").arg(shownPath));
    } else if (loaded.fileExisted)
        setStatus(shownPath);
    else if (!loaded.seedExample.isEmpty())
        setStatus(tr("%1 (new, from %2 when you save)")
                      .arg(shownPath, QFileInfo(loaded.seedExample).fileName()));
    else
        setStatus(tr("%1 (new, created when you save)").arg(shownPath));
    return loaded.readError.isEmpty();
}

void MainWindow::followChangeOnDisk() {
    if (settings.isDirty()) {
        changedBar->showFor(settings.path());
        return;
    }
    if (loadFile(settings.path()))
        setStatus(tr("%1 was changed by another program and has been reloaded")
                      .arg(QDir::toNativeSeparators(settings.path())));
}

bool MainWindow::saveFile(const QString& failureTitle, const QString& failureText) {
    SettingsSession::SaveResult result = settings.save();
    if (result.outcome == SettingsSession::SaveOutcome::changedOnDisk ||
        result.outcome == SettingsSession::SaveOutcome::notRead) {
        if (!askToOverwrite(result.outcome))
            return false;
        result = settings.save(SettingsSession::WhenChangedOnDisk::overwrite);
    }
    if (result.outcome == SettingsSession::SaveOutcome::folderRefuses) {
        if (!askToWriteInPlace())
            return false;
        result = settings.save(SettingsSession::WhenChangedOnDisk::overwrite,
                               IniDocument::SaveMode::inPlaceIfFolderRefuses);
    }
    if (result.outcome != SettingsSession::SaveOutcome::saved) {
        // Title and status stay as they were; the document keeps the applied values, so the
        // next save tries again with them.
        QMessageBox::critical(this, failureTitle, failureText.arg(result.error));
        return false;
    }
    changedBar->hide();
    return true;
}

bool MainWindow::askToOverwrite(SettingsSession::SaveOutcome refusal) {
    const QString shownPath = QDir::toNativeSeparators(settings.path());
    const QString question =
        refusal == SettingsSession::SaveOutcome::notRead
            ? tr("%1 could not be read when it was opened here, so this window does not show the "
                 "settings it holds.\n\nReload it to try again, or overwrite it with the settings "
                 "in this window (what the file holds now is lost)?")
                  .arg(shownPath)
            : tr("%1 was changed by another program after it was opened here.\n\n"
                 "Reload it to keep what that program wrote (your changes here are "
                 "dropped), or overwrite it with the settings in this window?")
                  .arg(shownPath);
    QMessageBox box(QMessageBox::Warning, tr("Pelltide Settings"), question, QMessageBox::Cancel,
                    this);
    QPushButton* reload = box.addButton(tr("Reload"), QMessageBox::ResetRole);
    QPushButton* overwrite = box.addButton(tr("Overwrite"), QMessageBox::AcceptRole);
    box.setDefaultButton(QMessageBox::Cancel);
    box.exec();
    if (box.clickedButton() == reload)
        loadFile(settings.path());
    return box.clickedButton() == overwrite;
}

bool MainWindow::askToWriteInPlace() {
    const QFileInfo file(settings.path());
    QMessageBox box(
        QMessageBox::Warning, tr("Pelltide Settings"),
        tr("%1 cannot be saved the safe way: the folder %2 does not let this program create "
           "files, and a safe save first writes the settings to a new file there.\n\nWrite "
           "straight into %1 instead? That is not atomic: if the computer stops while it "
           "writes, the file may be left cut short.")
            .arg(file.fileName(), QDir::toNativeSeparators(file.absolutePath())),
        QMessageBox::Cancel, this);
    QPushButton* inPlace = box.addButton(tr("Write in Place"), QMessageBox::AcceptRole);
    box.setDefaultButton(QMessageBox::Cancel);
    box.exec();
    return box.clickedButton() == inPlace;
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
