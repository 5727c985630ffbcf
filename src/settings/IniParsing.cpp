#include "settings/CanonicalKey.h"
#include "settings/IniDocument.h"
#include "settings/IniKeySyntax.h"

#include <QByteArrayView>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QStringView>
#include <algorithm>

namespace {

const QByteArrayView byteOrderMark = "\xEF\xBB\xBF";
const QString lineFeed = QStringLiteral("\n");
const QString carriageReturnLineFeed = QStringLiteral("\r\n");
const QString oneSpace = QStringLiteral(" ");

qsizetype spaceOrTabRun(QStringView text) {
    qsizetype length = 0;
    while (length < text.size() && (text[length] == u' ' || text[length] == u'\t'))
        ++length;
    return length;
}

// The runs around "=" are nearly always empty or one space; sharing that one string saves
// an allocation per field on large files.
QString spacingText(QStringView run) {
    if (run.isEmpty())
        return QString();
    if (run.size() == 1 && run[0] == u' ')
        return oneSpace;
    return run.toString();
}

// Fills the key fields when `candidate` (the whole line, or what follows a comment marker)
// reads "key = value" with a valid key; otherwise the line stays an other line.
void readKeyLine(IniLine& line, QStringView candidate, bool commented) {
    const qsizetype equals = candidate.indexOf(u'=');
    if (equals < 0)
        return;
    const QStringView keyPart = candidate.first(equals);
    const QStringView keyText = keyPart.trimmed();
    if (!isValidIniKey(keyText))
        return;
    const QStringView valuePart = candidate.sliced(equals + 1);

    line.isKey = true;
    line.switchedOff = line.readSwitchedOff = commented;
    line.keyText = keyText.toString();
    line.key = canonicalKey(line.keyText);
    line.indent = spacingText(keyPart.first(spaceOrTabRun(keyPart)));
    // Measured from where the key really ends: white space other than spaces and tabs may
    // stand before it, and must not shift the key's last letters into this field.
    const qsizetype keyEnd = keyText.data() - keyPart.data() + keyText.size();
    line.beforeEquals = spacingText(keyPart.sliced(keyEnd));
    line.afterEquals = spacingText(valuePart.first(spaceOrTabRun(valuePart)));

    QStringView value = valuePart.trimmed();
    line.quoted = value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') &&
                  value.back() == value.front();
    if (line.quoted)
        value = value.sliced(1, value.size() - 2);
    line.value = value.toString();
    line.readValue = line.value;
    line.readQuoted = line.quoted;
}

// The line's bytes as read are still right for it: it came from the file and its text did
// not change.
bool keepsReadBytes(const IniLine& line) {
    return line.readOffset >= 0 && QStringView(line.text) == QStringView(line.readText);
}

// Sorts one line into header, switched-off key, active key or other line, and follows the
// section headers through `section`.
void classifyLine(IniLine& line, QString& section) {
    const QStringView text(line.text);
    const QStringView trimmed = text.trimmed();
    if (trimmed.startsWith(u'[')) {
        const qsizetype close = trimmed.indexOf(u']');
        if (close >= 0)
            section = trimmed.sliced(1, close - 1).trimmed().toString().toLower();
        line.section = section;
        return;
    }
    line.section = section;
    if (trimmed.startsWith(u'#') || trimmed.startsWith(u';')) {
        // Only "#key=1" or "# key = 1" inside a section is a key the user switched off;
        // more space after the marker, or no section yet, makes it prose.
        const QStringView rest = text.sliced(text.indexOf(trimmed.front()) + 1);
        qsizetype spaces = 0;
        while (spaces < rest.size() && rest[spaces] == u' ')
            ++spaces;
        if (spaces <= 1 && !section.isEmpty())
            readKeyLine(line, rest.sliced(spaces), true);
        return;
    }
    readKeyLine(line, text, false);
}

} // namespace

void IniDocument::clear() {
    m_lines.clear();
    m_read.clear();
}

void IniDocument::parse(const QByteArray& bytes) {
    clear();
    // Room for the lines an editing session adds, so that adding keys does not move every
    // line into a larger buffer.
    m_lines.reserve(std::count(bytes.cbegin(), bytes.cend(), '\n') + 64);
    m_read = bytes;
    // Each line is decoded with its line feed by one decoder, which gives the same text as
    // decoding the whole file at once without holding a second copy of the file. The
    // byte-order mark belongs to no line (toBytes writes it back); a second one after it is
    // text, as it would be in the whole file.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    const QByteArrayView all(bytes);
    QString section;
    qsizetype start = all.startsWith(byteOrderMark) ? byteOrderMark.size() : 0;
    while (start < all.size()) {
        IniLine line;
        line.readOffset = start;
        const qsizetype feed = all.indexOf('\n', start);
        if (feed < 0) {
            // A line feed is lent to the last line so that a sequence cut off at the end of
            // the file is replaced as it would be at the end of the whole text.
            line.readText = decoder.decode(all.sliced(start).toByteArray() + '\n');
            line.readText.chop(1);
            line.readSize = all.size() - start;
            start = all.size();
        } else {
            line.readText = decoder.decode(all.sliced(start, feed + 1 - start));
            const bool crLf = feed > start && all[feed - 1] == '\r';
            line.readText.chop(crLf ? 2 : 1);
            line.readSize = feed - start - (crLf ? 1 : 0);
            line.ending = crLf ? carriageReturnLineFeed : lineFeed;
            start = feed + 1;
        }
        line.text = line.readText;
        classifyLine(line, section);
        m_lines.append(std::move(line));
    }
}

void IniDocument::renderLine(IniLine& line) {
    const QString& value = line.value;
    const bool quote =
        !value.isEmpty() && (line.quoted || value.front().isSpace() || value.back().isSpace() ||
                             value.front() == u'"' || value.front() == u'\'');
    // A line the document created gets spaces around "="; a line from the file keeps its own.
    const bool created = line.readText.isEmpty();
    const auto spacing = [created](const QString& run) {
        return created && run.isEmpty() ? oneSpace : run;
    };

    QString text;
    if (line.switchedOff)
        text += u"# ";
    text += line.indent;
    text += line.keyText;
    text += spacing(line.beforeEquals);
    text += u'=';
    text += spacing(line.afterEquals);
    if (quote)
        text += u'"';
    text += value;
    if (quote)
        text += u'"';
    line.text = text;
}

QByteArray IniDocument::toBytes() const {
    const QByteArrayView read(m_read);
    const qsizetype markSize = read.startsWith(byteOrderMark) ? byteOrderMark.size() : 0;
    qsizetype copied = markSize;
    qsizetype encoded = 0;
    for (const IniLine& line : m_lines) {
        if (keepsReadBytes(line))
            copied += line.readSize;
        else
            encoded += line.text.size();
        encoded += line.ending.size();
    }
    // Copied and encoded straight into the result; the unused tail of the worst-case size is
    // never touched. Each piece on its own encodes as it would within the whole text: no
    // surrogate pair is split between a line's text and its ending.
    QStringEncoder encoder(QStringEncoder::Utf8, QStringEncoder::Flag::Stateless);
    QByteArray bytes(copied + encoder.requiredSpace(encoded), Qt::Uninitialized);
    char* end = std::copy_n(read.data(), markSize, bytes.data());
    for (const IniLine& line : m_lines) {
        if (keepsReadBytes(line))
            end = std::copy_n(read.data() + line.readOffset, line.readSize, end);
        else
            end = encoder.appendToBuffer(end, line.text);
        end = encoder.appendToBuffer(end, line.ending);
    }
    bytes.truncate(end - bytes.constData());
    return bytes;
}
