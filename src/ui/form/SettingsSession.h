#pragma once

#include "settings/IniDocument.h"
#include "ui/form/PageHost.h"
#include "ui/form/SettingRow.h"

#include <QByteArray>
#include <QFileSystemWatcher>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <optional>

// One pelltide.ini being edited: the document, where it lives, the bytes it had on disk when
// it was last read or written, whether the rows hold changes not yet saved, and the rows and
// sections the pages register to show and edit it. It watches the file for other programs'
// writes. It makes no widgets and asks nothing: what to tell the player is left to whoever
// holds it.
class SettingsSession : public QObject, public PageHost {
    Q_OBJECT

public:
    // What a load found, for the words that report it.
    struct LoadResult {
        bool fileExisted = false;
        QString readError;   // why an existing file could not be read; empty when it was read
        QString seedExample; // the example a new file starts from; empty when none was used
    };

    // notRead: the file was there when it was loaded but could not be read, so the rows never
    // showed what it holds and a save would replace it unseen. folderRefuses: the folder takes
    // no new file, which a safe save needs, while the file itself may be written in place.
    enum class SaveOutcome { saved, changedOnDisk, notRead, folderRefuses, failed };
    struct SaveResult {
        SaveOutcome outcome = SaveOutcome::saved;
        QString error; // the system's words when the write failed
    };
    // Whether a save goes ahead when another program changed the file since it was read, or
    // when it could not be read at all.
    enum class WhenChangedOnDisk { refuse, overwrite };

    explicit SettingsSession(QObject* parent = nullptr);

    // Reads `path` into the rows; a file that does not exist starts from the example beside it
    // or the game, when there is one, else empty. Unsaved changes are dropped.
    LoadResult load(const QString& path);
    LoadResult revert();
    // Takes the rows' values into the document and writes it to the session's file. Refuses
    // with changedOnDisk or notRead, before anything is taken, unless told to overwrite. A
    // failed write leaves the file and the unsaved state as they were; the document keeps the
    // values.
    SaveResult save(WhenChangedOnDisk whenChanged = WhenChangedOnDisk::refuse,
                    IniDocument::SaveMode mode = IniDocument::SaveMode::atomic);
    // Takes the rows' values into the document and writes it to `path`, leaving the session's
    // own file and unsaved state alone.
    bool saveTo(const QString& path, QString* error);
    // Shows every row's default; sections that edit the document as a whole keep what they
    // show. Nothing is written until a save.
    void resetToDefaults();
    // Rows and sections of pages built after the file was loaded show what the document holds,
    // and what refreshes once values are shown does so, without counting as a change. Nothing
    // happens before a load, which shows them all.
    void showLateRows();

    QString path() const { return iniPath; }
    bool isDirty() const { return dirty; }
    void setDirty(bool on);

    // Rows reached by key in any spelling; an unknown key reads as empty and sets nothing.
    QString value(const QString& key) const;
    bool setValue(const QString& key, const QString& value) override;
    // Opens the help of the row of `key`; false when the row has no help button.
    bool showHelpFor(const QString& key);

    // PageHost
    void registerRow(SettingRow row, InfoButton* helpButton) override;
    void registerDocumentSection(DocumentSection& section) override;
    void whenValuesShown(QObject* context, std::function<void()> refresh) override;
    void markDirty() override;
    const IniDocument& document() const override { return ini; }

signals:
    void dirtyChanged(bool dirty);
    // Every row shows new values: after a load and after a reset to defaults.
    void valuesShown();
    // Another program wrote, replaced, created or removed the file since the session last read
    // or wrote it; once for each change seen, never for the session's own saves.
    void changedOnDisk();

private:
    void watchFile();
    void noticeFileEvent();
    // Every row shows what the document holds for its key, or its default when switched off.
    void showRows();
    void showDocument();
    void applyRows();

    IniDocument ini;
    QString iniPath;
    // The file's bytes when it was last read or written; none when it did not exist then.
    std::optional<QByteArray> fileOnDisk;
    // The file was there when last loaded but could not be read.
    bool fileUnread = false;
    // What the file held when last looked at, read, written or reported as changed; events
    // that leave it as it was are not changes.
    std::optional<QByteArray> lastSeenOnDisk;
    // The file and its folder: a program that saves safely renames a new file over the old
    // one, which ends the file's own watch, and the folder sees a file created afresh.
    QFileSystemWatcher watcher;
    bool dirty = false;
    QList<SettingRow> rows;
    // Rows and sections that the last load, save or reset showed values in; those registered
    // after wait for showLateRows().
    qsizetype shownRows = 0;
    qsizetype shownSections = 0;
    QHash<QString, qsizetype> rowIndex;
    QHash<QString, InfoButton*> helpButtons;
    QList<DocumentSection*> sections;
};
