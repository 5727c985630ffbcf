#include "paths/AppPaths.h"
#include "ui/MainWindow.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>

void MainWindow::updatePlayButton() {
    QString error;
    const QString executable = AppPaths::findGameExecutable(AppPaths::gameFolder(), &error);
    playButton->setEnabled(!executable.isEmpty());
    playButton->setToolTip(
        executable.isEmpty() ? error
                             : tr("Save and start %1.").arg(QDir::toNativeSeparators(executable)));
}

void MainWindow::onPlay() {
    // Looked up again: the game may have been moved since the window opened.
    QString error;
    const QString executable = AppPaths::findGameExecutable(AppPaths::gameFolder(), &error);
    if (executable.isEmpty()) {
        QMessageBox::warning(this, tr("Play"), error);
        return;
    }
    // The game reads pelltide.ini itself when it starts, so the file is saved first.
    if (!saveFile(tr("Play"), tr("Could not save the settings first: %1")))
        return;
    // Started in its own folder, whatever folder the editor was started from, and left to
    // run on its own after the editor closes.
    if (QProcess::startDetached(executable, {}, QFileInfo(executable).absolutePath())) {
        close();
        return;
    }
    QMessageBox::critical(this, tr("Play"),
                          tr("Could not start %1.").arg(QDir::toNativeSeparators(executable)));
}
