#pragma once

#include "ui/form/SettingRow.h"

#include <QString>

class IniDocument;
class InfoButton;

// What a page may ask of the window that holds it. Pages build and lay out their own controls;
// the window owns the file, the list of rows that load and save it, and the unsaved state.
class PageHost {
public:
    // Adds a control's row to the rows that loading fills and saving reads, and its help button
    // (when it has one) to those the diagnostic modes can open by key.
    virtual void registerRow(SettingRow row, InfoButton* helpButton) = 0;
    virtual void markDirty() = 0;
    // Shows `value` in the row of `key`, as loading would; false when no row has that key.
    virtual bool setControlValue(const QString& key, const QString& value) = 0;
    // The file as last loaded or saved, for values no control owns.
    virtual const IniDocument& document() const = 0;

protected:
    ~PageHost() = default;
};
