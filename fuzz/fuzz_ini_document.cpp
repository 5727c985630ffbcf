// Parses arbitrary bytes as pelltide.ini, checks that valid UTF-8 comes back byte for byte,
// then runs a sequence of edits chosen by the input and checks what each must guarantee.
// Input layout: the last byte gives the length of the edit script, which precedes it; the
// rest, from the start, is the file.

#include "settings/IniDocument.h"
#include "settings/IniKeySyntax.h"

#include <QList>
#include <QPair>
#include <QStringDecoder>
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

bool isValidUtf8(const QByteArray& bytes) {
    // Stateless, so that a sequence cut off at the end counts as an error.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(bytes); // decodes only once it becomes a string
    return !decoder.hasError();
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

const char byteOrderMark[] = "\xEF\xBB\xBF";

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
    const QList<IniLine>& lines = document.lines();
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
        const QList<IniLine>& lines = document.lines();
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
        (void)document.insertionIndex(pick(script, sections).toLower());
        break;
    }
}

// Every active key line with its value, in file order.
QList<QPair<QString, QString>> activeValues(const IniDocument& document) {
    QList<QPair<QString, QString>> values;
    for (const IniLine& line : document.lines()) {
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
    for (const IniLine& line : document.lines())
        joined += line.text + line.ending;
    require(joined == QString::fromUtf8(file), "lines read as the whole file");
    // A byte-order mark is dropped by decoding; everything else valid comes back as read.
    if (isValidUtf8(file) && !file.startsWith(byteOrderMark))
        require(document.toBytes() == file, "round trip");

    Script script(data + fileSize, scriptSize);
    while (!script.atEnd())
        runEdit(script, document);

    // What is written reads back as the same active keys and values, and writes the same;
    // unless it begins with a zero-width no-break space (a second byte-order mark in the
    // file read), which reading drops as a byte-order mark.
    const QByteArray written = document.toBytes();
    if (written.startsWith(byteOrderMark))
        return 0;
    IniDocument reread;
    reread.parse(written);
    require(reread.toBytes() == written, "written bytes round trip");
    require(activeValues(reread) == activeValues(document), "written values read back");
    return 0;
}
