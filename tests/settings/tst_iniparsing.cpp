/*
 * Checks how IniDocument turns bytes into lines and back. Input goes through parsed(),
 * IniDocumentLines::of() then shows the resulting lines, and toBytes() must give back the input
 * byte for byte, for hand-picked files as well as for generated ones. Other tests look at single
 * lines: where they are split, which count as keys, which section they belong to and how invalid
 * UTF-8 reads. The last test edits a line and has IniDocumentLines::render() rebuild its text.
 * Most inputs are table rows, filled in by the function of the same name ending in _data.
 */
#include "GeneratedIni.h"
#include "settings/IniDocument.h"
#include "settings/IniDocumentLines.h"

#include <QtTest>

namespace {

IniDocument parsed(const QByteArray& bytes) {
    IniDocument document;
    document.parse(bytes);
    return document;
}

// What must hold for every line right after parsing, whatever the input.
void verifyFreshlyParsed(const IniDocument& document) {
    for (const IniLine& line : IniDocumentLines::of(document)) {
        // Each pair holds the current state and the state as read. They may differ only after an
        // edit, so a difference here would make an untouched line look edited.
        QCOMPARE(line.text, line.readText);
        QCOMPARE(line.value, line.readValue);
        QCOMPARE(line.quoted, line.readQuoted);
        QCOMPARE(line.switchedOff, line.readSwitchedOff);
        // Section names are kept in lower case, so [Display] and [display] are one section.
        QCOMPARE(line.section, line.section.toLower());
        // A line that is not a key leaves its parts empty, even if it looks like one: "#  msaa =
        // 2" gives no key text and does not count as switched off.
        if (!line.isKey) {
            QVERIFY(line.key.isEmpty() && line.keyText.isEmpty() && line.indent.isEmpty());
            QVERIFY(line.beforeEquals.isEmpty() && line.afterEquals.isEmpty());
            QVERIFY(line.value.isEmpty() && !line.quoted && !line.switchedOff);
        }
    }
}

// classifiesLines_data() addresses these lines by index, from 0 for the blank line to 7 for
// [audio]. A line put in between shifts the indexes after it.
const QByteArray workedExample = "\n"
                                 "; written by hand\n"
                                 "[Display]\n"
                                 "res_scale = 2.0\n"
                                 "#msaa=4\n"
                                 "#  msaa = 2\n"
                                 "PELLTIDE_ANISO = '16'\n"
                                 "[audio]\n";

} // namespace

class IniParsingTest : public QObject {
    Q_OBJECT

private slots:
    void splitsLines_data();
    void splitsLines();
    void roundTrips_data();
    void roundTrips();
    void roundTripsGeneratedFiles();
    void roundTripsGeneratedFilesWithStrayBytes();
    void classifiesLines_data();
    void classifiesLines();
    void followsSections_data();
    void followsSections();
    void readsInvalidUtf8AsReplacementCharacters_data();
    void readsInvalidUtf8AsReplacementCharacters();
    void decodesLikeTheWholeFile_data();
    void decodesLikeTheWholeFile();
    void rendersEditedLines_data();
    void rendersEditedLines();
};

// Only a line feed ends a line. One carriage return right before it belongs to the ending; other
// carriage returns stay in the text.
void IniParsingTest::splitsLines_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QStringList>("endings");

    // Splitting on line feeds alone would give one empty line here. The document must have none,
    // or saving an empty file could add to it.
    QTest::newRow("empty file has no lines") << QByteArray() << QStringList{} << QStringList{};
    QTest::newRow("no line after the final line feed")
        << QByteArray("a\n") << QStringList{"a"} << QStringList{"\n"};
    QTest::newRow("no final line feed")
        << QByteArray("a\nb") << QStringList{"a", "b"} << QStringList{"\n", ""};
    QTest::newRow("mixed endings") << QByteArray("a\r\nb\nc\r\n") << QStringList{"a", "b", "c"}
                                   << QStringList{"\r\n", "\n", "\r\n"};
    QTest::newRow("carriage return at the very end")
        << QByteArray("a\nb\r") << QStringList{"a", "b\r"} << QStringList{"\n", ""};
    // The bytes a CR b CR CR LF CR hold one line feed, so there are two lines. The first takes
    // just the nearest carriage return into its ending and keeps "a\rb\r"; the second is a lone
    // carriage return with no ending.
    QTest::newRow("lone carriage returns stay in the text")
        << QByteArray("a\rb\r\r\n\r") << QStringList{"a\rb\r", "\r"} << QStringList{"\r\n", ""};
    QTest::newRow("blank lines") << QByteArray("\n\r\n\n") << QStringList{"", "", ""}
                                 << QStringList{"\n", "\r\n", "\n"};
}

