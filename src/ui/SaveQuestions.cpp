/*
 * Asks the player what to do when a plain save cannot go ahead, and hands the answer back as a
 * value. Both questions run a modal box that blocks until it is closed, and neither touches the
 * file, so acting on the answer is left to the caller. Any way out other than an explicit choice
 * counts as cancel.
 */
#include "ui/SaveQuestions.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

SaveQuestions::Overwrite SaveQuestions::askToOverwrite(QWidget* parent, const QString& path,
                                                       bool notRead) {
    const QString shownPath = QDir::toNativeSeparators(path);
    const QString question =
        notRead
            ? tr("%1 could not be read when it was opened here, so this window does not show the "
                 "settings it holds.\n\nReload it to try again, or overwrite it with the settings "
                 "in this window (what the file holds now is lost)?")
                  .arg(shownPath)
            : tr("%1 was changed by another program after it was opened here.\n\n"
                 "Reload it to keep what that program wrote (your changes here are "
                 "dropped), or overwrite it with the settings in this window?")
                  .arg(shownPath);
    QMessageBox box(QMessageBox::Warning, tr("Pelltide Settings"), question, QMessageBox::Cancel,
                    parent);
    QPushButton* reload = box.addButton(tr("Reload"), QMessageBox::ResetRole);
    QPushButton* overwrite = box.addButton(tr("Overwrite"), QMessageBox::AcceptRole);
    // Enter pressed without looking lands on Cancel, so neither version of the settings is lost by
    // accident.
    box.setDefaultButton(QMessageBox::Cancel);
    box.exec();
    if (box.clickedButton() == reload)
        return Overwrite::reload;
    // Closing the box or pressing Escape matches neither added button and ends here as cancel.
    return box.clickedButton() == overwrite ? Overwrite::overwrite : Overwrite::cancel;
}

bool SaveQuestions::askToWriteInPlace(QWidget* parent, const QString& path) {
    const QFileInfo file(path);
    // Both values go into one arg() call, which fills every %1 and %2 in a single pass, so a file
    // name that itself contains "%2" is shown as it is.
    QMessageBox box(
        QMessageBox::Warning, tr("Pelltide Settings"),
        tr("%1 cannot be saved the safe way: the folder %2 does not let this program create "
           "files, and a safe save first writes the settings to a new file there.\n\nWrite "
           "straight into %1 instead? That is not atomic: if the computer stops while it "
           "writes, the file may be left cut short.")
            .arg(file.fileName(), QDir::toNativeSeparators(file.absolutePath())),
        QMessageBox::Cancel, parent);
    QPushButton* inPlace = box.addButton(tr("Write in Place"), QMessageBox::AcceptRole);
    box.setDefaultButton(QMessageBox::Cancel);
    box.exec();
    return box.clickedButton() == inPlace;
}
