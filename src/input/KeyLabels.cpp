/*
 * Labels a key by trying sources in turn: the character it types on the current layout, then a
 * translated modifier name with its side, then Qt's name. SDL's own spelling is the fallback when
 * there is no keymap or Qt has no name for the key.
 */
#include "input/KeyLabels.h"

#include "input/KeyNames.h"
#include "input/KeyboardLayout.h"

#include <QCoreApplication>
#include <QKeySequence>
#include <SDL_keyboard.h>

namespace {

// Qt names a modifier without its side, which the game tells apart.
struct SidedModifier {
    SDL_Scancode scancode;
    Qt::Key key;
    bool left;
};
constexpr SidedModifier sidedModifiers[] = {
    {SDL_SCANCODE_LSHIFT, Qt::Key_Shift, true},  {SDL_SCANCODE_RSHIFT, Qt::Key_Shift, false},
    {SDL_SCANCODE_LCTRL, Qt::Key_Control, true}, {SDL_SCANCODE_RCTRL, Qt::Key_Control, false},
    {SDL_SCANCODE_LALT, Qt::Key_Alt, true},      {SDL_SCANCODE_RALT, Qt::Key_Alt, false},
    {SDL_SCANCODE_LGUI, Qt::Key_Meta, true},     {SDL_SCANCODE_RGUI, Qt::Key_Meta, false},
};

QString qtName(QKeyCombination key) {
    return QKeySequence(key).toString(QKeySequence::NativeText);
}

// Empty for a key that is not a modifier, which sends keyLabel() on to Qt's name.
QString modifierLabel(SDL_Scancode scancode) {
    for (const SidedModifier& modifier : sidedModifiers) {
        if (modifier.scancode != scancode)
            continue;
        const QString name = qtName(modifier.key);
        return modifier.left
                   ? QCoreApplication::translate("KeyLabels", "Left %1", "a modifier key").arg(name)
                   : QCoreApplication::translate("KeyLabels", "Right %1", "a modifier key")
                         .arg(name);
    }
    return {};
}

// A character as printed on a key: letters in capitals, one character each (ß stays ß).
QString printedCharacter(const QString& typed) {
    // QChar's toUpper maps one character to one, where QString's would turn ß into SS. Text of
    // more than one UTF-16 unit is left as typed.
    if (typed.size() == 1)
        return QString(typed.front().toUpper());
    return typed;
}

} // namespace

QString keyLabel(const QString& sdlName) {
    const QString spelling = scancodeNameSpelling(sdlName);
    if (spelling.isEmpty())
        return sdlName;
    KeyboardLayout& layout = KeyboardLayout::instance();
    if (!layout.hasKeymap())
        return spelling;

    const SDL_Scancode scancode = SDL_GetScancodeFromName(spelling.toUtf8().constData());
    const QString typed = layout.typedCharacter(scancode);
    // The space bar types a blank, which would make an invisible label, so it goes on to its name.
    if (!typed.isEmpty() && !typed.front().isSpace())
        return printedCharacter(typed);
    // This has to come before the Qt lookup: qtKeyOfScancode() has no entry for these modifiers,
    // so they would end up with SDL's untranslated spelling.
    if (const QString modifier = modifierLabel(scancode); !modifier.isEmpty())
        return modifier;
    const QKeyCombination key = qtKeyOfScancode(scancode);
    if (key.key() == Qt::Key_unknown)
        return spelling;
    // A keypad key still carries Qt::KeypadModifier here, which keeps its name apart from the main
    // block's.
    return qtName(key);
}
