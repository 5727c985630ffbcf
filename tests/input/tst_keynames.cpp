/*
 * Checks the translation between key presses and SDL's scancode names. A Press becomes a QKeyEvent
 * in nameFor, which passes it on with a platform name; as the platform is an argument, the tables
 * for X11, Windows and macOS can all be tested on one machine. Single rows pin down chosen keys,
 * while sweeps over whole code ranges check that each table covers a full keyboard and gives only
 * names that isKnownScancodeName accepts. The remaining tests cover name spelling, the default
 * bindings and the way from a scancode to a Qt key.
 */
#include "input/KeyNames.h"
#include "settings/Schema.h"

#include <QKeyEvent>
#include <QSet>
#include <QtTest>
#include <SDL_scancode.h>
#include <linux/input-event-codes.h>

namespace {

// The Qt key codes a key press can carry: printable Latin-1 and Qt's own special keys.
constexpr int firstPrintableKey = 0x20;
constexpr int lastLatin1Key = 0xff;
constexpr int firstSpecialKey = Qt::Key_Escape;
// From Key_Escape, 0x01000000, to here are 65536 codes. Qt::Key_unknown lies above them and is not
// part of the sweep.
constexpr int lastSpecialKey = 0x0100ffff;

// X11 and Wayland number the kernel's key codes from 8.
constexpr quint32 xkb(quint32 evdevCode) {
    // KEY_Z is 44 in the kernel's numbering, so a press of that key arrives as 52.
    return evdevCode + 8;
}

// Windows key messages: the extended bit of an E0-prefixed scan code, and virtual keys.
constexpr quint32 extended = 0x100;
constexpr quint32 vkEnd = 0x23;
constexpr quint32 vkPause = 0x13;
constexpr quint32 vkNumLock = 0x90;
constexpr quint32 vkF13 = 0x7C;
constexpr quint32 vkF24 = 0x87;

// The largest code each platform's numbering can give a key.
constexpr quint32 lastXkbKeycode = 255;
// The extended bit together with the largest one-byte scan code: 0x100 + 0xff.
constexpr quint32 lastWindowsScanCode = 0x1ff;
constexpr quint32 lastVirtualKey = 0xff;

const QString xcb = QStringLiteral("xcb");
const QString windows = QStringLiteral("windows");
const QString cocoa = QStringLiteral("cocoa");

// A key press as a platform plugin reports it: the Qt key the layout makes of it, and the
// native codes that tell where the key is.
struct Press {
    // The fields are filled in this order by the braces in the rows, so a row that needs modifiers
    // must also give both native codes. A code of 0 means none on X11 and Windows, but on macOS
    // virtual key 0 is the A key.
    int qtKey;
    quint32 scanCode = 0;
    quint32 virtualKey = 0;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

QString nameFor(const Press& press, const QString& platform) {
    // The event is only built and passed on, never sent, so the platform the test itself runs on
    // does not matter.
    const QKeyEvent event(QEvent::KeyPress, press.qtKey, press.modifiers, press.scanCode,
                          press.virtualKey, 0);
    return scancodeNameForKeyEvent(event, platform);
}

// Every name a platform's table gives for any of its codes.
QSet<QString> namesOfAllCodes(const QString& platform) {
    QSet<QString> names;
    // macOS takes the larger range here too, though its keys are told apart by the virtual keys of
    // the second loop.
    const quint32 lastCode = platform == xcb ? lastXkbKeycode : lastWindowsScanCode;
    // With Key_unknown the Qt key can give no name, so each name found must come from the native
    // code.
    for (quint32 code = 0; code <= lastCode; ++code)
        names.insert(nameFor({Qt::Key_unknown, code, 0}, platform));
    // The codes vary one at a time and not in pairs: for Windows that is 512 + 256 = 768 presses.
    // A name that needed both codes at once would not be found.
    for (quint32 virtualKey = 0; virtualKey <= lastVirtualKey; ++virtualKey)
        names.insert(nameFor({Qt::Key_unknown, 0, virtualKey}, platform));
    // Codes without a key give an empty name, which isKnownScancodeName rejects; left in, it would
    // fail everyNameByPositionIsKnown.
    names.remove(QString());
    return names;
}

// The names of the keys of full ANSI and ISO keyboards that SDL names, with the keypad and
// the navigation block.
QStringList fullKeyboardNames() {
    QStringList names;
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        names.append(QString(QLatin1Char(letter)));
    // Each digit stands for two keys, the one in the top row and the one on the keypad.
    for (char digit = '0'; digit <= '9'; ++digit) {
        names.append(QString(QLatin1Char(digit)));
        names.append(QStringLiteral("Keypad %1").arg(QLatin1Char(digit)));
    }
    // Stops at F12 because the higher function keys differ by platform;
    // tablesCoverFullKeyboards_data adds them as extra keys.
    for (int function = 1; function <= 12; ++function)
        names.append(QStringLiteral("F%1").arg(function));
    // The names are looked up in a set, so case and spacing must match exactly, as in "Numlock"
    // and "CapsLock". The extra ISO key beside the left Shift is left out, since the position
    // tables are expected to give it no name.
    names << "Escape"
          << "-"
          << "="
          << "Backspace"
          << "Tab"
          << "["
          << "]"
          << "Return"
          << "CapsLock"
          << ";"
          << "'"
          << "\\"
          << "`"
          << ","
          << "."
          << "/"
          << "Space"
          << "Left Shift"
          << "Right Shift"
          << "Left Ctrl"
          << "Right Ctrl"
          << "Left Alt"
          << "Right Alt"
          << "Left GUI"
          << "Right GUI"
          << "Application"
          << "PrintScreen"
          << "ScrollLock"
          << "Pause"
          << "Insert"
          << "Delete"
          << "Home"
          << "End"
          << "PageUp"
          << "PageDown"
          << "Left"
          << "Right"
          << "Up"
          << "Down"
          << "Numlock"
          << "Keypad /"
          << "Keypad *"
          << "Keypad -"
          << "Keypad +"
          << "Keypad Enter"
          << "Keypad .";
    return names;
}

} // namespace

// Lets a Press travel through a test data column. The macro specialises a Qt template, so it
// stands outside the unnamed namespace and ahead of the first use.
Q_DECLARE_METATYPE(Press)

class KeyNamesTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls the function ending in _data first and then runs the test of the same name
    // once for each row it added.
    void namesForKeys_data();
    void namesForKeys();
    void everyProducedNameIsKnown();
    void namesByPosition_data();
    void namesByPosition();
    void tablesCoverFullKeyboards_data();
    void tablesCoverFullKeyboards();
    void everyNameByPositionIsKnown_data();
    void everyNameByPositionIsKnown();
    void knownNames_data();
    void knownNames();
    void keyboardDefaultsAreKnown();
    void spellings_data();
    void spellings();
    void qtKeysOfScancodes_data();
    void qtKeysOfScancodes();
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
    QTest::newRow("digit 1") << int(Qt::Key_1) << false << "1";
    QTest::newRow("Return") << int(Qt::Key_Return) << false << "Return";
    // The keypad flag alone tells the two Enter keys apart: Key_Enter without it is "Return", and
    // Key_Return with it is "Keypad Enter".
    QTest::newRow("main block Enter") << int(Qt::Key_Enter) << false << "Return";
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << true << "Keypad Enter";
    QTest::newRow("Return with keypad modifier") << int(Qt::Key_Return) << true << "Keypad Enter";
    QTest::newRow("space bar") << int(Qt::Key_Space) << false << "Space";
    QTest::newRow("Print") << int(Qt::Key_Print) << false << "PrintScreen";
    QTest::newRow("F1") << int(Qt::Key_F1) << false << "F1";
    QTest::newRow("F12") << int(Qt::Key_F12) << false << "F12";
    QTest::newRow("F13") << int(Qt::Key_F13) << false << "F13";
    QTest::newRow("F24") << int(Qt::Key_F24) << false << "F24";
    // SDL's function keys end at F24, so the next one must give an empty name and not an invented
    // one.
    QTest::newRow("F25") << int(Qt::Key_F25) << false << "";
    QTest::newRow("backslash") << int(Qt::Key_Backslash) << false << "\\";
    QTest::newRow("backquote") << int(Qt::Key_QuoteLeft) << false << "`";
    // A symbol made with Shift has its own code, which SDL does not name.
    QTest::newRow("exclamation mark") << int(Qt::Key_Exclam) << false << "";
    QTest::newRow("keypad 7, Num Lock on") << int(Qt::Key_7) << true << "Keypad 7";
    // With Num Lock off the keypad reports navigation keys. The keypad flag leads them back to the
    // digit in the same place, so Home and 7 are both "Keypad 7".
    QTest::newRow("keypad 7, Num Lock off") << int(Qt::Key_Home) << true << "Keypad 7";
    QTest::newRow("keypad 1, Num Lock off") << int(Qt::Key_End) << true << "Keypad 1";
    QTest::newRow("keypad 4, Num Lock off") << int(Qt::Key_Left) << true << "Keypad 4";
    QTest::newRow("keypad 5, Num Lock off") << int(Qt::Key_Clear) << true << "Keypad 5";
    QTest::newRow("keypad 0, Num Lock off") << int(Qt::Key_Insert) << true << "Keypad 0";
    QTest::newRow("keypad period, Num Lock off") << int(Qt::Key_Delete) << true << "Keypad .";
    QTest::newRow("keypad 0") << int(Qt::Key_0) << true << "Keypad 0";
    QTest::newRow("keypad period") << int(Qt::Key_Period) << true << "Keypad .";
    QTest::newRow("keypad asterisk") << int(Qt::Key_Asterisk) << true << "Keypad *";
    QTest::newRow("keypad plus") << int(Qt::Key_Plus) << true << "Keypad +";
    QTest::newRow("keypad minus") << int(Qt::Key_Minus) << true << "Keypad -";
    QTest::newRow("keypad slash") << int(Qt::Key_Slash) << true << "Keypad /";
    // The same Qt key gives "Keypad *" with the flag. Without it the character comes from some
    // shifted key, which cannot be told from the Qt key alone.
    QTest::newRow("asterisk off the keypad") << int(Qt::Key_Asterisk) << false << "";
    QTest::newRow("letter with keypad modifier") << int(Qt::Key_A) << true << "";
    QTest::newRow("Num Lock") << int(Qt::Key_NumLock) << false << "Numlock";
    QTest::newRow("Menu") << int(Qt::Key_Menu) << false << "Application";
    // Without a native code Qt does not tell the left Shift from the right one.
    QTest::newRow("Shift") << int(Qt::Key_Shift) << false << "";
    QTest::newRow("volume key") << int(Qt::Key_VolumeUp) << false << "";
    QTest::newRow("unknown") << int(Qt::Key_unknown) << false << "";
}

