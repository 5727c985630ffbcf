/*
 * Checks the two halves of the key name code against each other: scancodeNameForKey(), which turns
 * a Qt key code and a keypad flag into a name, and the list of known names behind
 * isKnownScancodeName(). Tables pin single keys and list positions, a sweep over the key codes
 * shows that the first half produces only names the second accepts, and the keyboard defaults of
 * the settings schema must be in the list too. An empty name means that the key cannot be bound.
 */
#include "settings/Schema.h"
#include "ui/KeyNames.h"

#include <QSet>
#include <QtTest>

namespace {

// The Qt key codes a key press can carry: printable Latin-1 and Qt's own special keys.
constexpr int firstPrintableKey = 0x20;
constexpr int lastLatin1Key = 0xff;
constexpr int firstSpecialKey = Qt::Key_Escape;
// Together with the line above this spans 0x10000 codes, that is 65536, starting at 0x01000000.
constexpr int lastSpecialKey = 0x0100ffff;

// The list is made of three blocks in this order: 78 main names, 6 modifiers and 16 keypad names,
// 100 in all. Adding a name shifts the positions after it, so these counts and the rows below
// change together.
constexpr qsizetype mainBlockNameCount = 78;
constexpr qsizetype modifierNameCount = 6;
constexpr qsizetype knownNameCount = 100;

} // namespace

class KeyNamesTest : public QObject {
    Q_OBJECT

private slots:
    void namesForKeys_data();
    void namesForKeys();
    void everyProducedNameIsKnown();
    void knownNamesInOrder_data();
    void knownNamesInOrder();
    void knownNamesAreDistinct();
    void knownNames_data();
    void knownNames();
    void keyboardDefaultsAreKnown();
};

void KeyNamesTest::namesForKeys_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("keypad");
    QTest::addColumn<QString>("name");

    // Shift and Caps Lock do not change the code Qt reports for a letter.
    QTest::newRow("letter") << int(Qt::Key_S) << false << "S";
    QTest::newRow("first letter") << int(Qt::Key_A) << false << "A";
    QTest::newRow("last letter") << int(Qt::Key_Z) << false << "Z";
    QTest::newRow("digit") << int(Qt::Key_0) << false << "0";
    QTest::newRow("Return") << int(Qt::Key_Return) << false << "Return";
    // Both Return and Enter exist as Qt codes, but the keypad flag alone decides between "Return"
    // and "Keypad Enter", as the next two rows show.
    QTest::newRow("main block Enter") << int(Qt::Key_Enter) << false << "Return";
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << true << "Keypad Enter";
    QTest::newRow("Return with keypad modifier") << int(Qt::Key_Return) << true << "Keypad Enter";
    QTest::newRow("space bar") << int(Qt::Key_Space) << false << "Space";
    QTest::newRow("Print") << int(Qt::Key_Print) << false << "PrintScreen";
    QTest::newRow("F1") << int(Qt::Key_F1) << false << "F1";
    QTest::newRow("F12") << int(Qt::Key_F12) << false << "F12";
    // Function keys have names up to F12 only.
    QTest::newRow("F13") << int(Qt::Key_F13) << false << "";
    QTest::newRow("backslash") << int(Qt::Key_Backslash) << false << "\\";
    QTest::newRow("backquote") << int(Qt::Key_QuoteLeft) << false << "`";
    // A symbol made with Shift has its own code, which SDL does not name.
    QTest::newRow("exclamation mark") << int(Qt::Key_Exclam) << false << "";
    QTest::newRow("keypad 7, Num Lock on") << int(Qt::Key_7) << true << "Keypad 7";
    // With Num Lock off, Qt reports the 7 of the keypad as Home. The flag must then lead to no
    // name, or the key would be bound as the separate Home key.
    QTest::newRow("keypad 7, Num Lock off") << int(Qt::Key_Home) << true << "";
    QTest::newRow("keypad arrow") << int(Qt::Key_Left) << true << "";
    QTest::newRow("keypad 0") << int(Qt::Key_0) << true << "Keypad 0";
    QTest::newRow("keypad period") << int(Qt::Key_Period) << true << "Keypad .";
    QTest::newRow("keypad asterisk") << int(Qt::Key_Asterisk) << true << "Keypad *";
    QTest::newRow("keypad plus") << int(Qt::Key_Plus) << true << "Keypad +";
    QTest::newRow("keypad minus") << int(Qt::Key_Minus) << true << "Keypad -";
    QTest::newRow("keypad slash") << int(Qt::Key_Slash) << true << "Keypad /";
    // The asterisk has a name only with the keypad flag, unlike the digits, which have one name on
    // each block.
    QTest::newRow("asterisk off the keypad") << int(Qt::Key_Asterisk) << false << "";
    QTest::newRow("letter with keypad modifier") << int(Qt::Key_A) << true << "";
    QTest::newRow("Num Lock") << int(Qt::Key_NumLock) << false << "";
    QTest::newRow("Menu") << int(Qt::Key_Menu) << false << "";
    QTest::newRow("Shift") << int(Qt::Key_Shift) << false << "";
    QTest::newRow("unknown") << int(Qt::Key_unknown) << false << "";
}

