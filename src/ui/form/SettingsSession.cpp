#include "ui/form/SettingsSession.h"

#include "paths/AppPaths.h"
#include "settings/CanonicalKey.h"
#include "ui/form/DocumentSection.h"
#include "ui/form/InfoButton.h"

#include <QFileInfo>

namespace {

// What is at `path` now: its bytes, or none when there is no readable file.
std::optional<QByteArray> readFileOnDisk(const QString& path) {
    QByteArray bytes;
    if (!QFileInfo(path).isFile() || !IniDocument::readFile(path, bytes))
        return std::nullopt;
    return bytes;
}

} // namespace

SettingsSession::SettingsSession(QObject* parent) : QObject(parent) {}

SettingsSession::LoadResult SettingsSession::load(const QString& path) {
    iniPath = path;
    ini.clear();
    fileOnDisk.reset();

    LoadResult result;
    result.fileExisted = QFileInfo::exists(path);
    if (result.fileExisted) {
        QByteArray bytes;
        if (IniDocument::readFile(path, bytes, &result.readError)) {
            ini.parse(bytes);
            fileOnDisk = bytes;
        }
    } else {
        const QString example = AppPaths::findSeedExample(path, AppPaths::gameFolder());
        // An example that cannot be read is no worse than none: the file starts empty.
        if (!example.isEmpty() && ini.load(example))
            result.seedExample = example;
    }

    for (const SettingRow& row : std::as_const(rows))
        row.write(ini.isSet(row.key) ? ini.value(row.key) : row.defaultValue);
    showDocument();
    emit valuesShown();
    setDirty(false);
    return result;
}

SettingsSession::LoadResult SettingsSession::revert() {
    return load(iniPath);
}

SettingsSession::SaveResult SettingsSession::save(WhenChangedOnDisk whenChanged) {
    if (whenChanged == WhenChangedOnDisk::refuse && readFileOnDisk(iniPath) != fileOnDisk)
        return {SaveOutcome::changedOnDisk, QString()};
    applyRows();
    QString error;
    if (!ini.save(iniPath, &error))
        return {SaveOutcome::failed, error};
    fileOnDisk = ini.toBytes();
    setDirty(false);
    showDocument();
    return {SaveOutcome::saved, QString()};
}

bool SettingsSession::saveTo(const QString& path, QString* error) {
    applyRows();
    return ini.save(path, error);
}

void SettingsSession::resetToDefaults() {
    for (const SettingRow& row : std::as_const(rows))
        row.write(row.defaultValue);
    emit valuesShown();
    setDirty(true);
}

void SettingsSession::setDirty(bool on) {
    if (dirty == on)
        return;
    dirty = on;
    emit dirtyChanged(on);
}

void SettingsSession::markDirty() {
    setDirty(true);
}

QString SettingsSession::value(const QString& key) const {
    const auto found = rowIndex.constFind(canonicalKey(key));
    return found == rowIndex.cend() ? QString() : rows[*found].read();
}

bool SettingsSession::setValue(const QString& key, const QString& value) {
    const auto found = rowIndex.constFind(canonicalKey(key));
    if (found == rowIndex.cend())
        return false;
    rows[*found].write(value);
    return true;
}

bool SettingsSession::showHelpFor(const QString& key) {
    InfoButton* button = helpButtons.value(canonicalKey(key));
    if (!button)
        return false;
    button->click();
    return true;
}

void SettingsSession::registerRow(SettingRow row, InfoButton* helpButton) {
    const QString key = canonicalKey(row.key);
    rowIndex.insert(key, rows.size());
    rows.append(std::move(row));
    if (helpButton)
        helpButtons.insert(key, helpButton);
}

void SettingsSession::registerDocumentSection(DocumentSection& section) {
    sections.append(&section);
}

void SettingsSession::whenValuesShown(QObject* context, std::function<void()> refresh) {
    connect(this, &SettingsSession::valuesShown, context, std::move(refresh));
}

void SettingsSession::showDocument() {
    for (DocumentSection* section : std::as_const(sections))
        section->showDocument(ini);
}

// A value equal to the game's default is switched off rather than written, so the file keeps
// following the game's own default.
void SettingsSession::applyRows() {
    for (const SettingRow& row : std::as_const(rows)) {
        const QString value = row.read();
        if (value == row.defaultValue)
            ini.switchOff(row.key);
        else
            ini.setValue(row.key, value, row.section);
    }
    for (DocumentSection* section : std::as_const(sections))
        section->applyTo(ini);
}