void KeyNamesTest::namesForKeys() {
    // The names and types fetched must match the columns added in the _data function; the compiler
    // does not check this.
    QFETCH(int, key);
    QFETCH(bool, keypad);
    QFETCH(QString, name);
    QCOMPARE(scancodeNameForKey(key, keypad), name);
}

// A freshly captured key must never be drawn as a name the editor does not know.
void KeyNamesTest::everyProducedNameIsKnown() {
    // Returns the first offending key as text, or an empty string when there is none. That lets
    // the macro be used once for each range instead of once for each of more than 131000 calls.
    const auto check = [](int first, int last) {
        for (int key = first; key <= last; ++key) {
            for (const bool keypad : {false, true}) {
                const QString name = scancodeNameForKey(key, keypad);
                // An empty name is a proper answer for a key SDL does not name, so it is passed
                // over.
                if (!name.isEmpty() && !isKnownScancodeName(name))
                    return QStringLiteral("%1 from key 0x%2").arg(name).arg(key, 0, 16);
            }
        }
        return QString();
    };
    QCOMPARE(check(firstPrintableKey, lastLatin1Key), QString());
    QCOMPARE(check(firstSpecialKey, lastSpecialKey), QString());
}

void KeyNamesTest::namesByPosition_data() {
    QTest::addColumn<QString>("platform");
    QTest::addColumn<Press>("press");
    QTest::addColumn<QString>("name");

    // Keeps the column order in one place: platform, press, name. QTest takes row values by
    // position, so the order must follow the addColumn calls above.
    const auto row = [](const char* title, const QString& platform, const Press& press,
                        const char* name) {
        QTest::newRow(title) << platform << press << QString::fromUtf8(name);
    };

    // X11, with the German (QWERTZ) and French (AZERTY) layouts where they differ.
    row("xcb: German Y", xcb, {Qt::Key_Y, xkb(KEY_Z)}, "Z");
    row("xcb: German Z", xcb, {Qt::Key_Z, xkb(KEY_Y)}, "Y");
    row("xcb: French A", xcb, {Qt::Key_A, xkb(KEY_Q)}, "Q");
    row("xcb: A", xcb, {Qt::Key_A, xkb(KEY_A)}, "A");
    row("xcb: French 1", xcb, {Qt::Key_Ampersand, xkb(KEY_1)}, "1");
    row("xcb: 0", xcb, {Qt::Key_0, xkb(KEY_0)}, "0");
    row("xcb: German Ö", xcb, {Qt::Key_Odiaeresis, xkb(KEY_SEMICOLON)}, ";");
    row("xcb: German #", xcb, {Qt::Key_NumberSign, xkb(KEY_BACKSLASH)}, "\\");
    row("xcb: German dead circumflex", xcb, {Qt::Key_Dead_Circumflex, xkb(KEY_GRAVE)}, "`");
    row("xcb: French comma", xcb, {Qt::Key_Comma, xkb(KEY_M)}, "M");
    // The key has a code of its own but no name here, so the result must be empty; it must not
    // borrow the name of the backslash key.
    row("xcb: ISO key beside the left Shift", xcb, {Qt::Key_Less, xkb(KEY_102ND)}, "");
    // The 0 fills the virtual key's place, so that the modifier lands in the fourth field.
    row("xcb: keypad 1, Num Lock off", xcb, {Qt::Key_End, xkb(KEY_KP1), 0, Qt::KeypadModifier},
        "Keypad 1");
    row("xcb: keypad 7, Num Lock on", xcb, {Qt::Key_7, xkb(KEY_KP7), 0, Qt::KeypadModifier},
        "Keypad 7");
    row("xcb: German keypad comma", xcb, {Qt::Key_Comma, xkb(KEY_KPDOT), 0, Qt::KeypadModifier},
        "Keypad .");
    row("xcb: keypad Enter", xcb, {Qt::Key_Enter, xkb(KEY_KPENTER), 0, Qt::KeypadModifier},
        "Keypad Enter");
    row("xcb: keypad slash", xcb, {Qt::Key_Slash, xkb(KEY_KPSLASH), 0, Qt::KeypadModifier},
        "Keypad /");
    row("xcb: Num Lock", xcb, {Qt::Key_NumLock, xkb(KEY_NUMLOCK)}, "Numlock");
    row("xcb: Home", xcb, {Qt::Key_Home, xkb(KEY_HOME)}, "Home");
    row("xcb: Page Down", xcb, {Qt::Key_PageDown, xkb(KEY_PAGEDOWN)}, "PageDown");
    row("xcb: Insert", xcb, {Qt::Key_Insert, xkb(KEY_INSERT)}, "Insert");
    row("xcb: Left", xcb, {Qt::Key_Left, xkb(KEY_LEFT)}, "Left");
    row("xcb: Print Screen", xcb, {Qt::Key_Print, xkb(KEY_SYSRQ)}, "PrintScreen");
    row("xcb: Pause", xcb, {Qt::Key_Pause, xkb(KEY_PAUSE)}, "Pause");
    row("xcb: left Shift", xcb, {Qt::Key_Shift, xkb(KEY_LEFTSHIFT)}, "Left Shift");
    row("xcb: right Ctrl", xcb, {Qt::Key_Control, xkb(KEY_RIGHTCTRL)}, "Right Ctrl");
    row("xcb: AltGr", xcb, {Qt::Key_AltGr, xkb(KEY_RIGHTALT)}, "Right Alt");
    row("xcb: left Super", xcb, {Qt::Key_Super_L, xkb(KEY_LEFTMETA)}, "Left GUI");
    row("xcb: Menu", xcb, {Qt::Key_Menu, xkb(KEY_COMPOSE)}, "Application");
    row("xcb: F13", xcb, {Qt::Key_F13, xkb(KEY_F13)}, "F13");
    // A layout may give the key another meaning; the code still makes it F13.
    row("xcb: F13 as the layout's Tools key", xcb, {Qt::Key_Tools, xkb(KEY_F13)}, "F13");
    row("xcb: F24", xcb, {Qt::Key_F24, xkb(KEY_F24)}, "F24");
    row("xcb: volume key", xcb, {Qt::Key_VolumeUp, xkb(KEY_VOLUMEUP)}, "");
    // Code 255 is kernel code 247, which the table does not name, so the Qt key decides. The next
    // row does the same with no code at all.
    row("xcb: unknown code, named Qt key", xcb, {Qt::Key_B, 255}, "B");
    row("xcb: no native code", xcb, {Qt::Key_Y}, "Y");
    // Wayland shares X11's numbering, so the same code must give the same name, also under the
    // longer platform name in the next row.
    row("wayland: German Y", QStringLiteral("wayland"), {Qt::Key_Y, xkb(KEY_Z)}, "Z");
    row("wayland-egl: French A", QStringLiteral("wayland-egl"), {Qt::Key_A, xkb(KEY_Q)}, "Q");

    // Windows: scan code set 1 with the extended bit, and the virtual key.
    row("windows: German Y", windows, {Qt::Key_Y, 0x2C}, "Z");
    row("windows: French A", windows, {Qt::Key_A, 0x10}, "Q");
    row("windows: 1", windows, {Qt::Key_1, 0x02}, "1");
    row("windows: 0", windows, {Qt::Key_0, 0x0B}, "0");
    row("windows: German Ö", windows, {Qt::Key_Odiaeresis, 0x27}, ";");
    row("windows: German #", windows, {Qt::Key_NumberSign, 0x2B}, "\\");
    row("windows: backquote", windows, {Qt::Key_QuoteLeft, 0x29}, "`");
    row("windows: ISO key beside the left Shift", windows, {Qt::Key_Less, 0x56}, "");
    // Scan code 0x4F without the extended bit is the keypad's 1. The End key further down has the
    // same virtual key and the same low byte, and differs by the extended bit.
    row("windows: keypad 1, Num Lock off", windows, {Qt::Key_End, 0x4F, vkEnd, Qt::KeypadModifier},
        "Keypad 1");
    row("windows: keypad 7", windows, {Qt::Key_7, 0x47, 0, Qt::KeypadModifier}, "Keypad 7");
    row("windows: keypad Enter", windows, {Qt::Key_Enter, extended | 0x1C, 0, Qt::KeypadModifier},
        "Keypad Enter");
    row("windows: keypad slash", windows, {Qt::Key_Slash, extended | 0x35, 0, Qt::KeypadModifier},
        "Keypad /");
    row("windows: keypad period", windows, {Qt::Key_Period, 0x53, 0, Qt::KeypadModifier},
        "Keypad .");
    // Num Lock and Pause share scan code 0x45. Num Lock comes with the extended bit and Pause
    // without it, the reverse of what one might expect, and each row also carries its virtual key.
    row("windows: Num Lock", windows, {Qt::Key_NumLock, extended | 0x45, vkNumLock}, "Numlock");
    row("windows: Pause", windows, {Qt::Key_Pause, 0x45, vkPause}, "Pause");
    row("windows: Home", windows, {Qt::Key_Home, extended | 0x47}, "Home");
    row("windows: End", windows, {Qt::Key_End, extended | 0x4F, vkEnd}, "End");
    row("windows: Insert", windows, {Qt::Key_Insert, extended | 0x52}, "Insert");
    row("windows: Left", windows, {Qt::Key_Left, extended | 0x4B}, "Left");
    row("windows: left Shift", windows, {Qt::Key_Shift, 0x2A}, "Left Shift");
    // The right Shift has a scan code of its own and no extended bit, unlike the right Ctrl and
    // right Alt below, which are the left keys' codes with the bit added.
    row("windows: right Shift", windows, {Qt::Key_Shift, 0x36}, "Right Shift");
    row("windows: right Ctrl", windows, {Qt::Key_Control, extended | 0x1D}, "Right Ctrl");
    row("windows: AltGr", windows, {Qt::Key_AltGr, extended | 0x38}, "Right Alt");
    row("windows: left Windows key", windows, {Qt::Key_Meta, extended | 0x5B}, "Left GUI");
    row("windows: Menu", windows, {Qt::Key_Menu, extended | 0x5D}, "Application");
    row("windows: F13", windows, {Qt::Key_F13, 0x64, vkF13}, "F13");
    row("windows: F24", windows, {Qt::Key_F24, 0x76, vkF24}, "F24");
    // The table has nothing for this code and the Qt key has no name either, so both ways end in
    // an empty name.
    row("windows: unknown code, volume key", windows, {Qt::Key_VolumeUp, 0x1FF}, "");
    row("windows: no native code", windows, {Qt::Key_Y}, "Y");

    // macOS: the virtual key codes of the Carbon list. kVK_ANSI_A is 0, a key like any other.
    row("cocoa: German Y", cocoa, {Qt::Key_Y, 0, 0x06}, "Z");
    row("cocoa: French A", cocoa, {Qt::Key_A, 0, 0x0C}, "Q");
    // Virtual key 0 must be looked up like the others; a test for zero meaning "no code" would
    // break this key on macOS.
    row("cocoa: A", cocoa, {Qt::Key_A, 0, 0x00}, "A");
    row("cocoa: 1", cocoa, {Qt::Key_1, 0, 0x12}, "1");
    row("cocoa: 0", cocoa, {Qt::Key_0, 0, 0x1D}, "0");
    row("cocoa: German Ö", cocoa, {Qt::Key_Odiaeresis, 0, 0x29}, ";");
    row("cocoa: backslash", cocoa, {Qt::Key_Backslash, 0, 0x2A}, "\\");
    row("cocoa: ANSI backquote", cocoa, {Qt::Key_QuoteLeft, 0, 0x32}, "`");
    // The ANSI and ISO keys have different codes, 0x32 and 0x0A, but give the same name. Two codes
    // for one name are therefore allowed in this table.
    row("cocoa: ISO key left of 1", cocoa, {Qt::Key_section, 0, 0x0A}, "`");
    row("cocoa: keypad 1", cocoa, {Qt::Key_1, 0, 0x53, Qt::KeypadModifier}, "Keypad 1");
    row("cocoa: keypad 7", cocoa, {Qt::Key_7, 0, 0x59, Qt::KeypadModifier}, "Keypad 7");
    row("cocoa: keypad Enter", cocoa, {Qt::Key_Enter, 0, 0x4C, Qt::KeypadModifier}, "Keypad Enter");
    // Apple's keypad has Clear in the place of Num Lock, and the position gives the name.
    row("cocoa: keypad Clear", cocoa, {Qt::Key_Clear, 0, 0x47, Qt::KeypadModifier}, "Numlock");
    row("cocoa: Home", cocoa, {Qt::Key_Home, 0, 0x73}, "Home");
    row("cocoa: End", cocoa, {Qt::Key_End, 0, 0x77}, "End");
    row("cocoa: Help in Insert's place", cocoa, {Qt::Key_Help, 0, 0x72}, "Insert");
    row("cocoa: Left", cocoa, {Qt::Key_Left, 0, 0x7B}, "Left");
    row("cocoa: left Shift", cocoa, {Qt::Key_Shift, 0, 0x38}, "Left Shift");
    row("cocoa: right Shift", cocoa, {Qt::Key_Shift, 0, 0x3C}, "Right Shift");
    // On macOS Qt by default reports the Control key as Key_Meta and Command as Key_Control. Going
    // by the Qt key would swap the two, so the virtual key must decide.
    row("cocoa: right Control", cocoa, {Qt::Key_Meta, 0, 0x3E}, "Right Ctrl");
    row("cocoa: right Option", cocoa, {Qt::Key_Alt, 0, 0x3D}, "Right Alt");
    row("cocoa: Command", cocoa, {Qt::Key_Control, 0, 0x37}, "Left GUI");
    row("cocoa: Menu", cocoa, {Qt::Key_Menu, 0, 0x6E}, "Application");
    // On Windows and X11 the F13 key keeps its own name; here its position makes it "PrintScreen".
    row("cocoa: F13 in Print Screen's place", cocoa, {Qt::Key_F13, 0, 0x69}, "PrintScreen");
    row("cocoa: F17", cocoa, {Qt::Key_F17, 0, 0x40}, "F17");
    row("cocoa: F20", cocoa, {Qt::Key_F20, 0, 0x5A}, "F20");
    row("cocoa: volume key", cocoa, {Qt::Key_VolumeUp, 0, 0x48}, "");

    // No native codes to go by: the Qt key decides.
    row("offscreen: codes ignored", QStringLiteral("offscreen"), {Qt::Key_Y, xkb(KEY_Z), 0x06},
        "Y");
    // Even without codes the keypad modifier still counts: End with it becomes "Keypad 1", just as
    // in namesForKeys.
    row("offscreen: keypad by position", QStringLiteral("offscreen"),
        {Qt::Key_End, 0, 0, Qt::KeypadModifier}, "Keypad 1");
    row("minimal: codes ignored", QStringLiteral("minimal"), {Qt::Key_A, xkb(KEY_Q)}, "A");
}

