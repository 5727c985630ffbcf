/*
 * Puts together random ini text from short lists of spacings, keys, values and junk, and can then
 * push bytes that are not UTF-8 into the result. Each draw comes from the caller's generator, so
 * with the same build a fixed seed gives the same files; adding a list entry or a draw changes
 * what follows.
 */
#include "GeneratedIni.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace {

// The empty text and the single space stand twice, so each is drawn two times in seven.
const QStringList spacings = {"", "", " ", " ", "  ", "\t", " \t"};
// msaa and MSAA differ only in case, so one file can name the same key in several spellings.
const QStringList keys = {"msaa",  "res_scale", "PELLTIDE_ANISO", "Key.Name-2", "_x",
                          "größe", "𝐀b",        "名前",           "9bad",       "two words",
                          "",      "MSAA",      "-dash"};
const QStringList values = {"1",          "2.0",       "",    "\"quoted\"", "'single'",
                            "\"",         "'",         "''",  "a ; b # c",  "ünïcödé ✓",
                            "😀",          "x\ry",      "= =", "\"mixed'",   "[not a header]",
                            " spaced \t", "C:/Games/", "0"};
const QStringList sectionNames = {"display", "Audio", " game ", "", "größe", "a]b"};
const QStringList junk = {"=", "[", "]", "\"", "'", "\r", "\t", " ", "#", ";", "é", "€", "𝄞", "a"};

// The list must not be empty, as there would be no valid index to draw.
QString pick(QRandomGenerator& random, const QStringList& from) {
    return from.at(random.bounded(from.size()));
}

QString keyLine(QRandomGenerator& random) {
    return pick(random, spacings) + pick(random, keys) + pick(random, spacings) + u'=' +
           pick(random, spacings) + pick(random, values) + pick(random, spacings);
}

QString generatedLine(QRandomGenerator& random) {
    switch (random.bounded(7)) {
    case 0:
        return pick(random, spacings);
    case 1: {
        // One header in five lacks its closing bracket.
        const QString close = random.bounded(5) == 0 ? QString() : QStringLiteral("]");
        return pick(random, spacings) + u'[' + pick(random, sectionNames) + close +
               (random.bounded(3) == 0 ? QStringLiteral(" ; note") : QString());
    }
    // Two of the seven cases make active key lines, twice the share of any other kind.
    case 2:
    case 3:
        return keyLine(random);
    case 4: {
        const QString marker = random.bounded(2) ? QStringLiteral("#") : QStringLiteral(";");
        return pick(random, spacings) + marker + QString(random.bounded(3), u' ') + keyLine(random);
    }
    case 5:
        return QStringLiteral("; a comment in words");
    default: {
        // Joins 0 to 11 pieces, as bounded() leaves out its upper limit; the line may be empty.
        QString text;
        for (int i = random.bounded(12); i > 0; --i)
            text += pick(random, junk);
        return text;
    }
    }
}

} // namespace

QByteArray generatedIniFile(QRandomGenerator& random) {
    QString file;
    for (int i = random.bounded(40); i > 0; --i) {
        file += generatedLine(random);
        file += random.bounded(3) == 0 ? QStringLiteral("\r\n") : QStringLiteral("\n");
    }
    // Case 0 adds nothing, so a file that has lines ends in a line feed; the others add a line
    // with no ending, a lone carriage return or CR LF.
    switch (random.bounded(4)) {
    case 0:
        break;
    case 1:
        file += generatedLine(random);
        break;
    case 2:
        file += generatedLine(random) + u'\r';
        break;
    default:
        file += generatedLine(random) + QStringLiteral("\r\n");
    }
    return file.toUtf8();
}

QByteArray withStrayBytes(QByteArray file, QRandomGenerator& random) {
    // The NUL byte is built by length, because a plain literal would end at it.
    static const QList<QByteArray> stray = {
        "caf\xE9",     "\xFF",         "\x80",         "\x93q\x94",
        "\xC3",        "\xF0\x9F\x98", "\xED\xA0\x80", QByteArray(1, '\0'),
        "\xEF\xBB\xBF"};
    // Up to five insertions; the + 1 lets one land at the very end, and one can also split a
    // multi-byte character.
    for (int i = random.bounded(6); i > 0; --i)
        file.insert(random.bounded(file.size() + 1), stray.at(random.bounded(stray.size())));
    if (random.bounded(4) == 0)
        file.prepend("\xEF\xBB\xBF");
    return file;
}
