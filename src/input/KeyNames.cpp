#include "input/KeyNames.h"

#include "input/NativeScancodes.h"

#include <QKeyEvent>
#include <SDL_keyboard.h>

namespace {

// Qt key codes to SDL scancodes, in the native tables' shape: keys outside the letter, digit
// and function-key ranges, searched front to back.
constexpr NativeKey namedKeys[] = {
    {Qt::Key_Return, SDL_SCANCODE_RETURN},
    // The main block's Enter is the same SDL key as Return; the keypad's is its own key.
    {Qt::Key_Enter, SDL_SCANCODE_RETURN},
    {Qt::Key_Escape, SDL_SCANCODE_ESCAPE},
    {Qt::Key_Backspace, SDL_SCANCODE_BACKSPACE},
    {Qt::Key_Tab, SDL_SCANCODE_TAB},
    {Qt::Key_Space, SDL_SCANCODE_SPACE},
    {Qt::Key_Left, SDL_SCANCODE_LEFT},
    {Qt::Key_Right, SDL_SCANCODE_RIGHT},
    {Qt::Key_Up, SDL_SCANCODE_UP},
    {Qt::Key_Down, SDL_SCANCODE_DOWN},
    {Qt::Key_Insert, SDL_SCANCODE_INSERT},
    {Qt::Key_Delete, SDL_SCANCODE_DELETE},
    {Qt::Key_Home, SDL_SCANCODE_HOME},
    {Qt::Key_End, SDL_SCANCODE_END},
    {Qt::Key_PageUp, SDL_SCANCODE_PAGEUP},
    {Qt::Key_PageDown, SDL_SCANCODE_PAGEDOWN},
    {Qt::Key_CapsLock, SDL_SCANCODE_CAPSLOCK},
    {Qt::Key_Print, SDL_SCANCODE_PRINTSCREEN},
    {Qt::Key_ScrollLock, SDL_SCANCODE_SCROLLLOCK},
    {Qt::Key_Pause, SDL_SCANCODE_PAUSE},
    {Qt::Key_NumLock, SDL_SCANCODE_NUMLOCKCLEAR},
    {Qt::Key_Menu, SDL_SCANCODE_APPLICATION},
    {Qt::Key_Minus, SDL_SCANCODE_MINUS},
    {Qt::Key_Equal, SDL_SCANCODE_EQUALS},
    {Qt::Key_BracketLeft, SDL_SCANCODE_LEFTBRACKET},
    {Qt::Key_BracketRight, SDL_SCANCODE_RIGHTBRACKET},
    {Qt::Key_Backslash, SDL_SCANCODE_BACKSLASH},
    {Qt::Key_Semicolon, SDL_SCANCODE_SEMICOLON},
    {Qt::Key_Apostrophe, SDL_SCANCODE_APOSTROPHE},
    {Qt::Key_Comma, SDL_SCANCODE_COMMA},
    {Qt::Key_Period, SDL_SCANCODE_PERIOD},
    {Qt::Key_Slash, SDL_SCANCODE_SLASH},
    {Qt::Key_QuoteLeft, SDL_SCANCODE_GRAVE},
};

// Keys that carry Qt::KeypadModifier. With Num Lock off the digit keys arrive as navigation
// keys; each is still the key in the same place.
constexpr NativeKey keypadKeys[] = {
    {Qt::Key_0, SDL_SCANCODE_KP_0},
    {Qt::Key_Insert, SDL_SCANCODE_KP_0},
    {Qt::Key_1, SDL_SCANCODE_KP_1},
    {Qt::Key_End, SDL_SCANCODE_KP_1},
    {Qt::Key_2, SDL_SCANCODE_KP_2},
    {Qt::Key_Down, SDL_SCANCODE_KP_2},
    {Qt::Key_3, SDL_SCANCODE_KP_3},
    {Qt::Key_PageDown, SDL_SCANCODE_KP_3},
    {Qt::Key_4, SDL_SCANCODE_KP_4},
    {Qt::Key_Left, SDL_SCANCODE_KP_4},
    {Qt::Key_5, SDL_SCANCODE_KP_5},
    {Qt::Key_Clear, SDL_SCANCODE_KP_5},
    {Qt::Key_6, SDL_SCANCODE_KP_6},
    {Qt::Key_Right, SDL_SCANCODE_KP_6},
    {Qt::Key_7, SDL_SCANCODE_KP_7},
    {Qt::Key_Home, SDL_SCANCODE_KP_7},
    {Qt::Key_8, SDL_SCANCODE_KP_8},
    {Qt::Key_Up, SDL_SCANCODE_KP_8},
    {Qt::Key_9, SDL_SCANCODE_KP_9},
    {Qt::Key_PageUp, SDL_SCANCODE_KP_9},
    {Qt::Key_Period, SDL_SCANCODE_KP_PERIOD},
    {Qt::Key_Delete, SDL_SCANCODE_KP_PERIOD},
    // Enter first: it is the name Qt gives the keypad's key.
    {Qt::Key_Enter, SDL_SCANCODE_KP_ENTER},
    {Qt::Key_Return, SDL_SCANCODE_KP_ENTER},
    {Qt::Key_Plus, SDL_SCANCODE_KP_PLUS},
    {Qt::Key_Minus, SDL_SCANCODE_KP_MINUS},
    {Qt::Key_Asterisk, SDL_SCANCODE_KP_MULTIPLY},
    {Qt::Key_Slash, SDL_SCANCODE_KP_DIVIDE},
};

SDL_Scancode offset(SDL_Scancode first, int steps) {
    return SDL_Scancode(first + steps);
}

// SDL counts its digits from 1 to 9 and then 0, as the keys sit on the keyboard.
SDL_Scancode digitScancode(int qtKey) {
    return qtKey == Qt::Key_0 ? SDL_SCANCODE_0 : offset(SDL_SCANCODE_1, qtKey - Qt::Key_1);
}

SDL_Scancode scancodeFromQtKey(int qtKey, bool keypad) {
    if (keypad)
        return findScancode(keypadKeys, quint32(qtKey));
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return offset(SDL_SCANCODE_A, qtKey - Qt::Key_A);
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return digitScancode(qtKey);
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12)
        return offset(SDL_SCANCODE_F1, qtKey - Qt::Key_F1);
    if (qtKey >= Qt::Key_F13 && qtKey <= Qt::Key_F24)
        return offset(SDL_SCANCODE_F13, qtKey - Qt::Key_F13);
    return findScancode(namedKeys, quint32(qtKey));
}

