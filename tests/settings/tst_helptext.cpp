/*
 * Compares the HTML that helpHtml and docToHtml produce with exact expected strings, styles and
 * spacing included. helpHtml is tried on the msaa entry from the schema and on settings filled in
 * by hand, in its brief form (false) and its full form (true). The parts come in a fixed order:
 * help text, then a link or the documentation, then the setting's names. docToHtml is tested alone
 * on how it splits and lays out text.
 */
#include "settings/HelpText.h"
#include "settings/Schema.h"

#include <QtTest>

namespace {

// Shared by the brief and the full test. The wording has to match the msaa entry that findSetting
// returns, so a change to that help text must be repeated here.
const QString msaaHelp = QStringLiteral(
    "<p style='margin:0 0 12px 0'>Multisampling, which smooths the stepped edges on high-contrast "
    "lines like the goal net. Costs some graphics performance.</p>");
// The closing paragraph of both forms: the key as the file spells it, then the variable, which is
// the key in capitals behind the prefix.
const QString msaaNames = QStringLiteral("<p style='margin:16px 0 0 0'><i>In pelltide.ini: "
                                         "<b>msaa</b> &nbsp;&nbsp; As a variable: "
                                         "<b>PELLTIDE_MSAA</b></i></p>");

} // namespace

class HelpTextTest : public QObject {
    Q_OBJECT

private slots:
    void briefHelpOfSchemaSetting();
    void fullHelpOfSchemaSetting();
    void pageNoteHasNoCaption();
    void helpIsEscaped();
    void namesAreFilledInOneStep();
    void onlyWhatTheSettingHas_data();
    void onlyWhatTheSettingHas();
    void documentation_data();
    void documentation();
};

void HelpTextTest::briefHelpOfSchemaSetting() {
    // The brief form offers a link in place of the documentation.
    const QString expected =
        msaaHelp + "<p style='margin:0'><a href='pelltide:technical'>Technical details</a></p>" +
        msaaNames;
    QCOMPARE(helpHtml(findSetting(QStringLiteral("msaa")), false), expected);
}

void HelpTextTest::fullHelpOfSchemaSetting() {
    // In the full form the caption and the documentation take the place of the link, while the
    // help text and the names stay the same.
    const QString expected =
        msaaHelp +
        "<p style='margin:0 0 8px 0'><i>The setting's own documentation, as shipped with the "
        "game:</i></p>"
        "<p style='margin:0 0 8px 0'>Multisampling. Init-time only. 1 is the default and 4 is "
        "the only other value worth setting.</p>" +
        msaaNames;
    QCOMPARE(helpHtml(findSetting(QStringLiteral("msaa")), true), expected);
}

// The Keyboard and Controller pages explain themselves with notes that are not the game's
// documentation, so their full help shows the text without the caption.
void HelpTextTest::pageNoteHasNoCaption() {
    // docFromGame keeps its default and key stays empty, so neither the caption nor the paragraph
    // with the names is expected.
    Setting note;
    note.help = QStringLiteral("Click a button, then press the key.");
    // The single line feed turns into a space, and the blank line starts a second paragraph.
    note.doc = QStringLiteral("The keys are SDL names,\nas the game reads them.\n\nEsc cancels.");

    QCOMPARE(helpHtml(note, true),
             QStringLiteral("<p style='margin:0 0 12px 0'>Click a button, then press the key.</p>"
                            "<p style='margin:0 0 8px 0'>The keys are SDL names, as the game "
                            "reads them.</p>"
                            "<p style='margin:0 0 8px 0'>Esc cancels.</p>"));
    // The link depends on there being documentation, not on whether it came from the game.
    QCOMPARE(helpHtml(note, false),
             QStringLiteral("<p style='margin:0 0 12px 0'>Click a button, then press the key.</p>"
                            "<p style='margin:0'><a href='pelltide:technical'>Technical "
                            "details</a></p>"));
}

void HelpTextTest::helpIsEscaped() {
    Setting setting;
    // The tags in the help must show up as text, not turn the word bold, and the quotes become
    // entities too.
    setting.help = QStringLiteral("Fish & chips <b>cost</b> \"5\"");
    setting.doc = QStringLiteral("a < b && c > d");
    setting.key = QStringLiteral("a&b");
    // Brings in the caption, which is markup of its own and must stay unescaped beside the escaped
    // text.
    setting.docFromGame = true;

    QCOMPARE(helpHtml(setting, true),
             QStringLiteral("<p style='margin:0 0 12px 0'>Fish &amp; chips &lt;b&gt;cost&lt;/b&gt; "
                            "&quot;5&quot;</p>"
                            "<p style='margin:0 0 8px 0'><i>The setting's own documentation, "
                            "as shipped with the game:</i></p>"
                            "<p style='margin:0 0 8px 0'>a &lt; b &amp;&amp; c &gt; d</p>"
                            "<p style='margin:16px 0 0 0'><i>In pelltide.ini: <b>a&amp;b</b> "
                            "&nbsp;&nbsp; As a variable: <b>PELLTIDE_A&B</b></i></p>"));
}