void KeyNamesTest::namesForKeys() {
    QFETCH(int, key);
    QFETCH(bool, keypad);
    QFETCH(QString, name);
    QCOMPARE(scancodeNameForKey(key, keypad), name);
}

// A freshly captured key must never be drawn as a name the editor does not know.
void KeyNamesTest::everyProducedNameIsKnown() {
    // Returns a text for the first name that is not in the list, with the key in hexadecimal, or
    // an empty string when the range passes. Comparing with an empty string thus prints the
    // offending key on failure.
    const auto check = [](int first, int last) {
        for (int key = first; key <= last; ++key) {
            // Each code is tried with and without the keypad flag, because the flag alone can
            // change the name.
            for (const bool keypad : {false, true}) {
                const QString name = scancodeNameForKey(key, keypad);
                if (!name.isEmpty() && !isKnownScancodeName(name))
                    return QStringLiteral("%1 from key 0x%2").arg(name).arg(key, 0, 16);
            }
        }
        return QString();
    };
    QCOMPARE(check(firstPrintableKey, lastLatin1Key), QString());
    QCOMPARE(check(firstSpecialKey, lastSpecialKey), QString());
}

void KeyNamesTest::knownNamesInOrder_data() {
    QTest::addColumn<qsizetype>("position");
    QTest::addColumn<QString>("name");

    QTest::newRow("first letter") << qsizetype(0) << "A";
    QTest::newRow("last letter") << qsizetype(25) << "Z";
    QTest::newRow("first digit") << qsizetype(26) << "0";
    // Two Qt keys give this name, yet the list holds it once: letters take 0 to 25, digits 26 to
    // 35, Return 36, and Escape follows directly at 37.
    QTest::newRow("Return once") << qsizetype(36) << "Return";
    QTest::newRow("after Return") << qsizetype(37) << "Escape";
    QTest::newRow("F1 after the one Return") << qsizetype(55) << "F1";
    QTest::newRow("last of the main block") << mainBlockNameCount - 1 << "`";
    QTest::newRow("first modifier") << mainBlockNameCount << "Left Shift";
    // 78 + 6 - 1 = 83, so the keypad names begin at 84.
    QTest::newRow("last modifier") << mainBlockNameCount + modifierNameCount - 1 << "Right Alt";
    QTest::newRow("first keypad name") << mainBlockNameCount + modifierNameCount << "Keypad 0";
    // The ten digits take 84 to 93, which puts Enter at 94 and leaves five more names up to 99.
    QTest::newRow("keypad Enter after the digits")
        << mainBlockNameCount + modifierNameCount + 10 << "Keypad Enter";
    QTest::newRow("last keypad name") << knownNameCount - 1 << "Keypad /";
}

void KeyNamesTest::knownNamesInOrder() {
    QFETCH(qsizetype, position);
    QFETCH(QString, name);
    // The size comes first: if it is wrong the test stops here, before at() could be asked for a
    // position beyond the end.
    QCOMPARE(knownScancodeNames().size(), knownNameCount);
    QCOMPARE(knownScancodeNames().at(position), name);
}

void KeyNamesTest::knownNamesAreDistinct() {
    const QStringList& names = knownScancodeNames();
    // A set drops repeated values, so a duplicate would make it smaller than the list.
    QCOMPARE(QSet<QString>(names.cbegin(), names.cend()).size(), names.size());
}

void KeyNamesTest::knownNames_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("known");

    QTest::newRow("modifier") << "Left Shift" << true;
    QTest::newRow("keypad slash") << "Keypad /" << true;
    QTest::newRow("Return") << "Return" << true;
    // Names must match exactly; neither case nor blanks are forgiven, as the rows below show for
    // other blocks.
    QTest::newRow("modifier in lower case") << "left shift" << false;
    QTest::newRow("keypad name in lower case") << "keypad /" << false;
    QTest::newRow("letter in lower case") << "q" << false;
    // SDL names F13, but no key press here produces it.
    QTest::newRow("F13") << "F13" << false;
    // A press of Enter is captured as "Return", so Qt's own word for the key is not a name.
    QTest::newRow("Qt's name for Enter") << "Enter" << false;
    QTest::newRow("surrounding blank") << " A" << false;
    QTest::newRow("empty") << "" << false;
}

void KeyNamesTest::knownNames() {
    QFETCH(QString, name);
    QFETCH(bool, known);
    QCOMPARE(isKnownScancodeName(name), known);
}

// The defaults are what a new file shows; none of them may look like a hand-typed name.
void KeyNamesTest::keyboardDefaultsAreKnown() {
    // Failure reports the setting's key, which leads straight to the default to correct.
    for (const Binding& binding : keyboardBindings())
        QVERIFY2(isKnownScancodeName(binding.defaultValue), qPrintable(binding.key));
}

// Names are looked up without any widget, so a QCoreApplication is enough and no display is
// needed.
QTEST_GUILESS_MAIN(KeyNamesTest)
#include "tst_keynames.moc"
