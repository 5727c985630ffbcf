#pragma once

#include <QString>
#include <QtGlobal>

// One physical line of pelltide.ini. A key line (`isKey`) is "key = value", active or
// switched off behind a comment marker; the fields ending in "read" keep what the file
// held so that a value put back to it gives back the file's own bytes.
struct IniLine {
    QString readText; // as read, without the ending; empty for a line the document created
    QString text;     // what is written
    // Where the line's bytes, without the ending, stand in the bytes the document parsed;
    // -1 for a line the document created. While `text` is `readText` these bytes are what
    // is written, whatever they are: the text is only their UTF-8 reading.
    qsizetype readOffset = -1;
    qsizetype readSize = 0;
    QString ending;  // "\n", "\r\n", or empty for a last line without a line feed
    QString section; // lower case; empty before the first section header
    bool isKey = false;
    bool switchedOff = false;
    bool readSwitchedOff = false;
    QString key;          // canonical form, see canonicalKey
    QString indent;       // spaces and tabs before the key
    QString keyText;      // the key as written
    QString beforeEquals; // between the key and "="
    QString afterEquals;  // spaces and tabs after "="
    QString value;        // without enclosing quotes
    bool quoted = false;
    QString readValue;
    bool readQuoted = false;
};

// Lines are moved around whole when keys are inserted or removed; QString members are
// relocatable, so the struct is too.
Q_DECLARE_TYPEINFO(IniLine, Q_RELOCATABLE_TYPE);
