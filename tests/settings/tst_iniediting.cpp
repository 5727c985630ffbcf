/*
 * Pins down how IniDocument finds keys and edits an ini file while leaving alone the bytes it was
 * not asked to change. Fixed examples come first: edits() parses a row's file, runs its edit and
 * compares the bytes written out. Then generated files, made from fixed seeds so that a failure
 * comes back on the next run, check two general rules: undoing an edit restores the file, and an
 * edit touches one line only. Comparisons are made on bytes rather than text, because decoding
 * would hide differences in invalid UTF-8.
 */
#include "GeneratedIni.h"
#include "settings/IniDocument.h"
#include "settings/IniDocumentLines.h"

#include <QtTest>
#include <algorithm>
#include <functional>

using Edit = std::function<void(IniDocument&)>;
// Lets a data column hold an Edit, so that a row can carry code; the macro has to stand outside
// any namespace.
Q_DECLARE_METATYPE(Edit)

namespace {

// Each call builds a new document, so no edit carries over from one row to the next.
IniDocument parsed(const QByteArray& bytes) {
    IniDocument document;
    document.parse(bytes);
    return document;
}

// MSAA stands here switched off and then twice active, so it is clear which line wins. VSYNC and
// DATA exist only behind comment markers, each twice with different values. The fps_limit line has
// two spaces after its marker, which makes it prose and not a switched-off key.
const QByteArray lookupFile = "k0 = before any section\n"
                              "[display]\n"
                              "#msaa=4\n"
                              "Msaa = 2\n"
                              "PELLTIDE_MSAA = 8\n"
                              "; vsync = 1\n"
                              "[audio]\n"
                              "# vsync = 0\n"
                              "audio = \"1\"\n"
                              "#  fps_limit = 60\n"
                              "[paths]\n"
                              ";data = C:/Games\n"
                              "# data = D:/Games\n";

// A key value that no file of the generator holds.
const QString changed = QStringLiteral("§changed§");

} // namespace

class IniEditingTest : public QObject {
    Q_OBJECT

private slots:
    void looksUpKeys();
    void edits_data();
    void edits();
    void valueAfterSetIsWhatWasSet_data();
    void valueAfterSetIsWhatWasSet();
    void editsBackGiveTheFileBytes_data();
    void editsBackGiveTheFileBytes();
    void editsKeepTheOtherLinesBytes();
};

void IniEditingTest::looksUpKeys() {
    const IniDocument document = parsed(lookupFile);

    // The first active line wins: "Msaa = 2" comes before "PELLTIDE_MSAA = 8", and the earlier
    // "#msaa=4" does not count.
    QCOMPARE(document.value("msaa"), "2");
    // Lookups ignore case, the prefix and spaces around the name.
    QCOMPARE(document.value(" pelltide_Msaa "), "2");
    QCOMPARE(document.value("audio"), "1");
    QCOMPARE(document.value("k0"), "before any section");
    // A key that exists only behind a comment marker counts as absent here, so the fallback is
    // returned.
    QCOMPARE(document.value("vsync", "fallback"), "fallback");
    QCOMPARE(document.value("absent", "fallback"), "fallback");
    QVERIFY(document.isSet("MSAA"));
    QVERIFY(!document.isSet("vsync"));
    QVERIFY(!document.isSet("fps_limit"));

    QCOMPARE(document.switchedOffValue("msaa"), "4");
    // The first switched-off line wins, the one in [display], not the later one in [audio].
    QCOMPARE(document.switchedOffValue("VSYNC"), "1");
    QCOMPARE(document.switchedOffValue("data"), "C:/Games");
    // An active line is no switched-off value, so the result is a null string, as for a key that
    // is nowhere.
    QCOMPARE(document.switchedOffValue("audio"), QString());
    QCOMPARE(document.switchedOffValue("fps_limit"), QString());

    QCOMPARE(document.sectionOf("msaa"), "display");
    QCOMPARE(document.sectionOf("audio"), "audio");
    // With no active line, the first switched-off line tells the section.
    QCOMPARE(document.sectionOf("vsync"), "display");
    // An empty result has two meanings: the key stands before any section, or it is absent.
    QCOMPARE(document.sectionOf("k0"), QString());
    QCOMPARE(document.sectionOf("absent"), QString());

    // Names come in capitals without the prefix, in file order and once each, although MSAA has
    // two active lines.
    QCOMPARE(document.activeKeys(), (QStringList{"K0", "MSAA", "AUDIO"}));
    // MSAA is missing because it also has an active line.
    QCOMPARE(document.switchedOffOnlyKeys(), (QStringList{"VSYNC", "DATA"}));
}