void IniParsingTest::splitsLines() {
    QFETCH(QByteArray, file);
    QFETCH(QStringList, texts);
    QFETCH(QStringList, endings);

    QStringList readTexts;
    QStringList readEndings;
    // Named so that the document outlives the loop over its lines.
    const IniDocument document = parsed(file);
    for (const IniLine& line : IniDocumentLines::of(document)) {
        readTexts << line.text;
        readEndings << line.ending;
    }
    QCOMPARE(readTexts, texts);
    QCOMPARE(readEndings, endings);
}

// There is no column for the expected result: the input is the expected output.
void IniParsingTest::roundTrips_data() {
    QTest::addColumn<QByteArray>("file");

    QTest::newRow("empty") << QByteArray();
    QTest::newRow("one line feed") << QByteArray("\n");
    QTest::newRow("one carriage return") << QByteArray("\r");
    QTest::newRow("worked example") << workedExample;
    QTest::newRow("mixed endings, no final line feed")
        << QByteArray("[a]\r\nk=1\nj = 2\r\n\r\nlast = x");
    QTest::newRow("carriage return at the very end") << QByteArray("[a]\r\nk = 1\r");
    QTest::newRow("quotes of both kinds")
        << QByteArray("[a]\nk = \"x\"\nj='y'  \nq=\"\nr = 'a\"\ns = \"\"\nt=''\n");
    // Repeated keys must not be merged: k, K and PELLTIDE_K name one key but stand on lines of
    // their own.
    QTest::newRow("duplicate keys and sections")
        << QByteArray("[a]\nk=1\nK = 2\n[b]\nk=3\n[A]\nPELLTIDE_K=4\n");
    QTest::newRow("switched-off keys in and before sections")
        << QByteArray("#k=1\n; k = 1\n[a]\n# k = 1\n;k=2\n#  k = 3\n\t# k\t=\t4\n");
    QTest::newRow("tabs") << QByteArray("\t[a]\t\n\tk\t=\tv\t\n\t\n");
    QTest::newRow("non-ASCII") << QByteArray(
        "[größe]\nschlüssel = wert ✓\n# 名前 = 値\n𝐀 = 😀\n; ñ\n");
    QTest::newRow("prose and junk") << QByteArray("= lone\n[broken\n9key = 1\ntwo words = 2\n]\n");
    // The byte-order mark's three bytes are dropped from the text only at the very start of a
    // file. Anywhere else they are an ordinary character.
    QTest::newRow("zero-width no-break spaces after the start")
        << QByteArray("[a]\n\xEF\xBB\xBFk=1\n\xEF\xBB\xBF");
    QTest::newRow("trailing white space and comments after values")
        << QByteArray("[a]\nk = 1 ; not a comment   \nj = 2\t \r\n");

    // Bytes that are not UTF-8 are read as replacement characters, yet written back as read.
    QTest::newRow("Latin-1 comment") << QByteArray("[a]\r\n# caf\xE9\r\nk = 1\r\n");
    QTest::newRow("Windows-1252 quotes and euro sign")
        << QByteArray("[a]\n; \x93quoted\x94 \x80 5\nk = \x93x\x94\n");
    QTest::newRow("stray bytes in a value and alone") << QByteArray("[a]\nk = 1\xFF\n\xFF\n\xFF");
    // The literal is split after \xDF because the letter e is a hex digit and would be taken into
    // the escape.
    QTest::newRow("Latin-1 header and value") << QByteArray("[gr\xF6\xDF"
                                                            "e]\nname = M\xFCller\n");
    QTest::newRow("encoded surrogate and overlong slash")
        << QByteArray("k = \xED\xA0\x80 \xC0\xAF\n");
    // The line feed comes where the decoder still expects a continuation byte. It must end the
    // line all the same and not be swallowed by the broken sequence.
    QTest::newRow("sequence cut off before a line feed")
        << QByteArray("k = \xE2\x82\nj = \xC3\r\n");
    QTest::newRow("sequence cut off at the end") << QByteArray("[a]\nk = \xF0\x9F\x98");
    QTest::newRow("sequence cut off before a carriage return at the end")
        << QByteArray("[a]\nk = \xF0\x9F\r");
    // Lengths are given here and in the next row because the bytes contain NUL, which would
    // otherwise end the array early: the first file would shrink from 17 bytes to the 3 of its
    // header.
    QTest::newRow("NUL bytes") << QByteArray("[a]\0\nk = 1\0 2\n\0\n\0", 17);
    QTest::newRow("NUL bytes beside invalid ones") << QByteArray("k = \0\xFF\0\n\xFE\0", 10);

    // A byte-order mark belongs to no line and is written back.
    QTest::newRow("byte-order mark only") << QByteArray("\xEF\xBB\xBF");
    QTest::newRow("byte-order mark and a line feed") << QByteArray("\xEF\xBB\xBF\n");
    QTest::newRow("byte-order mark before a header") << QByteArray("\xEF\xBB\xBF[display]\r\nk=1");
    QTest::newRow("byte-order mark before a key") << QByteArray("\xEF\xBB\xBFk=1\n");
    QTest::newRow("two byte-order marks") << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF[a]\n");
    QTest::newRow("byte-order mark before Latin-1")
        << QByteArray("\xEF\xBB\xBF; caf\xE9\r\n[a]\r\nk = \xFF\r\n");
}

