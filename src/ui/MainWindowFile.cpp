#include "paths/AppPaths.h"
#include "ui/MainWindow.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

namespace {

// What is at `path` now: its bytes, or none when there is no readable file.
std::optional<QByteArray> readFileOnDisk(const QString& path) {
    QByteArray bytes;
    if (!QFileInfo(path).isFile() || !IniDocument::readFile(path, bytes))
        return std::nullopt;
    return bytes;
}

} // namespace

void MainWindow::loadFile(const QString& path) {
    iniPath = path;
    document.clear();
    fileOnDisk.reset();

    QString seed;
    const bool exists = QFileInfo::exists(path);
    if (exists) {
        QByteArray bytes;
        QString error;
        if (IniDocument::readFile(path, bytes, &error)) {
            document.parse(bytes);
            fileOnDisk = bytes;
        } else {
            QMessageBox::warning(this, tr("Pelltide Settings"), error);
        }
    } else {
        const QString example = AppPaths::findSeedExample(path, AppPaths::gameFolder());
        // An example that cannot be read is no worse than none: the file starts empty.
        if (!example.isEmpty() && document.load(example))
            seed = example;
    }

    refreshControls();
    setDirty(false);

    const QString shownPath = QDir::toNativeSeparators(path);
    if (exists)
        setStatus(shownPath);
    else if (!seed.isEmpty())
        setStatus(tr("%1 (new, from %2 when you save)").arg(shownPath, QFileInfo(seed).fileName()));
    else
        setStatus(tr("%1 (new, created when you save)").arg(shownPath));
}

void MainWindow::refreshControls() {
    loading = true;
    for (const SettingRow& row : std::as_const(rows))
        row.write(document.isSet(row.key) ? document.value(row.key) : row.defaultValue);
    refreshAdvancedTable();
    checkDuplicateBindings();
    updateDataStatus();
    refreshTexturePacks();
    loading = false;
}

void MainWindow::applyControls() {
    // A value equal to the game's default is switched off rather than written, so the file
    // keeps following the game's own default.
    for (const SettingRow& row : std::as_const(rows)) {
        const QString value = row.read();
        if (value == row.defaultValue)
            document.switchOff(row.key);
        else
            document.setValue(row.key, value, row.section);
    }
    applyAdvancedTable();
}

bool MainWindow::saveTo(const QString& path, QString* error) {
    applyControls();
    return document.save(path, error);
}

bool MainWindow::confirmOverwriteIfChanged() {
    if (readFileOnDisk(iniPath) == fileOnDisk)
        return true;
    QMessageBox box(QMessageBox::Warning, tr("Pelltide Settings"),
                    tr("%1 was changed by another program after it was opened here.\n\n"
                       "Reload it to keep what that program wrote (your changes here are "
                       "dropped), or overwrite it with the settings in this window?")
                        .arg(QDir::toNativeSeparators(iniPath)),
                    QMessageBox::Cancel, this);
    QPushButton* reload = box.addButton(tr("Reload"), QMessageBox::ResetRole);
    QPushButton* overwrite = box.addButton(tr("Overwrite"), QMessageBox::AcceptRole);
    box.setDefaultButton(QMessageBox::Cancel);
    box.exec();
    if (box.clickedButton() == reload)
        loadFile(iniPath);
    return box.clickedButton() == overwrite;
}

bool MainWindow::saveDocument(QString* error) {
    if (!document.save(iniPath, error))
        return false;
    fileOnDisk = document.toBytes();
    return true;
}

void MainWindow::onSave() {
    if (!confirmOverwriteIfChanged())
        return;
    applyControls();
    QString error;
    if (!saveDocument(&error)) {
        // Title and status stay as they were; the document keeps the applied values, so the
        // next Save tries again with them.
        QMessageBox::critical(this, tr("Pelltide Settings"), tr("Could not save: %1").arg(error));
        return;
    }
    setDirty(false);
    setStatus(tr("Saved to %1").arg(QDir::toNativeSeparators(iniPath)));
    refreshAdvancedTable();
}

void MainWindow::onRevert() {
    loadFile(iniPath);
}

void MainWindow::onResetAll() {
    const auto answer = QMessageBox::question(
        this, tr("Reset to Defaults"),
        tr("Put every setting in this window back to the way it came?\n\nAnything under "
           "Advanced is left alone: those are not this window's to reset. Nothing is written "
           "until you press Save."),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton);
    if (answer != QMessageBox::Yes)
        return;
    for (const SettingRow& row : std::as_const(rows))
        row.write(row.defaultValue);
    checkDuplicateBindings();
    updateDataStatus();
    setDirty(true);
}
