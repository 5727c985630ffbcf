#include "ui/FileChangedBar.h"
#include "ui/MainWindow.h"
#include "ui/SaveQuestions.h"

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
    // A page not built yet would leave its keys as the file has them, where a built one switches
    // off those at the game's default.
    pages->buildAll();
    SettingsSession::SaveResult result = settings.save();
    if (result.outcome == SettingsSession::SaveOutcome::changedOnDisk ||
        result.outcome == SettingsSession::SaveOutcome::notRead) {
        const SaveQuestions::Overwrite answer = SaveQuestions::askToOverwrite(
            this, settings.path(), result.outcome == SettingsSession::SaveOutcome::notRead);
        if (answer == SaveQuestions::Overwrite::reload)
            loadFile(settings.path());
        if (answer != SaveQuestions::Overwrite::overwrite)
            return false;
        result = settings.save(SettingsSession::WhenChangedOnDisk::overwrite);
    }
    if (result.outcome == SettingsSession::SaveOutcome::folderRefuses) {
        if (!SaveQuestions::askToWriteInPlace(this, settings.path()))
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
    if (answer == QMessageBox::Yes) {
        pages->buildAll();
        settings.resetToDefaults();
    }
}
