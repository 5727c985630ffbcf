#pragma once

#include <QString>
#include <functional>

// One control bound to one INI key. Loading shows the file's text through `write`; saving
// takes the control's text through `read` and compares it with the default. Nothing else
// needs to know which widget the row holds.
struct SettingRow {
    QString key;          // as the schema spells it
    QString section;      // where the key is added when the file lacks it
    QString defaultValue; // a value equal to it is written switched off
    std::function<QString()> read;
    std::function<void(const QString&)> write;
};