void IniParsingTest::roundTrips() {
    QFETCH(QByteArray, file);

    const IniDocument document = parsed(file);
    verifyFreshlyParsed(document);
    QCOMPARE(document.toBytes(), file);
}

// The fixed seed gives the same files on each run, so the number in a failure message can be found
// again. File i depends on the numbers drawn for the files before it, so the loop has to run from
// the start to reach it.
void IniParsingTest::roundTripsGeneratedFiles() {
    QRandomGenerator random(20240611);
    for (int i = 0; i < 3000; ++i) {
        const QByteArray file = generatedIniFile(random);
        const IniDocument document = parsed(file);
        verifyFreshlyParsed(document);
        // A plain comparison with QFAIL puts the file's number and its whole contents in the
        // message. Percent-encoding keeps control and non-ASCII bytes readable there.
        if (document.toBytes() != file)
            QFAIL(qPrintable(
                QStringLiteral("file %1 changed: %2").arg(i).arg(file.toPercentEncoding())));
    }
}

void IniParsingTest::roundTripsGeneratedFilesWithStrayBytes() {
    QRandomGenerator random(20240612);
    for (int i = 0; i < 3000; ++i) {
        // The stray bytes are put into a file that is already complete, so they can land in places
        // where the generator itself would put none.
        const QByteArray file = withStrayBytes(generatedIniFile(random), random);
        const IniDocument document = parsed(file);
        verifyFreshlyParsed(document);
        if (document.toBytes() != file)
            QFAIL(qPrintable(
                QStringLiteral("file %1 changed: %2").arg(i).arg(file.toPercentEncoding())));
    }
}