void IniEditingTest::edits_data() {
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<QByteArray>("after");

    // The inner lambda copies its arguments, since it runs in edits(), long after this call has
    // returned.
    const auto set = [](const QString& key, const QString& value, const QString& section) {
        return Edit([=](IniDocument& document) { document.setValue(key, value, section); });
    };

    // Values that go back to what the file held.
    QTest::newRow("same value leaves spacing and quotes")
        << QByteArray("[a]\n  k =  '4'  \r\n") << set("K", "4", "a")
        << QByteArray("[a]\n  k =  '4'  \r\n");
    // Going back to the value that was read brings back the whole line as read, even the spaces at
    // its end, which a changed line loses.
    QTest::newRow("changed and back gives the read text")
        << QByteArray("[a]\n  k\t= 1   \r\nj=2") << Edit([](IniDocument& document) {
               document.setValue("k", "2", "a");
               document.setValue("k", "1", "a");
           })
        << QByteArray("[a]\n  k\t= 1   \r\nj=2");
    QTest::newRow("changed and back after a quoted value")
        << QByteArray("[a]\nk = \"x y\" ") << Edit([](IniDocument& document) {
               document.setValue("k", "z", "a");
               document.setValue("k", "x y", "a");
           })
        << QByteArray("[a]\nk = \"x y\" ");
    // The line returns to its old comment, '4' and tabs included, instead of being commented out
    // anew with the value 8. The section "audio" has no effect, because the key already has a
    // place in [display]. The bare marker above is not a key and stays.
    QTest::newRow("switched on and off restores the comment as read")
        << QByteArray("[display]\n\t;  \n\t; msaa\t= '4' \n[audio]\n")
        << Edit([](IniDocument& document) {
               document.setValue("MSAA", "8", "audio");
               document.switchOff("msaa");
           })
        << QByteArray("[display]\n\t;  \n\t; msaa\t= '4' \n[audio]\n");

    // Changing values in place.
    QTest::newRow("changed value keeps the line's spacing")
        << QByteArray("[a]\n  k\t=  1   \r\n") << set("k", "2", "")
        << QByteArray("[a]\n  k\t=  2\r\n");
    // A changed value goes into double quotes, even where the old one had single quotes.
    QTest::newRow("quoted value stays quoted")
        << QByteArray("[a]\nk='1'\n") << set("k", "2", "") << QByteArray("[a]\nk=\"2\"\n");
    // The section argument only says where a new key goes; it does not choose among existing
    // lines, so the line in [a] changes and the one in [b] stays.
    QTest::newRow("only the first active line changes")
        << QByteArray("[a]\n#k=0\nk=1\n[b]\nk=1\n") << set("k", "2", "b")
        << QByteArray("[a]\n#k=0\nk=2\n[b]\nk=1\n");
    QTest::newRow("key before any section")
        << QByteArray("k=1\n[a]\n") << set("k", "2", "a") << QByteArray("k=2\n[a]\n");

    // Switching on.
    QTest::newRow("switched on in place, in its own section")
        << QByteArray("[display]\n# msaa = 4\n[audio]\n") << set("MSAA", "8", "audio")
        << QByteArray("[display]\nmsaa = 8\n[audio]\n");
    // Everything up to the key goes: the tab, the marker and the space after it.
    QTest::newRow("switched on loses what stood before the marker")
        << QByteArray("[a]\n\t# k = 1\n") << set("k", "2", "a") << QByteArray("[a]\nk = 2\n");
    QTest::newRow("first switched-off line is switched on")
        << QByteArray("[a]\n;k=1\n#k=2\n") << set("k", "3", "a") << QByteArray("[a]\nk=3\n#k=2\n");
    // Ahead of the first header a commented line is prose, so the key is added to [a]. An active
    // line in the same place does count as a key.
    QTest::newRow("comment before any section is not a key")
        << QByteArray("#k=1\n[a]\nj=1\n") << set("k", "2", "a")
        << QByteArray("#k=1\n[a]\nj=1\nk = 2\n");

    // Adding lines.
    QTest::newRow("new key goes before the blank lines ending its section")
        << QByteArray("[display]\nmsaa = 1\n\n \n[audio]\naudio = 1\n")
        << set("vsync", "0", "Display")
        << QByteArray("[display]\nmsaa = 1\nvsync = 0\n\n \n[audio]\naudio = 1\n");
    // When a section appears more than once, its last appearance receives the key, still ahead of
    // the blank lines that close it.
    QTest::newRow("new key goes to the section's last stretch")
        << QByteArray("[a]\nx=1\n[b]\ny=1\n[a]\nz=1\n\n[c]\n") << set("w", "1", "a")
        << QByteArray("[a]\nx=1\n[b]\ny=1\n[a]\nz=1\nw = 1\n\n[c]\n");
    QTest::newRow("new key right after a bare header")
        << QByteArray("[a]\n\n[b]\n") << set("w", "1", "a") << QByteArray("[a]\nw = 1\n\n[b]\n");
    // Without that line feed the new key would run on from "audio = 1".
    QTest::newRow("last line gets a line feed first")
        << QByteArray("[audio]\naudio = 1") << set("log_audio", "0", "audio")
        << QByteArray("[audio]\naudio = 1\nlog_audio = 0\n");
    QTest::newRow("empty section means misc, created after a blank line")
        << QByteArray("[display]\nmsaa = 1") << set("frame_graph", "1", "")
        << QByteArray("[display]\nmsaa = 1\n\n[misc]\nframe_graph = 1\n");
    // The section name is written in lower case, and the blank line already there serves as the
    // separator.
    QTest::newRow("no second blank line before a created section")
        << QByteArray("[display]\r\nmsaa = 1\r\n\r\n") << set("unlock_all", "1", "GAME")
        << QByteArray("[display]\r\nmsaa = 1\r\n\r\n[game]\r\nunlock_all = 1\r\n");
    // With no line feed behind it, the carriage return belongs to the text of "k = 1". The line is
    // then closed with a line feed, the file's own ending, so the bytes read \r\n, and a blank
    // line follows.
    QTest::newRow("carriage return at the very end stays in the text")
        << QByteArray("[a]\nk = 1\r") << set("j", "2", "b")
        << QByteArray("[a]\nk = 1\r\n\n[b]\nj = 2\n");
    // Nothing comes before the header, so no blank line is put there.
    QTest::newRow("empty document gets the header first")
        << QByteArray() << set("k", "1", "game") << QByteArray("[game]\nk = 1\n");
    // The name is trimmed, loses its prefix and goes to lower case.
    QTest::newRow("new key in lower case without the prefix")
        << QByteArray() << set(" PELLTIDE_Res_Scale ", "2.0", "display")
        << QByteArray("[display]\nres_scale = 2.0\n");
    // Dropping one prefix would write pelltide_x, which a later lookup would take for the key X.
    // The full spelling is kept so that the line still names the key that was set.
    QTest::newRow("new key with a doubled prefix keeps the one that names it")
        << QByteArray() << set("Pelltide_Pelltide_X", "1", "a")
        << QByteArray("[a]\nPelltide_Pelltide_X = 1\n");
    // Without the prefix the name would begin with a digit.
    QTest::newRow("new key with a digit after the prefix keeps the prefix")
        << QByteArray() << set("PELLTIDE_9X", "1", "a") << QByteArray("[a]\nPELLTIDE_9X = 1\n");
    // The lower case would be xß, which Qt capitalises to XSS, a different key; so the spelling
    // given is kept.
    QTest::newRow("new key whose lower case names another key")
        << QByteArray() << set("Xẞ", "1", "a") << QByteArray("[a]\nXẞ = 1\n");
    // Unquoted, the outer spaces would be lost when the file is read again.
    QTest::newRow("new value with spaces is quoted")
        << QByteArray() << set("k", " a ", "a") << QByteArray("[a]\nk = \" a \"\n");
    QTest::newRow("new key with an empty value")
        << QByteArray() << set("k", "", "a") << QByteArray("[a]\nk = \n");
    // An empty value is still a value: the line stays and is not removed or commented out.
    QTest::newRow("added key set to the empty text stays a key")
        << QByteArray("[a]\nj=1\n") << Edit([](IniDocument& document) {
               document.setValue("k", "1", "a");
               document.setValue("k", "", "a");
           })
        << QByteArray("[a]\nj=1\nk = \n");
    // An added line has no earlier comment to go back to, so it is commented out like any active
    // line.
    QTest::newRow("added key switched off")
        << QByteArray("[a]\n") << Edit([](IniDocument& document) {
               document.setValue("k", "1", "a");
               document.switchOff("k");
           })
        << QByteArray("[a]\n# k = 1\n");
    // The commented line is used again where it stands, so the section "b" is neither needed nor
    // created.
    QTest::newRow("added key switched off and on again")
        << QByteArray("[a]\n") << Edit([](IniDocument& document) {
               document.setValue("k", "1", "a");
               document.switchOff("k");
               document.setValue("k", "2", "b");
           })
        << QByteArray("[a]\nk = 2\n");

    // Added lines end as the file's first line with an ending does.
    QTest::newRow("new key in a CR LF file") << QByteArray("[a]\r\nj = 1\r\n") << set("k", "2", "a")
                                             << QByteArray("[a]\r\nj = 1\r\nk = 2\r\n");
    QTest::newRow("new section in a CR LF file")
        << QByteArray("[a]\r\nj = 1\r\n") << set("k", "2", "b")
        << QByteArray("[a]\r\nj = 1\r\n\r\n[b]\r\nk = 2\r\n");
    // The file's ending also closes the unfinished last line.
    QTest::newRow("CR LF file without a final line feed gets a new key")
        << QByteArray("[a]\r\nj = 1") << set("k", "2", "a")
        << QByteArray("[a]\r\nj = 1\r\nk = 2\r\n");
    QTest::newRow("CR LF file without a final line feed gets a new section")
        << QByteArray("[a]\r\nj = 1") << set("k", "2", "b")
        << QByteArray("[a]\r\nj = 1\r\n\r\n[b]\r\nk = 2\r\n");
    // The first ending decides for all added lines, while lines already there keep theirs, mixed
    // or not.
    QTest::newRow("mixed endings follow the first, CR LF")
        << QByteArray("[a]\r\nj = 1\n\n") << set("k", "2", "b")
        << QByteArray("[a]\r\nj = 1\n\n[b]\r\nk = 2\r\n");
    QTest::newRow("mixed endings follow the first, line feed")
        << QByteArray("[a]\nj = 1\r\n") << set("k", "2", "b")
        << QByteArray("[a]\nj = 1\r\n\n[b]\nk = 2\n");
    // The choice of ending is made from the file as read, so it survives the removal of the only
    // line that showed it.
    QTest::newRow("CR LF kept after the lines that had it are removed")
        << QByteArray("k=1\r\n") << Edit([](IniDocument& document) {
               document.remove("k");
               document.setValue("j", "2", "a");
           })
        << QByteArray("[a]\r\nj = 2\r\n");
    QTest::newRow("file without a line ending gets line feeds")
        << QByteArray("j = 1") << set("k", "2", "b") << QByteArray("j = 1\n\n[b]\nk = 2\n");
    // Without a line feed the whole file is one line and shows no ending to copy, so line feeds
    // are used. The one that closes this line happens to follow its last carriage return.
    QTest::newRow("lone carriage return is no ending")
        << QByteArray("[a]\rj = 1\r") << set("k", "2", "b")
        << QByteArray("[a]\rj = 1\r\n\n[b]\nk = 2\n");
    // Mixes the cases above: vsync goes ahead of a blank line, log_audio after an unfinished line,
    // and [misc] and [game] are each created behind a blank line of their own.
    QTest::newRow("several new keys and sections in a CR LF file")
        << QByteArray("[display]\r\nmsaa = 1\r\n\r\n[audio]\r\naudio = 1")
        << Edit([](IniDocument& document) {
               document.setValue("vsync", "0", "display");
               document.setValue("log_audio", "1", "audio");
               document.setValue("frame_graph", "1", "");
               document.setValue("unlock_all", "1", "game");
           })
        << QByteArray("[display]\r\nmsaa = 1\r\nvsync = 0\r\n\r\n[audio]\r\naudio = 1\r\n"
                      "log_audio = 1\r\n\r\n[misc]\r\nframe_graph = 1\r\n\r\n[game]\r\n"
                      "unlock_all = 1\r\n");

    // Lines nobody changed keep their bytes, UTF-8 or not; changed lines are written in UTF-8.
    QTest::newRow("Latin-1 comment beside an edited key")
        << QByteArray("[a]\r\n# caf\xE9\r\nk = 1\r\n") << set("k", "2", "a")
        << QByteArray("[a]\r\n# caf\xE9\r\nk = 2\r\n");
    QTest::newRow("stray bytes around an edited key")
        << QByteArray("[a]\nj = \xFF\nk = 1\n\xFF") << set("k", "2", "a")
        << QByteArray("[a]\nj = \xFF\nk = 2\n\xFF");
    // The invalid byte is read as a replacement character, so the value set here differs from the
    // value read and the line is written anew. The same byte in the line of j is not touched.
    QTest::newRow("edited value that held invalid bytes is written in UTF-8")
        << QByteArray("[a]\nk = M\xFCller\nj = M\xFCller\n") << set("k", "M\u00FCller", "a")
        << QByteArray("[a]\nk = M\xC3\xBCller\nj = M\xFCller\n");
    // The value read holds a replacement character. Setting it again must match what was read and
    // bring back the byte FC, not write EF BF BD in its place.
    QTest::newRow("value with invalid bytes changed and back")
        << QByteArray("[a]\nk = M\xFCller\n") << Edit([](IniDocument& document) {
               const QString read = document.value("k");
               document.setValue("k", "x", "a");
               document.setValue("k", read, "a");
           })
        << QByteArray("[a]\nk = M\xFCller\n");
    QTest::newRow("switched off and on again beside invalid bytes")
        << QByteArray("[a]\n\x80\n;k = \xE9\n") << Edit([](IniDocument& document) {
               document.setValue("k", "1", "a");
               document.switchOff("k");
           })
        << QByteArray("[a]\n\x80\n;k = \xE9\n");
    // The lengths are given because a NUL would end the literal early: 11 bytes before, and 13
    // after "# " is added.
    QTest::newRow("switched off beside NUL bytes")
        << QByteArray("[a]\n\0\xFF\nk=1\n", 11) << Edit([](IniDocument& d) { d.switchOff("k"); })
        << QByteArray("[a]\n\0\xFF\n# k=1\n", 13);
    QTest::newRow("removed key beside Latin-1")
        << QByteArray("[a]\nk=1\n; \xE9t\xE9\n") << Edit([](IniDocument& d) { d.remove("k"); })
        << QByteArray("[a]\n; \xE9t\xE9\n");
    QTest::newRow("new key after a Latin-1 line")
        << QByteArray("[a]\nj = caf\xE9") << set("k", "1", "a")
        << QByteArray("[a]\nj = caf\xE9\nk = 1\n");

    // A byte-order mark stays at the start of the file, whatever happens to the first line.
    QTest::newRow("byte-order mark kept when the first line changes")
        << QByteArray("\xEF\xBB\xBFk=1\n") << set("k", "2", "a") << QByteArray("\xEF\xBB\xBFk=2\n");
    // The mark belongs to the file and not to its first line, so it moves on to whatever line
    // comes first.
    QTest::newRow("byte-order mark kept when the first line is removed")
        << QByteArray("\xEF\xBB\xBFk=1\n[a]\n") << Edit([](IniDocument& d) { d.remove("k"); })
        << QByteArray("\xEF\xBB\xBF[a]\n");
    QTest::newRow("byte-order mark before a section that gets a key")
        << QByteArray("\xEF\xBB\xBF[display]\r\nmsaa = 1\r\n") << set("vsync", "0", "display")
        << QByteArray("\xEF\xBB\xBF[display]\r\nmsaa = 1\r\nvsync = 0\r\n");
    // A file with nothing but the mark counts as empty, so no blank line is put before the header.
    QTest::newRow("only a byte-order mark") << QByteArray("\xEF\xBB\xBF") << set("k", "1", "game")
                                            << QByteArray("\xEF\xBB\xBF[game]\nk = 1\n");
    QTest::newRow("byte-order mark, Latin-1 and CR LF")
        << QByteArray("\xEF\xBB\xBF; caf\xE9\r\n[display]\r\nmsaa = 1\r\n")
        << Edit([](IniDocument& document) {
               document.setValue("msaa", "4", "display");
               document.setValue("frame_graph", "1", "");
           })
        << QByteArray("\xEF\xBB\xBF; caf\xE9\r\n[display]\r\nmsaa = 4\r\n\r\n[misc]\r\n"
                      "frame_graph = 1\r\n");

    // Switching off and removing.
    QTest::newRow("switched off without spaces")
        << QByteArray("[a]\nkey=1\n") << Edit([](IniDocument& d) { d.switchOff("KEY"); })
        << QByteArray("[a]\n# key=1\n");
    // Unlike setValue, which changes one line, this reaches each active line of the key in all
    // sections and keeps its spelling.
    QTest::newRow("every active line switched off")
        << QByteArray("[a]\nk=1\n[b]\nPELLTIDE_K = 2\n")
        << Edit([](IniDocument& d) { d.switchOff("k"); })
        << QByteArray("[a]\n# k=1\n[b]\n# PELLTIDE_K = 2\n");
    // The line was active when read, so there is no earlier comment to restore; "# " goes before
    // the changed line with its indent, giving three spaces after the marker.
    QTest::newRow("changed value switched off shows the change")
        << QByteArray("[a]\n  k = 1\n") << Edit([](IniDocument& document) {
               document.setValue("k", "2", "a");
               document.switchOff("k");
           })
        << QByteArray("[a]\n#   k = 2\n");
    // A key that is already off or does not exist stays as it is, with no second marker and no new
    // line.
    QTest::newRow("switching off adds nothing")
        << QByteArray("[a]\n#k=1\n") << Edit([](IniDocument& document) {
               document.switchOff("k");
               document.switchOff("absent");
           })
        << QByteArray("[a]\n#k=1\n");
    // Prose comments stay, and the last line is not given a line feed it did not have.
    QTest::newRow("remove deletes active and switched-off lines, nothing else")
        << QByteArray("[a]\n; note\nk=1\n#k=0\n[b]\nK = 2\nj=3")
        << Edit([](IniDocument& d) { d.remove("pelltide_k"); })
        << QByteArray("[a]\n; note\n[b]\nj=3");
}

