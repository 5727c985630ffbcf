#pragma once

#include "ui/form/SettingRow.h"

#include <QString>
#include <functional>

class DocumentSection;
class IniDocument;
class InfoButton;
class QObject;

// What a page may ask of the session that holds its rows. Pages build and lay out their own
// controls; the session owns the file, the list of rows that load and save it, and the unsaved
// state.
class PageHost {
public:
    // Adds a control's row to the rows that loading fills and saving reads, and its help button
    // (when it has one) to those the diagnostic modes can open by key.
    virtual void registerRow(SettingRow row, InfoButton* helpButton) = 0;
    // Adds a section that shows and edits the document as a whole; it stays registered for
    // the host's lifetime.
    virtual void registerDocumentSection(DocumentSection& section) = 0;
    // Calls `refresh` whenever every row shows new values (after a load and after a reset),
    // for as long as `context` lives.
    virtual void whenValuesShown(QObject* context, std::function<void()> refresh) = 0;
    virtual void markDirty() = 0;
    // Shows `value` in the row of `key`, as loading would; false when no row has that key.
    virtual bool setValue(const QString& key, const QString& value) = 0;
    // The file as last loaded or saved, for values no control owns.
    virtual const IniDocument& document() const = 0;

protected:
    ~PageHost() = default;
};
