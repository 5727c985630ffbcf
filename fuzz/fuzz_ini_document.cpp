// Parses arbitrary bytes as pelltide.ini, checks that they come back byte for byte, whatever
// they are, then runs a sequence of edits chosen by the input and checks what each must
// guarantee, and that every line no edit touched is still written as the bytes it was read
// from. Input layout: the last byte gives the length of the edit script, which precedes it;
// the rest, from the start, is the file.

#include "settings/IniDocument.h"
#include "settings/IniDocumentLines.h"
#include "settings/IniKeySyntax.h"

#include <QByteArrayView>
#include <QList>
#include <QPair>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void require(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "violated: %s\n", what);
        std::abort();
    }
}

class Script {
public:
    Script(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}
    bool atEnd() const { return m_position >= m_size; }
    uint8_t next() { return atEnd() ? 0 : m_data[m_position++]; }
    // A few bytes of the script as text; line feeds would split the value's line in two.
    QString text() {
        QByteArray bytes;
        for (int length = next() % 8; length > 0 && !atEnd(); --length)
            bytes += char(next());
        return QString::fromUtf8(bytes).remove(u'\n');
    }

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_position = 0;
};

const QByteArrayView byteOrderMark = "\xEF\xBB\xBF";

const QStringList fixedKeys = {"msaa",  "PELLTIDE_Res_Scale",  " audio ", "new_key",
                               "größe", "Pelltide_Pelltide_X", "Xẞ",      "K"};
const QStringList fixedValues = {"",      "1",         "0",   " padded ", "'", "\"",
                                 "\"q\"", "a ; b # c", "ü✓😀", "x\ry",     "\t"};
const QStringList sections = {"", "display", "Audio", " new section ", "misc", "größe"};

QString pick(Script& script, const QStringList& from) {
    return from.at(script.next() % from.size());
}

// Keys as the document holds them and as callers spell them.
QString pickKey(Script& script, const IniDocument& document) {
    const QList<IniLine>& lines = IniDocumentLines::of(document);
    if (!lines.isEmpty() && script.next() % 2) {
        const IniLine& line = lines.at(script.next() % lines.size());
        // A canonical key may not be a key as written ("9X" from "PELLTIDE_9X"), and
        // setting such a key writes a line that cannot be read back.
        if (line.isKey)
            return script.next() % 2 && isValidIniKey(line.key) ? line.key : line.keyText;
    }
    return pick(script, fixedKeys);
}

QString pickValue(Script& script, const IniDocument& document) {
    switch (script.next() % 3) {
    case 0:
        return pick(script, fixedValues);
    case 1:
        return script.text();
    default: {
        const QList<IniLine>& lines = IniDocumentLines::of(document);
        return lines.isEmpty() ? QString() : lines.at(script.next() % lines.size()).readValue;
    }
    }
}

void runEdit(Script& script, IniDocument& document) {
    const QString key = pickKey(script, document);
    switch (script.next() % 8) {
    case 0:
    case 1: {
        const QString value = pickValue(script, document);
        document.setValue(key, value, pick(script, sections));
        require(document.value(key) == value, "setValue then value");
        require(document.isSet(key), "setValue then isSet");
        break;
    }
    case 2:
        document.switchOff(key);
        require(!document.isSet(key), "switchOff then !isSet");
        break;
    case 3:
        document.remove(key);
        require(!document.isSet(key) && document.switchedOffValue(key).isEmpty() &&
                    document.sectionOf(key).isEmpty(),
                "remove leaves nothing of the key");
        break;
    case 4:
        // Only an absent key gives back the fallback, whichever it is.
        require(document.isSet(key) == (document.value(key, QStringLiteral("a")) ==
                                        document.value(key, QStringLiteral("b"))),
                "isSet agrees with value");
        break;
    case 5: {
        const QStringList active = document.activeKeys();
        for (const QString& offKey : document.switchedOffOnlyKeys())
            require(!active.contains(offKey), "switched-off-only keys are not active");
        break;
    }
    case 6:
        (void)document.sectionOf(key);
        (void)document.switchedOffValue(key);
        break;
    default:
        (void)IniDocumentLines::insertionIndex(document, pick(script, sections).toLower());
        break;
    }
}