void IniEditingTest::edits() {
    QFETCH(QByteArray, before);
    QFETCH(Edit, edit);
    QFETCH(QByteArray, after);

    IniDocument document = parsed(before);
    edit(document);
    QCOMPARE(document.toBytes(), after);
}

void IniEditingTest::valueAfterSetIsWhatWasSet_data() {
    QTest::addColumn<QByteArray>("file");

    QTest::newRow("active line") << QByteArray("[a]\nk = 1\n");
    QTest::newRow("switched-off line") << QByteArray("[a]\n# k = 1\n");
    QTest::newRow("absent") << QByteArray("[a]\nj = 1\n");
}

void IniEditingTest::valueAfterSetIsWhatWasSet() {
    QFETCH(QByteArray, file);

    IniDocument document = parsed(file);
    // All values go through the same document, so each one replaces the line the one before it
    // left. The lone quote and the value with quotes of its own check that reading back strips
    // only the quotes that writing added.
    for (const QString value : {"2", "", " padded ", "'", "\"x\"", "1"}) {
        document.setValue("K", value, "a");
        // The fallback tells a key set to the empty text from a key that is missing: the first
        // must give "" here.
        QCOMPARE(document.value("k", "fallback"), value);
        QVERIFY(document.isSet("k"));
        QCOMPARE(document.sectionOf("k"), "a");
        // What is written reads back as the same value.
        QCOMPARE(parsed(document.toBytes()).value("k", "fallback"), value);
    }
    // In all three rows the key is active by now, so switching it off has to leave it listed as
    // switched off only.
    document.switchOff("k");
    QVERIFY(!document.isSet("k"));
    QCOMPARE(document.switchedOffOnlyKeys(), QStringList{"K"});
    document.remove("k");
    // The header and other keys may remain, but no line of any kind names the key any more.
    QCOMPARE(document.sectionOf("k"), QString());
}