void IniParsingTest::classifiesLines_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("isKey");
    QTest::addColumn<bool>("switchedOff");
    QTest::addColumn<QString>("section");
    // key, keyText, indent, beforeEquals, afterEquals, value
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<bool>("quoted");

    // Adds a row for a line that is not a key. Its six parts are empty strings, in the column
    // order noted above.
    const auto other = [](const char* name, const QByteArray& file, int index,
                          const QString& section) {
        QTest::newRow(name) << file << index << false << false << section << QStringList(6)
                            << false;
    };
    // Adds a row for a key line. The fields must come in the noted order, since the test compares
    // them as one list.
    const auto key = [](const char* name, const QByteArray& file, int index, bool switchedOff,
                        const QString& section, const QStringList& fields, bool quoted) {
        QTest::newRow(name) << file << index << true << switchedOff << section << fields << quoted;
    };

    other("example: blank line", workedExample, 0, "");
    other("example: comment before any header", workedExample, 1, "");
    other("example: header", workedExample, 2, "display");
    // key is the form used for matching, in upper case and without the prefix; keyText keeps the
    // spelling in the file.
    key("example: active key", workedExample, 3, false, "display",
        {"RES_SCALE", "res_scale", "", " ", " ", "2.0"}, false);
    key("example: switched-off key", workedExample, 4, true, "display",
        {"MSAA", "msaa", "", "", "", "4"}, false);
    // At most one space may stand between the marker and a switched-off key. With two, the line is
    // taken as a comment.
    other("example: two spaces after the marker", workedExample, 5, "display");
    // PELLTIDE_ANISO matches as ANISO. The quotes are taken off the value and remembered in
    // quoted, so that render() can put quotes back.
    key("example: prefixed key in single quotes", workedExample, 6, false, "display",
        {"ANISO", "PELLTIDE_ANISO", "", " ", " ", "16"}, true);
    other("example: next header", workedExample, 7, "audio");

    // The blanks around the key and the equals sign each have a field, but those after the closing
    // quote have none. An edit therefore keeps the former and drops the latter.
    key("spacing kept apart from the value", "[a]\n  key =  \"a b\"  ", 1, false, "a",
        {"KEY", "key", "  ", " ", "  ", "a b"}, true);
    key("tabs", "[a]\n\tk\t=\tv\t", 1, false, "a", {"K", "k", "\t", "\t", "\t", "v"}, false);
    key("one character in single quotes", "k = 'x'", 0, false, "", {"K", "k", "", " ", " ", "x"},
        true);
    // One character cannot be both the opening and the closing quote, so it stays in the value.
    key("a lone double quote", "k = \"", 0, false, "", {"K", "k", "", " ", " ", "\""}, false);
    key("empty quotes", "k=''", 0, false, "", {"K", "k", "", "", "", ""}, true);
    key("quotes that do not match", "k=\"x'", 0, false, "", {"K", "k", "", "", "", "\"x'"}, false);
    key("comment markers belong to the value", "k = a ; b # c", 0, false, "",
        {"K", "k", "", " ", " ", "a ; b # c"}, false);
    key("carriage return inside the value", "k = a\rb\n", 0, false, "",
        {"K", "k", "", " ", " ", "a\rb"}, false);
    // With no line feed after it, the carriage return is part of the line's text, but as trailing
    // white space it is left out of the value.
    key("carriage return at the very end", "k = 1\r", 0, false, "", {"K", "k", "", " ", " ", "1"},
        false);
    key("key characters", "_a.b-c9 = 1", 0, false, "", {"_A.B-C9", "_a.b-c9", "", " ", " ", "1"},
        false);
    // Upper-casing turns ß into SS, so key has six characters and keyText five. Positions found in
    // one do not fit the other.
    key("non-ASCII letters", "größe=1", 0, false, "", {"GRÖSSE", "größe", "", "", "", "1"}, false);
    // Each of these letters takes two UTF-16 units. Testing single QChars would see surrogates,
    // which are not letters, and reject the key.
    key("letters outside the basic plane", "𝐀𝐁=1", 0, false, "", {"𝐀𝐁", "𝐀𝐁", "", "", "", "1"},
        false);
    // A vertical tab is skipped as white space but not kept in indent, unlike the plain tab above.
    // Rendering the line therefore loses it.
    key("vertical tab before the key", "\vkey = 1", 0, false, "", {"KEY", "key", "", " ", " ", "1"},
        false);
    other("key beginning with a digit", "9key = 1", 0, "");
    other("key beginning with a dash", "-key = 1", 0, "");
    other("key with a space", "two words = 1", 0, "");
    other("line beginning with an equals sign", "= 1", 0, "");
    other("no equals sign", "[a]\nkey", 1, "a");

    // The same text stands on both sides of the header. Before any header it is only a comment;
    // after [audio] it is a switched-off key.
    other("switched-off key before any header", "#msaa=4\n[audio]\n#msaa=4", 0, "");
    key("switched-off key after a header", "#msaa=4\n[audio]\n#msaa=4", 2, true, "audio",
        {"MSAA", "msaa", "", "", "", "4"}, false);
    key("semicolon and one space", "[a]\n; msaa = 4", 1, true, "a",
        {"MSAA", "msaa", "", " ", " ", "4"}, false);
    // White space before the marker goes into no field, while a tab after the marker, as in the
    // next row, is the key's indentation.
    key("tab before the marker", "[a]\n\t# msaa = 4", 1, true, "a",
        {"MSAA", "msaa", "", " ", " ", "4"}, false);
    key("tab after the marker is indentation", "[a]\n#\tmsaa=4", 1, true, "a",
        {"MSAA", "msaa", "\t", "", "", "4"}, false);
    other("marker followed by words", "[a]\n# just a note", 1, "a");
    other("two markers", "[a]\n#;k=1", 1, "a");
    // [] leaves the section empty, so the line is treated like one before any header.
    other("switched-off key in the empty section", "[]\n#k=1", 1, "");
}

