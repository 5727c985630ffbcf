#pragma once

#include <QString>
#include <QStringList>

// The game reads keyboard bindings as SDL scancode names ("A", "Return", "Keypad 5"). The
// editor learns a binding from a Qt key press, so it needs Qt's key codes in SDL's words.

// The SDL name for the key of a Qt key press, or an empty string when SDL has none the game
// would understand. `keypad` tells whether the press carried Qt::KeypadModifier. Only the key
// code counts: Shift and Caps Lock do not change a letter's code, and a symbol that the layout
// makes with Shift has a code of its own, which has no name here.
QString scancodeNameForKey(int qtKey, bool keypad);

// Every name the editor knows, in a fixed order: the names a key press can produce on the
// main block, then the modifiers (which a press never produces but a file may name), then
// the keypad.
const QStringList& knownScancodeNames();

// Whether `name` is one of knownScancodeNames(), case-sensitively as SDL spells them.
bool isKnownScancodeName(const QString& name);