void IniEditingTest::editsBackGiveTheFileBytes_data() {
    QTest::addColumn<bool>("strayBytes");

    QTest::newRow("UTF-8") << false;
    QTest::newRow("stray bytes") << true;
}

// For every key of many generated files: a value changed and put back, or a switched-off key
// switched on and off again, gives back the file byte for byte.
void IniEditingTest::editsBackGiveTheFileBytes() {
    QFETCH(bool, strayBytes);

    QRandomGenerator random(7);
    for (int i = 0; i < 1000; ++i) {
        QByteArray file = generatedIniFile(random);
        if (strayBytes)
            file = withStrayBytes(file, random);
        IniDocument document = parsed(file);
        // The keys are edited one after another in the same document and the bytes are compared
        // after each, so anything a key leaves behind shows up at that key.
        for (const QString& key : document.activeKeys()) {
            const QString original = document.value(key);
            // The section can stay empty, as the key already has a line and none is added.
            document.setValue(key, changed, "");
            QCOMPARE(document.value(key), changed);
            // The value goes back in decoded form, which for stray bytes is not what the file
            // held; the match with the value read is what restores the bytes.
            document.setValue(key, original, "");
            QCOMPARE(document.toBytes(), file);
        }
        for (const QString& key : document.switchedOffOnlyKeys()) {
            document.setValue(key, changed, "");
            QCOMPARE(document.value(key), changed);
            // Switching off must bring back the comment as read, with its own marker and spacing,
            // not a new "# " line.
            document.switchOff(key);
            QCOMPARE(document.toBytes(), file);
        }
    }
}