void HelpTextTest::namesAreFilledInOneStep() {
    Setting setting;
    // Filling in the key first and the variable in a second arg() call would replace the %2 inside
    // the key with the variable name. Both names have to go in together, so odd%2key comes out
    // whole.
    setting.key = QStringLiteral("odd%2key");
    QCOMPARE(helpHtml(setting, false),
             QStringLiteral("<p style='margin:16px 0 0 0'><i>In pelltide.ini: <b>odd%2key</b> "
                            "&nbsp;&nbsp; As a variable: <b>PELLTIDE_ODD%2KEY</b></i></p>"));
}

void HelpTextTest::onlyWhatTheSettingHas_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("help");
    QTest::addColumn<bool>("expanded");
    QTest::addColumn<QString>("expected");

    QTest::newRow("empty setting, brief") << ""
                                          << "" << false << "";
    // Even the full form gives nothing, not an empty paragraph or a lone caption.
    QTest::newRow("empty setting, full") << ""
                                         << "" << true << "";
    // A key that already has the prefix does not get a second one in the variable name, and the
    // file name keeps its own capitals.
    QTest::newRow("key only")
        << "PELLTIDE_Res_Scale"
        << "" << true
        << "<p style='margin:16px 0 0 0'><i>In pelltide.ini: <b>PELLTIDE_Res_Scale</b> "
           "&nbsp;&nbsp; As a variable: <b>PELLTIDE_RES_SCALE</b></i></p>";
    QTest::newRow("help only, no link without documentation")
        << ""
        << "Just this." << false << "<p style='margin:0 0 12px 0'>Just this.</p>";
}

void HelpTextTest::onlyWhatTheSettingHas() {
    QFETCH(QString, key);
    QFETCH(QString, help);
    QFETCH(bool, expanded);
    QFETCH(QString, expected);

    Setting setting;
    setting.key = key;
    setting.help = help;
    // Set for every row while doc stays empty, so the rows show that the flag alone brings out no
    // caption.
    setting.docFromGame = true;
    QCOMPARE(helpHtml(setting, expanded), expected);
}

void HelpTextTest::documentation_data() {
    QTest::addColumn<QString>("doc");
    QTest::addColumn<QString>("expected");

    // Expected wrappers: p for running text, div for an indented block that keeps its layout.
    const QString p = QStringLiteral("<p style='margin:0 0 8px 0'>%1</p>");
    const QString div = QStringLiteral("<div style='margin:0 0 8px 0'>%1</div>");

    QTest::newRow("one line") << "Frame rate cap in Hz." << p.arg("Frame rate cap in Hz.");
    // Any run of spaces, tabs and line feeds shrinks to one space, and the line feed at the end
    // leaves nothing behind.
    QTest::newRow("line breaks join with single spaces")
        << "as a fraction of\nfull travel.  Raise\t it\n"
        << p.arg("as a fraction of full "
                 "travel. Raise it");
    QTest::newRow("blank line starts a paragraph")
        << "First.\n\nSecond." << p.arg("First.") + p.arg("Second.");
    // Spaces become &nbsp; and line feeds become <br>, since HTML would otherwise fold the block
    // into one line.
    QTest::newRow("indented block keeps its layout")
        << "  key_a = X\n  key_b = Z"
        << div.arg("&nbsp;&nbsp;key_a&nbsp;=&nbsp;X<br>&nbsp;&nbsp;key_b&nbsp;=&nbsp;Z");
    // Escaping has to come before the spaces are replaced, or the ampersand of each &nbsp; would
    // be escaped as well.
    QTest::newRow("indented block is escaped")
        << "  a<b & c" << div.arg("&nbsp;&nbsp;a&lt;b&nbsp;&amp;&nbsp;c");
    // A block keeps its layout only if all its lines are indented; here the second is not, so the
    // first loses its indent too.
    QTest::newRow("one unindented line joins the block")
        << "  key_a = X\nkey_b = Z" << p.arg("key_a = X key_b = Z");
    // Each block is judged by itself, so indented and running text can alternate.
    QTest::newRow("indented block between paragraphs")
        << "Example:\n\n  fps_limit = 60\n\nDone."
        << p.arg("Example:") + div.arg("&nbsp;&nbsp;fps_limit&nbsp;=&nbsp;60") + p.arg("Done.");
    // The text is cut at each pair of line feeds, giving "a", an empty piece and "b"; empty pieces
    // are kept.
    QTest::newRow("four line feeds leave an empty paragraph")
        << "a\n\n\n\nb" << p.arg("a") + p.arg("") + p.arg("b");
    // The same cut leaves an empty piece before and after the text.
    QTest::newRow("blank line at both ends") << "\n\nmiddle\n\n"
                                             << p.arg("") + p.arg("middle") + p.arg("");
    QTest::newRow("paragraph is escaped")
        << "x < y & \"z\"" << p.arg("x &lt; y &amp; &quot;z&quot;");
}

void HelpTextTest::documentation() {
    QFETCH(QString, doc);
    QFETCH(QString, expected);
    QCOMPARE(docToHtml(doc), expected);
}

QTEST_GUILESS_MAIN(HelpTextTest)
#include "tst_helptext.moc"