// Where Qt's platform plugin puts the key's own code: X11 and Wayland the XKB keycode as the
// scan code, Windows the scan code with the extended bit as 0x100 and the virtual key, macOS
// only the virtual key. Other platforms, such as offscreen, report none.
SDL_Scancode scancodeFromNativeCodes(const QKeyEvent& event, QStringView platformName) {
    if (platformName == u"xcb" || platformName.startsWith(u"wayland"))
        return scancodeFromXkbKeycode(event.nativeScanCode());
    if (platformName == u"windows")
        return scancodeFromWindowsKey(event.nativeScanCode(), event.nativeVirtualKey());
    if (platformName == u"cocoa")
        return scancodeFromMacVirtualKey(event.nativeVirtualKey());
    return SDL_SCANCODE_UNKNOWN;
}

// SDL's name, or an empty string for the scancodes it leaves unnamed.
QString sdlName(SDL_Scancode scancode) {
    if (scancode <= SDL_SCANCODE_UNKNOWN || scancode >= SDL_NUM_SCANCODES)
        return {};
    return QString::fromUtf8(SDL_GetScancodeName(scancode));
}

} // namespace

QString scancodeNameForKeyEvent(const QKeyEvent& event, QStringView platformName) {
    const SDL_Scancode byPosition = scancodeFromNativeCodes(event, platformName);
    if (byPosition != SDL_SCANCODE_UNKNOWN)
        return sdlName(byPosition);
    return scancodeNameForKey(event.key(), event.modifiers().testFlag(Qt::KeypadModifier));
}

QString scancodeNameForKey(int qtKey, bool keypad) {
    return sdlName(scancodeFromQtKey(qtKey, keypad));
}

QString scancodeNameSpelling(const QString& name) {
    if (name.isEmpty())
        return {};
    return sdlName(SDL_GetScancodeFromName(name.toUtf8().constData()));
}

QKeyCombination qtKeyOfScancode(int scancode) {
    const auto sdlScancode = SDL_Scancode(scancode);
    if (sdlScancode >= SDL_SCANCODE_F1 && sdlScancode <= SDL_SCANCODE_F12)
        return Qt::Key(Qt::Key_F1 + (sdlScancode - SDL_SCANCODE_F1));
    if (sdlScancode >= SDL_SCANCODE_F13 && sdlScancode <= SDL_SCANCODE_F24)
        return Qt::Key(Qt::Key_F13 + (sdlScancode - SDL_SCANCODE_F13));
    if (const quint32 key = findCode(keypadKeys, sdlScancode); key != 0)
        return QKeyCombination(Qt::KeypadModifier, Qt::Key(key));
    if (const quint32 key = findCode(namedKeys, sdlScancode); key != 0)
        return Qt::Key(key);
    return Qt::Key_unknown;
}

bool isKnownScancodeName(const QString& name) {
    // SDL finds a name whatever its case, but only its own spelling counts as known: any
    // other was typed into the file by hand.
    return !name.isEmpty() && scancodeNameSpelling(name) == name;
}