// For every active key of many generated files with stray bytes: changing its value rewrites
// that one line in UTF-8, with its ending, and leaves every other line's bytes as they were.
void IniEditingTest::editsKeepTheOtherLinesBytes() {
    const QByteArray byteOrderMark = "\xEF\xBB\xBF";
    QRandomGenerator random(11);
    for (int i = 0; i < 1000; ++i) {
        const QByteArray file = withStrayBytes(generatedIniFile(random), random);
        const IniDocument read = parsed(file);
        for (const QString& key : read.activeKeys()) {
            // A new copy for each key, so that the result differs from the file by one edit only.
            IniDocument document = read;
            document.setValue(key, changed, "");
            const QList<IniLine>& lines = IniDocumentLines::of(document);
            // Finds the line setValue changed, the first active one of that key. Without the check
            // on switchedOff, a comment further up with the same key could be found instead.
            const auto edited = std::find_if(lines.cbegin(), lines.cend(), [&](const IniLine& l) {
                return l.isKey && !l.switchedOff && l.key == key;
            });
            QVERIFY(edited != lines.cend());
            // Changing a value adds and removes no lines, so this index also fits the pieces of
            // the original file below.
            const qsizetype index = edited - lines.cbegin();

            // Cutting at line feeds alone leaves the carriage return of a CR LF ending on its
            // piece, and stray bytes stay as they are.
            QList<QByteArray> expected = file.split('\n');
            // The mark is not part of the first line's text, so it has to be put back when that
            // line is the edited one.
            const bool marked = index == 0 && file.startsWith(byteOrderMark);
            // The new text comes from the document itself, so this proves which bytes change and
            // not how a value is written; the rows of edits() cover that. The line feed comes back
            // with join(), so only the carriage return is added here.
            expected[index] = (marked ? byteOrderMark : QByteArray()) + edited->text.toUtf8() +
                              (edited->ending == "\r\n" ? "\r" : "");
            QCOMPARE(document.toBytes(), expected.join('\n'));
        }
    }
}

QTEST_GUILESS_MAIN(IniEditingTest)
#include "tst_iniediting.moc"