void KeyNamesTest::namesByPosition() {
    QFETCH(QString, platform);
    QFETCH(Press, press);
    QFETCH(QString, name);
    QCOMPARE(nameFor(press, platform), name);
}

void KeyNamesTest::tablesCoverFullKeyboards_data() {
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QStringList>("extraKeys");

    QStringList f13ToF24;
    for (int function = 13; function <= 24; ++function)
        f13ToF24.append(QStringLiteral("F%1").arg(function));
    // Only "xcb" is swept, since Wayland uses the same key codes; the Wayland rows in
    // namesByPosition_data check that its platform names lead to the same table.
    QTest::newRow("X11 and Wayland") << xcb << f13ToF24;
    QTest::newRow("Windows") << windows << f13ToF24;
    // Apple's keyboards print F13 to F15 in the places of Print Screen, Scroll Lock and Pause,
    // and have no keys beyond F19 or F20.
    QTest::newRow("macOS") << cocoa << QStringList{"F16", "F17", "F18", "F19", "F20", "Keypad ="};
}

void KeyNamesTest::tablesCoverFullKeyboards() {
    QFETCH(QString, platform);
    QFETCH(QStringList, extraKeys);
    const QSet<QString> names = namesOfAllCodes(platform);
    // Collects the missing names before comparing, so that one gap does not hide the others.
    QStringList missing;
    for (const QString& name : fullKeyboardNames() + extraKeys) {
        if (!names.contains(name))
            missing.append(name);
    }
    QCOMPARE(missing, QStringList());
}

