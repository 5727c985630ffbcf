#include "paths/AppPaths.h"
#include "ui/MainWindow.h"
#include "ui/pages/AdvancedSection.h"
#include "ui/pages/GamePage.h"
#include "ui/pages/KeyboardPage.h"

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
    ini.clear();
    fileOnDisk.reset();

    QString seed;
    const bool exists = QFileInfo::exists(path);
    if (exists) {
        QByteArray bytes;
        QString error;
        if (IniDocument::readFile(path, bytes, &error)) {
            ini.parse(bytes);
            fileOnDisk = bytes;
        } else {
            QMessageBox::warning(this, tr("Pelltide Settings"), error);
        }
    } else {
        const QString example = AppPaths::findSeedExample(path, AppPaths::gameFolder());
        // An example that cannot be read is no worse than none: the file starts empty.
        if (!example.isEmpty() && ini.load(example))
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
    for (const SettingRow& row : std::as_const(rows))
        row.write(ini.isSet(row.key) ? ini.value(row.key) : row.defaultValue);
    gamePage->advanced()->showKeysOf(ini);
    refreshAfterWrites();
}

// What follows from the values the rows show, worked out once they all show them.
void MainWindow::refreshAfterWrites() {
    keyboardPage->checkDuplicateBindings();
    gamePage->refresh();
}

void MainWindow::applyControls() {
    // A value equal to the game's default is switched off rather than written, so the file
    // keeps following the game's own default.
    for (const SettingRow& row : std::as_const(rows)) {
        const QString value = row.read();
        if (value == row.defaultValue)
            ini.switchOff(row.key);
        else
            ini.setValue(row.key, value, row.section);
    }
    gamePage->advanced()->applyTo(ini);
}

bool MainWindow::saveTo(const QString& path, QString* error) {
    applyControls();
    return ini.save(path, error);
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
    if (!ini.save(iniPath, error))
        return false;
    fileOnDisk = ini.toBytes();
    return true;
}

void MainWindow::onSave() {
    save();
}

bool MainWindow::save() {
    if (!confirmOverwriteIfChanged())
        return false;
    applyControls();
    QString error;
    if (!saveDocument(&error)) {
        // Title and status stay as they were; the document keeps the applied values, so the
        // next Save tries again with them.
        QMessageBox::critical(this, tr("Pelltide Settings"), tr("Could not save: %1").arg(error));
        return false;
    }
    setDirty(false);
    setStatus(tr("Saved to %1").arg(QDir::toNativeSeparators(iniPath)));
    gamePage->advanced()->showKeysOf(ini);
    return true;
}

bool MainWindow::mayClose() {
    if (!dirty || !askBeforeClosing || !isVisible())
        return true;
    QMessageBox box(QMessageBox::Question, tr("Pelltide Settings"),
                    tr("Save changes to %1 before closing?").arg(QDir::toNativeSeparators(iniPath)),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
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
    refreshAfterWrites();
    setDirty(true);
}
