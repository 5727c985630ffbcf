#include "settings/CanonicalKey.h"
#include "settings/IniDocument.h"
#include "settings/IniKeySyntax.h"

#include <QSet>
#include <QStringView>

namespace {

// Equality alone: QString's operator== runs a full three-way comparison, which dominates the
// scans over a long file.
bool same(QStringView left, QStringView right) {
    return left == right;
}

bool isBlank(const QString& text) {
    return QStringView(text).trimmed().isEmpty();
}

// A new key is written the way the game's own files write keys: lower case, without the
// prefix. Where that spelling would not read back as the same key (a doubled prefix, a digit
// right after the prefix, letters whose case does not map back such as capital sharp s) it is
// written as the caller gave it.
QString newKeyText(const QString& key, const QString& canonical) {
    static const QString prefix = QStringLiteral("pelltide_");
    QString text = key.trimmed().toLower();
    if (text.startsWith(prefix))
        text.remove(0, prefix.size());
    return isValidIniKey(text) && canonicalKey(text) == canonical ? text : key.trimmed();
}

} // namespace

qsizetype IniDocument::firstLineOf(const QString& canonical, bool switchedOff) const {
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        const IniLine& line = m_lines[i];
        if (line.isKey && line.switchedOff == switchedOff && same(line.key, canonical))
            return i;
    }
    return -1;
}

qsizetype IniDocument::lineToChange(const QString& canonical) const {
    qsizetype firstSwitchedOff = -1;
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        const IniLine& line = m_lines[i];
        if (!line.isKey || !same(line.key, canonical))
            continue;
        if (!line.switchedOff)
            return i;
        if (firstSwitchedOff < 0)
            firstSwitchedOff = i;
    }
    return firstSwitchedOff;
}

QString IniDocument::newLineEnding() const {
    const qsizetype feed = m_read.indexOf('\n');
    return feed > 0 && m_read.at(feed - 1) == '\r' ? QStringLiteral("\r\n") : QStringLiteral("\n");
}

QString IniDocument::value(const QString& key, const QString& fallback) const {
    const qsizetype index = firstLineOf(canonicalKey(key), false);
    return index < 0 ? fallback : m_lines[index].value;
}

bool IniDocument::isSet(const QString& key) const {
    return firstLineOf(canonicalKey(key), false) >= 0;
}

QString IniDocument::switchedOffValue(const QString& key) const {
    const qsizetype index = firstLineOf(canonicalKey(key), true);
    return index < 0 ? QString() : m_lines[index].value;
}

QString IniDocument::sectionOf(const QString& key) const {
    const qsizetype index = lineToChange(canonicalKey(key));
    return index < 0 ? QString() : m_lines[index].section;
}

QStringList IniDocument::activeKeys() const {
    QStringList keys;
    QSet<QString> seen;
    for (const IniLine& line : m_lines) {
        if (line.isKey && !line.switchedOff && !seen.contains(line.key)) {
            seen.insert(line.key);
            keys.append(line.key);
        }
    }
    return keys;
}

QStringList IniDocument::switchedOffOnlyKeys() const {
    QSet<QString> seen;
    for (const IniLine& line : m_lines) {
        if (line.isKey && !line.switchedOff)
            seen.insert(line.key);
    }
    QStringList keys;
    for (const IniLine& line : m_lines) {
        if (line.isKey && line.switchedOff && !seen.contains(line.key)) {
            seen.insert(line.key);
            keys.append(line.key);
        }
    }
    return keys;
}

void IniDocument::setValue(const QString& key, const QString& value, const QString& section) {
    const QString canonical = canonicalKey(key);
    if (const qsizetype index = lineToChange(canonical); index >= 0) {
        IniLine& line = m_lines[index];
        if (line.switchedOff) {
            // Switched on in place, in its own section, whatever `section` says.
            line.switchedOff = false;
            line.value = value;
            renderLine(line);
            return;
        }
        if (line.value == value)
            return;
        // A value put back to what the file held gives back the file's own bytes. A line
        // the document added has no bytes of its own: its empty text as read would turn
        // the key into a blank line, so it is rendered like any other change.
        if (!line.readSwitchedOff && !line.readText.isEmpty() && value == line.readValue) {
            line.value = line.readValue;
            line.quoted = line.readQuoted;
            line.text = line.readText;
            return;
        }
        line.value = value;
        renderLine(line);
        return;
    }

    const QString target = section.isEmpty() ? QStringLiteral("misc") : section.toLower();
    const qsizetype index = insertionIndex(target);
    IniLine line;
    line.isKey = true;
    line.section = target;
    line.key = canonical;
    line.keyText = newKeyText(key, canonical);
    line.beforeEquals = line.afterEquals = QStringLiteral(" ");
    line.value = value;
    line.ending = newLineEnding();
    renderLine(line);
    if (index > 0 && m_lines[index - 1].ending.isEmpty())
        m_lines[index - 1].ending = line.ending;
    m_lines.insert(index, std::move(line));
}

void IniDocument::switchOff(const QString& key) {
    const QString canonical = canonicalKey(key);
    for (IniLine& line : m_lines) {
        if (!line.isKey || line.switchedOff || !same(line.key, canonical))
            continue;
        line.switchedOff = true;
        if (line.readSwitchedOff) {
            // Back to the comment exactly as the file had it, marker and value included.
            line.value = line.readValue;
            line.quoted = line.readQuoted;
            line.text = line.readText;
        } else {
            renderLine(line);
        }
    }
}

void IniDocument::remove(const QString& key) {
    const QString canonical = canonicalKey(key);
    m_lines.removeIf([&](const IniLine& line) { return line.isKey && same(line.key, canonical); });
}

qsizetype IniDocument::insertionIndex(const QString& section) {
    for (qsizetype last = m_lines.size() - 1; last >= 0; --last) {
        if (!same(m_lines.at(last).section, section))
            continue;
        // The blank lines that end the section stay between the new key and what follows.
        while (last >= 0 && isBlank(m_lines.at(last).text))
            --last;
        return last + 1;
    }

    const QString ending = newLineEnding();
    if (!m_lines.isEmpty()) {
        if (m_lines.last().ending.isEmpty())
            m_lines.last().ending = ending;
        if (!isBlank(m_lines.last().text)) {
            IniLine blank;
            blank.ending = ending;
            blank.section = m_lines.last().section;
            m_lines.append(std::move(blank));
        }
    }
    IniLine header;
    header.readText = header.text = u'[' + section + u']';
    header.ending = ending;
    header.section = section;
    m_lines.append(std::move(header));
    return m_lines.size();
}