void KeyNamesTest::everyNameByPositionIsKnown_data() {
    QTest::addColumn<QString>("platform");
    QTest::newRow("X11") << xcb;
    QTest::newRow("Windows") << windows;
    QTest::newRow("macOS") << cocoa;
}

// Ties the position tables to isKnownScancodeName: a name that a table gives but the check rejects
// would make a key the user has just pressed look like an unknown one.
void KeyNamesTest::everyNameByPositionIsKnown() {
    QFETCH(QString, platform);
    QStringList unknown;
    for (const QString& name : namesOfAllCodes(platform)) {
        if (!isKnownScancodeName(name))
            unknown.append(name);
    }
    QCOMPARE(unknown, QStringList());
}

void KeyNamesTest::knownNames_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("known");

    QTest::newRow("modifier") << "Left Shift" << true;
    QTest::newRow("keypad slash") << "Keypad /" << true;
    QTest::newRow("Return") << "Return" << true;
    QTest::newRow("F13") << "F13" << true;
    QTest::newRow("Menu key") << "Application" << true;
    QTest::newRow("Num Lock") << "Numlock" << true;
    QTest::newRow("a name only SDL's own list holds") << "Keypad = (AS400)" << true;
    // The check is exact about case, unlike scancodeNameSpelling, which turns this same text into
    // "Left Shift".
    QTest::newRow("modifier in lower case") << "left shift" << false;
    QTest::newRow("keypad name in lower case") << "keypad /" << false;
    QTest::newRow("letter in lower case") << "q" << false;
    QTest::newRow("Num Lock as Qt spells it") << "NumLock" << false;
    QTest::newRow("Qt's name for Enter") << "Enter" << false;
    QTest::newRow("X11 key name") << "Hyper_L" << false;
    // Blanks are not trimmed, so " A" is unknown although "A" is known.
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
    // The message carries the binding's key, so a failure tells which default has the unknown
    // name.
    for (const Binding& binding : keyboardBindings())
        QVERIFY2(isKnownScancodeName(binding.defaultValue), qPrintable(binding.key));
}

