#pragma once

#include <QString>
#include <QStringView>
#include <Qt>

class QKeyEvent;

// The game reads keyboard bindings as SDL scancode names ("A", "Return", "Keypad 5"). A
// scancode is a key's position, not its label: SDL's "Z" is the key left of X on every
// keyboard, the one a German layout prints Y on. Every name here comes from SDL itself, so
// the editor writes exactly what the game parses.

// The SDL name of the key of a key press. Where the platform (Qt's platform name, such as
// "xcb", "wayland", "windows" or "cocoa") reports the key's native code, the name follows the
// key's position whatever the layout and Num Lock; otherwise, and for codes the platform's
// table does not hold, it comes from the Qt key code as scancodeNameForKey() finds it. Empty
// when SDL has no name for the key.
QString scancodeNameForKeyEvent(const QKeyEvent& event, QStringView platformName);

// The SDL name for a Qt key code, for key presses that carry no native code. `keypad` tells
// whether the press carried Qt::KeypadModifier. A Qt key code follows the layout, so a letter
// or symbol is named after what it types; the keypad keys are named by position whether Num
// Lock made them digits or navigation keys. Empty when SDL has no name for the key.
QString scancodeNameForKey(int qtKey, bool keypad);

// SDL's own spelling of the key that SDL reads from `name`, which it reads whatever the case
// ("z" is "Z"); empty when SDL reads no key from it. Two names stand for the same key when their
// spellings are equal.
QString scancodeNameSpelling(const QString& name);

// The Qt key of the key at SDL scancode `scancode`, with Qt::KeypadModifier for the keypad's,
// as Qt names it in texts; Qt::Key_unknown for a key Qt gives no name of its own.
QKeyCombination qtKeyOfScancode(int scancode);

// Whether SDL reads `name` as a scancode whose own name is exactly `name`: "F13" and
// "Application" are known, "left shift" is not, although SDL would accept it.
bool isKnownScancodeName(const QString& name);
