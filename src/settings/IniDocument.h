#pragma once

#include "settings/IniLine.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// pelltide.ini as the ordered list of its physical lines. Only lines whose values are
// changed are rebuilt; every other byte is written back as it was read, even where the file
// is not UTF-8 (an old editor's Latin-1 comment, a stray byte) or begins with a byte-order
// mark. Keys are taken in any spelling and compared in canonical form; look-ups scan the
// lines in file order and the first match wins.
class IniDocument {
public:
    void clear();
    // Never fails: bytes that fit no rule become lines that are written back unchanged.
    // Text is read as UTF-8, invalid bytes as replacement characters; the document keeps
    // `bytes` (shared, not copied) to write unchanged lines from.
    void parse(const QByteArray& bytes);
    // The byte-order mark the file began with, if any, then each line: its bytes as read
    // while its text is unchanged, else its text in UTF-8; then its ending. So an untouched
    // document gives back exactly the bytes it parsed.
    QByteArray toBytes() const;

    // Errors read "%1: %2": the file name (load) or the path (save), then the system's text.
    // readFile reads the whole file as load does, without parsing it.
    static bool readFile(const QString& path, QByteArray& bytes, QString* error = nullptr);
    bool load(const QString& path, QString* error = nullptr);
    // How save writes: through a new file beside the old one that then takes its place, so the
    // file is never seen half written; or, only when the folder takes no new file, straight
    // into the file itself.
    enum class SaveMode { atomic, inPlaceIfFolderRefuses };
    bool save(const QString& path, QString* error = nullptr,
              SaveMode mode = SaveMode::atomic) const;

    QString value(const QString& key, const QString& fallback = QString()) const;
    bool isSet(const QString& key) const;
    QString switchedOffValue(const QString& key) const;
    QString sectionOf(const QString& key) const;
    QStringList activeKeys() const;
    QStringList switchedOffOnlyKeys() const;

    // Changes the first active line, else switches the first switched-off line on in place,
    // else adds a line to `section` ("misc" when empty).
    void setValue(const QString& key, const QString& value, const QString& section);
    // Comments out every active line of the key; never adds a line.
    void switchOff(const QString& key);
    // Deletes every line of the key, active or switched off.
    void remove(const QString& key);

private:
    friend struct IniDocumentLines;

    // Rebuilds `text` of an edited key line from its fields.
    static void renderLine(IniLine& line);
    // Where a new key of `section` (lower case) goes: after the last non-blank line of the
    // section's last stretch. Appends the section's header first when the section is missing.
    qsizetype insertionIndex(const QString& section);
    qsizetype firstLineOf(const QString& canonical, bool switchedOff) const;
    // The key's first active line, else its first switched-off line; -1 when it has none.
    qsizetype lineToChange(const QString& canonical) const;
    // The ending for lines the document adds: that of the first line of the file read that
    // has one, so that a file with CR LF endings keeps them; else a line feed.
    QString newLineEnding() const;

    QList<IniLine> m_lines;
    QByteArray m_read; // the bytes last parsed; IniLine::readOffset points into them
};