// SDL reads a name whatever its case; the spelling is how two names are found to be one key.
void KeyNamesTest::spellings_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("spelling");

    QTest::newRow("own spelling") << "Z"
                                  << "Z";
    // "z" and "Z" both lead to "Z", so two bindings can be compared by their spellings even if one
    // was typed by hand.
    QTest::newRow("letter in lower case") << "z"
                                          << "Z";
    QTest::newRow("modifier in lower case") << "left shift"
                                            << "Left Shift";
    QTest::newRow("keypad name in capitals") << "KEYPAD 5"
                                             << "Keypad 5";
    // A name SDL does not know gives an empty spelling and is not handed back unchanged. Two
    // different unknown names thus have equal spellings, so a caller has to treat empty as no key.
    QTest::newRow("X11 key name") << "Hyper_L"
                                  << "";
    QTest::newRow("empty") << ""
                           << "";
}

void KeyNamesTest::spellings() {
    QFETCH(QString, name);
    QFETCH(QString, spelling);
    QCOMPARE(scancodeNameSpelling(name), spelling);
}

// The Qt keys by which Qt names keys in texts, for the keys that type no character.
void KeyNamesTest::qtKeysOfScancodes_data() {
    // The scancode travels as an int, which is why each row casts the SDL constant.
    QTest::addColumn<int>("scancode");
    QTest::addColumn<QKeyCombination>("key");

    QTest::newRow("Space") << int(SDL_SCANCODE_SPACE) << QKeyCombination(Qt::Key_Space);
    QTest::newRow("Return") << int(SDL_SCANCODE_RETURN) << QKeyCombination(Qt::Key_Return);
    QTest::newRow("Page Up") << int(SDL_SCANCODE_PAGEUP) << QKeyCombination(Qt::Key_PageUp);
    QTest::newRow("F12") << int(SDL_SCANCODE_F12) << QKeyCombination(Qt::Key_F12);
    QTest::newRow("F24") << int(SDL_SCANCODE_F24) << QKeyCombination(Qt::Key_F24);
    // The keypad modifier is part of the expected value: without it the result would be the 5 of
    // the top row.
    QTest::newRow("keypad 5") << int(SDL_SCANCODE_KP_5)
                              << QKeyCombination(Qt::KeypadModifier, Qt::Key_5);
    QTest::newRow("keypad Enter") << int(SDL_SCANCODE_KP_ENTER)
                                  << QKeyCombination(Qt::KeypadModifier, Qt::Key_Enter);
    QTest::newRow("Menu key") << int(SDL_SCANCODE_APPLICATION) << QKeyCombination(Qt::Key_Menu);
    // A scancode without a counterpart in Qt must give Key_unknown, which callers can test for.
    QTest::newRow("no key of Qt's")
        << int(SDL_SCANCODE_NONUSBACKSLASH) << QKeyCombination(Qt::Key_unknown);
}

void KeyNamesTest::qtKeysOfScancodes() {
    QFETCH(int, scancode);
    QFETCH(QKeyCombination, key);
    QCOMPARE(qtKeyOfScancode(scancode), key);
}

QTEST_MAIN(KeyNamesTest)
#include "tst_keynames.moc"