void IniParsingTest::classifiesLines() {
    QFETCH(QByteArray, file);
    QFETCH(int, index);
    QFETCH(bool, isKey);
    QFETCH(bool, switchedOff);
    QFETCH(QString, section);
    QFETCH(QStringList, fields);
    QFETCH(bool, quoted);

    const IniDocument document = parsed(file);
    verifyFreshlyParsed(document);
    // The index picks one line, but the whole file has been parsed, so headers above the line take
    // effect.
    const IniLine& line = IniDocumentLines::of(document).at(index);
    QCOMPARE(line.isKey, isKey);
    QCOMPARE(line.switchedOff, switchedOff);
    QCOMPARE(line.section, section);
    const QStringList read = {line.key,          line.keyText,     line.indent,
                              line.beforeEquals, line.afterEquals, line.value};
    QCOMPARE(read, fields);
    QCOMPARE(line.quoted, quoted);
}

void IniParsingTest::followsSections_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("section");

    // The name is trimmed and put in lower case.
    QTest::newRow("spaces and capitals inside the brackets")
        << QByteArray("[ Display ]\nk=1") << "display";
    QTest::newRow("comment after the bracket") << QByteArray("[audio] ; sound\nk=1") << "audio";
    QTest::newRow("indented header") << QByteArray("  [game]\nk=1") << "game";
    // Without its closing bracket the line is no header, so the key below still belongs to [game].
    QTest::newRow("no closing bracket keeps the section")
        << QByteArray("[game]\n[broken\nk=1") << "game";
    // Empty brackets are a header all the same: they do not keep [game] going but lead back to the
    // empty section.
    QTest::newRow("empty brackets end the section") << QByteArray("[game]\n[]\nk=1") << "";
    QTest::newRow("non-ASCII name") << QByteArray("[GRÜN]\nk=1") << "grün";
    QTest::newRow("byte-order mark before the header")
        << QByteArray("\xEF\xBB\xBF[game]\nk=1") << "game";
}

void IniParsingTest::followsSections() {
    QFETCH(QByteArray, file);
    QFETCH(QString, section);

    const IniDocument document = parsed(file);
    QCOMPARE(IniDocumentLines::of(document).last().section, section);
    // Guards the rows themselves: each file must end in a key, or the section checked above might
    // be that of a comment.
    QVERIFY(IniDocumentLines::of(document).last().isKey);
}

void IniParsingTest::readsInvalidUtf8AsReplacementCharacters_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("value");

    const QChar replacement = QChar::ReplacementCharacter;
    // In these rows each invalid byte becomes one replacement character.
    QTest::newRow("stray byte") << QByteArray("[a]\nk = \xff\n") << QString(replacement);
    QTest::newRow("Latin-1 letter")
        << QByteArray("[a]\nk = M\xFCller\r\n") << QStringLiteral("M%1ller").arg(replacement);
    QTest::newRow("after a byte-order mark")
        << QByteArray("\xEF\xBB\xBFk = caf\xE9") << QStringLiteral("caf%1").arg(replacement);
    // A NUL is valid UTF-8 and stays in the value as a character. Both the input and the expected
    // text need a length, as the NUL would cut them short.
    QTest::newRow("NUL byte") << QByteArray("[a]\nk = a\0b\n", 12)
                              << QStringView(u"a\0b", 3).toString();
}

// Controls see the text; the file gets back its bytes.
void IniParsingTest::readsInvalidUtf8AsReplacementCharacters() {
    QFETCH(QByteArray, file);
    QFETCH(QString, value);

    const IniDocument document = parsed(file);
    QCOMPARE(document.value("k"), value);
    QCOMPARE(document.toBytes(), file);
}

void IniParsingTest::decodesLikeTheWholeFile_data() {
    QTest::addColumn<QByteArray>("file");
    // Joining the lines hides where they were split, so the number of lines is checked as well.
    QTest::addColumn<int>("lineCount");

    QTest::newRow("byte-order mark only") << QByteArray("\xEF\xBB\xBF") << 0;
    QTest::newRow("byte-order mark and a line feed") << QByteArray("\xEF\xBB\xBF\n") << 1;
    QTest::newRow("byte-order mark before a header") << QByteArray("\xEF\xBB\xBF[a]\nk=1") << 2;
    // Only the first mark is left out of the text; the second becomes the first character of the
    // line.
    QTest::newRow("second byte-order mark is text")
        << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBFk=1") << 1;
    QTest::newRow("zero-width no-break space later is text")
        << QByteArray("\n\xEF\xBB\xBFk=1\n\xEF\xBB\xBF") << 3;
    QTest::newRow("invalid byte before a line feed") << QByteArray("a\xE2\nb\xE2\r\n") << 2;
    QTest::newRow("sequence cut off at the end") << QByteArray("a\nb\xF0\x9F\x98") << 2;
    QTest::newRow("sequence cut off before a carriage return") << QByteArray("a\nb\xF0\x9F\r") << 2;
}

