#include "ui/form/SettingsSession.h"

#include "paths/AppPaths.h"
#include "settings/CanonicalKey.h"
#include "ui/form/DocumentSection.h"
#include "ui/form/InfoButton.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

namespace {

// What is at `path` now: its bytes, or none when there is no readable file.
std::optional<QByteArray> readFileOnDisk(const QString& path) {
    QByteArray bytes;
    if (!QFileInfo(path).isFile() || !IniDocument::readFile(path, bytes))
        return std::nullopt;
    return bytes;
}

// Whether `path` is a file that may be written where it is while its folder takes no new file.
// Both are tried rather than worked out from the permissions, which say nothing of read-only
// volumes, access lists or a privileged user.
bool writableOnlyInPlace(const QString& path) {
    const QFileInfo info(path);
    if (!info.isFile())
        return false;
    QTemporaryFile probe(info.absolutePath() + QStringLiteral("/.pelltide-settings-probe"));
    if (probe.open())
        return false;
    // Opened to append and closed unwritten: the file keeps its bytes and its time.
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Append);
}

} // namespace

SettingsSession::SettingsSession(QObject* parent) : QObject(parent) {
    connect(&watcher, &QFileSystemWatcher::fileChanged, this, &SettingsSession::noticeFileEvent);
    connect(&watcher, &QFileSystemWatcher::directoryChanged, this,
            &SettingsSession::noticeFileEvent);
}

SettingsSession::LoadResult SettingsSession::load(const QString& path) {
    iniPath = path;
    ini.clear();
    fileOnDisk.reset();
    fileUnread = false;

    LoadResult result;
    result.fileExisted = QFileInfo::exists(path);
    if (result.fileExisted) {
        QByteArray bytes;
        if (IniDocument::readFile(path, bytes, &result.readError)) {
            ini.parse(bytes);
            fileOnDisk = bytes;
        } else {
            fileUnread = true;
        }
    } else {
        const QString example = AppPaths::findSeedExample(path, AppPaths::gameFolder());
        // An example that cannot be read is no worse than none: the file starts empty.
        if (!example.isEmpty() && ini.load(example))
            result.seedExample = example;
    }

    lastSeenOnDisk = fileOnDisk;
    watchFile();

    showRows();
    showDocument();
    emit valuesShown();
    setDirty(false);
    return result;
}

SettingsSession::LoadResult SettingsSession::revert() {
    return load(iniPath);
}

SettingsSession::SaveResult SettingsSession::save(WhenChangedOnDisk whenChanged,
                                                  IniDocument::SaveMode mode) {
    if (whenChanged == WhenChangedOnDisk::refuse) {
        if (readFileOnDisk(iniPath) != fileOnDisk)
            return {SaveOutcome::changedOnDisk, QString()};
        // Still unreadable, or gone since: what it held was never shown, so it is not
        // replaced unasked.
        if (fileUnread)
            return {SaveOutcome::notRead, QString()};
    }
    applyRows();
    QString error;
    if (!ini.save(iniPath, &error, mode)) {
        const bool inPlaceWouldDo =
            mode == IniDocument::SaveMode::atomic && writableOnlyInPlace(iniPath);
        return {inPlaceWouldDo ? SaveOutcome::folderRefuses : SaveOutcome::failed, error};
    }
    fileOnDisk = ini.toBytes();
    lastSeenOnDisk = fileOnDisk;
    fileUnread = false;
    watchFile();
    // What was switched off shows as the game's default now, not as the control left it (a
    // custom field left empty, say).
    showRows();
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
    shownRows = rows.size();
    emit valuesShown();
    setDirty(true);
}

void SettingsSession::showLateRows() {
    if (iniPath.isEmpty() || (shownRows == rows.size() && shownSections == sections.size()))
        return;
    // Filling the new controls is not the player changing them.
    const bool wasDirty = dirty;
    for (; shownRows < rows.size(); ++shownRows) {
        const SettingRow& row = rows[shownRows];
        row.write(ini.isSet(row.key) ? ini.value(row.key) : row.defaultValue);
    }
    for (; shownSections < sections.size(); ++shownSections)
        sections[shownSections]->showDocument(ini);
    emit valuesShown();
    setDirty(wasDirty);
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

void SettingsSession::watchFile() {
    const QStringList watched = watcher.files() + watcher.directories();
    if (!watched.isEmpty())
        watcher.removePaths(watched);
    const QFileInfo file(iniPath);
    if (QFileInfo::exists(file.absolutePath()))
        watcher.addPath(file.absolutePath());
    // Only a file that could be read is watched itself; the folder sees any other appear.
    if (fileOnDisk)
        watcher.addPath(file.absoluteFilePath());
}

// Every event is checked against the bytes: a folder's events are mostly about other files,
// and the session's own save has set the bytes it wrote as seen before its events arrive.
void SettingsSession::noticeFileEvent() {
    std::optional<QByteArray> now = readFileOnDisk(iniPath);
    const QString filePath = QFileInfo(iniPath).absoluteFilePath();
    if (now && !watcher.files().contains(filePath))
        watcher.addPath(filePath);
    if (now == lastSeenOnDisk)
        return;
    lastSeenOnDisk = std::move(now);
    emit changedOnDisk();
}

void SettingsSession::showRows() {
    for (const SettingRow& row : std::as_const(rows))
        row.write(ini.isSet(row.key) ? ini.value(row.key) : row.defaultValue);
    shownRows = rows.size();
}

void SettingsSession::showDocument() {
    for (DocumentSection* section : std::as_const(sections))
        section->showDocument(ini);
    shownSections = sections.size();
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