// Split at its line feeds here, apart from the document, `written` must hold the document's
// lines in order: each line as the bytes of `file` it was read from while its text is the
// text as read, any other line as its text in UTF-8; each followed by its ending. A
// byte-order mark the file began with comes first.
void requireLineBytes(const IniDocument& document, const QByteArray& file,
                      const QByteArray& written) {
    QByteArrayView rest(written);
    if (file.startsWith(byteOrderMark)) {
        require(rest.startsWith(byteOrderMark), "byte-order mark kept");
        rest = rest.sliced(byteOrderMark.size());
    }
    for (const IniLine& line : IniDocumentLines::of(document)) {
        const qsizetype feed = rest.indexOf('\n');
        const QByteArrayView piece = feed < 0 ? rest : rest.first(feed + 1);
        const bool untouched = line.readOffset >= 0 && line.text == line.readText;
        const QByteArray text =
            untouched ? file.mid(line.readOffset, line.readSize) : line.text.toUtf8();
        require(piece == text + line.ending.toLatin1(),
                untouched ? "untouched line keeps its bytes" : "changed line written in UTF-8");
        rest = rest.sliced(piece.size());
    }
    require(rest.isEmpty(), "nothing after the last line");
}

// The one ending all lines of the document that have one share; empty when they differ,
// a line feed when no line has one (the ending lines added to such a document get).
QString sharedEnding(const IniDocument& document) {
    QString shared;
    for (const IniLine& line : IniDocumentLines::of(document)) {
        if (line.ending.isEmpty())
            continue;
        if (!shared.isEmpty() && shared != line.ending)
            return QString();
        shared = line.ending;
    }
    return shared.isEmpty() ? QStringLiteral("\n") : shared;
}

// Every active key line with its value, in file order.
QList<QPair<QString, QString>> activeValues(const IniDocument& document) {
    QList<QPair<QString, QString>> values;
    for (const IniLine& line : IniDocumentLines::of(document)) {
        if (line.isKey && !line.switchedOff)
            values.append({line.key, line.value});
    }
    return values;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    const size_t scriptSize = std::min<size_t>(data[size - 1], size - 1);
    const size_t fileSize = size - 1 - scriptSize;
    const QByteArray file(reinterpret_cast<const char*>(data), qsizetype(fileSize));

    IniDocument document;
    document.parse(file);
    // Lines are decoded one by one, yet must read as the whole file decoded at once.
    QString joined;
    for (const IniLine& line : IniDocumentLines::of(document))
        joined += line.text + line.ending;
    require(joined == QString::fromUtf8(file), "lines read as the whole file");
    require(document.toBytes() == file, "round trip");
    requireLineBytes(document, file, file);
    const QString ending = sharedEnding(document);

    Script script(data + fileSize, scriptSize);
    while (!script.atEnd())
        runEdit(script, document);

    const QByteArray written = document.toBytes();
    requireLineBytes(document, file, written);
    // Added lines end as the file's lines do, so a file with one kind of ending keeps it.
    if (!ending.isEmpty())
        require(sharedEnding(document) == ending, "added lines follow the file's endings");

    // What is written reads back as the same bytes, active keys and values; the keys and
    // values unless it begins with a zero-width no-break space the file did not begin with,
    // which reading takes for a byte-order mark.
    IniDocument reread;
    reread.parse(written);
    require(reread.toBytes() == written, "written bytes round trip");
    if (written.startsWith(byteOrderMark) && !file.startsWith(byteOrderMark))
        return 0;
    require(activeValues(reread) == activeValues(document), "written values read back");
    return 0;
}