// Lines are decoded one by one; together they must read exactly as the whole file does.
void IniParsingTest::decodesLikeTheWholeFile() {
    QFETCH(QByteArray, file);
    QFETCH(int, lineCount);

    const IniDocument document = parsed(file);
    QString joined;
    for (const IniLine& line : IniDocumentLines::of(document))
        joined += line.text + line.ending;
    // fromUtf8() also skips a leading byte-order mark, so the mark is missing on both sides.
    QCOMPARE(joined, QString::fromUtf8(file));
    QCOMPARE(IniDocumentLines::of(document).size(), lineCount);
}

void IniParsingTest::rendersEditedLines_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("switchedOff");
    QTest::addColumn<QString>("text");

    // Indentation and the blanks around the equals sign come back as read; the blanks after the
    // value are dropped.
    QTest::newRow("spacing kept") << QByteArray("  k\t=  1   ") << "2" << false << "  k\t=  2";
    QTest::newRow("no spaces kept") << QByteArray("k=1") << "2" << false << "k=2";
    // A value that was read in quotes keeps them even if it does not need them, but they are
    // written as double quotes.
    QTest::newRow("single quotes become double")
        << QByteArray("k = '1'") << "2" << false << "k = \"2\"";
    // Blanks at either end would be trimmed on the next read, so such a value gets quotes. So does
    // one that begins with a quote, as the following rows show.
    QTest::newRow("leading space needs quotes")
        << QByteArray("k = 1") << " 2" << false << "k = \" 2\"";
    QTest::newRow("trailing tab needs quotes")
        << QByteArray("k = 1") << "2\t" << false << "k = \"2\t\"";
    // The quote inside is not escaped: the line simply gets one more pair around the whole value.
    QTest::newRow("leading double quote needs quotes")
        << QByteArray("k = 1") << "\"2" << false << "k = \"\"2\"";
    QTest::newRow("leading single quote needs quotes")
        << QByteArray("k = 1") << "'" << false << "k = \"'\"";
    QTest::newRow("quote inside needs none")
        << QByteArray("k = 1") << "a\"b'" << false << "k = a\"b'";
    // Holds even for a line that was read with quotes; the blank after the equals sign remains.
    QTest::newRow("empty value is never quoted")
        << QByteArray("k = \"1\"") << "" << false << "k = ";
    // The marker and one space go in front, which is the form that parsing accepts as a
    // switched-off key.
    QTest::newRow("switched off") << QByteArray("k=1") << "1" << true << "# k=1";
    // The tab, the semicolon and the space after it all go, and the line starts with its key.
    QTest::newRow("switched on drops what stood before the marker")
        << QByteArray("[a]\n\t; k = 1") << "2" << false << "k = 2";
    QTest::newRow("vertical tab before the key")
        << QByteArray("\vkey = 1") << "2" << false << "key = 2";
}

void IniParsingTest::rendersEditedLines() {
    QFETCH(QByteArray, file);
    QFETCH(QString, value);
    QFETCH(bool, switchedOff);
    QFETCH(QString, text);

    // The line is copied out before the temporary document is destroyed at the end of this
    // statement.
    IniLine line = IniDocumentLines::of(parsed(file)).last();
    const IniLine read = line;
    line.value = value;
    line.switchedOff = switchedOff;
    // Changing the fields does not touch the text, so it has to be rebuilt after both are set.
    IniDocumentLines::render(line);
    QCOMPARE(line.text, text);
    // render() may replace only the text. What was read has to survive, as it is what a later edit
    // is compared with to tell whether the line is back to its old state.
    QCOMPARE(line.readText, read.readText);
    QCOMPARE(line.ending, read.ending);
    QCOMPARE(line.readValue, read.readValue);
}

QTEST_GUILESS_MAIN(IniParsingTest)
#include "tst_iniparsing.moc"
