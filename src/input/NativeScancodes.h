#pragma once

#include <QtGlobal>
#include <SDL_scancode.h>
#include <algorithm>
#include <span>

// Each windowing system tells a key's position in a numbering of its own; these tables turn
// it into SDL's scancode, which is the key's USB HID keyboard usage. Each table covers full
// ANSI and ISO keyboards, the keypad, the navigation block and the function keys up to F24
// as far as the platform's keyboards have them; a code it does not hold gives
// SDL_SCANCODE_UNKNOWN.

// X11 and Wayland on Linux: the XKB keycode, which is the kernel's evdev key code plus 8.
SDL_Scancode scancodeFromXkbKeycode(quint32 keycode);

// Windows: the scan code of scan code set 1, with 0x100 added for keys sent with the 0xE0
// prefix (the extended bit of the key message), and the virtual-key code.
SDL_Scancode scancodeFromWindowsKey(quint32 scanCode, quint32 virtualKey);

// macOS: the virtual key code of the Carbon key-code list (kVK_ANSI_A is 0).
SDL_Scancode scancodeFromMacVirtualKey(quint32 virtualKey);

// The other way, for asking the platform's keymap what a key types: the XKB keycode and the
// Windows scan code (0x1xx for the E0-prefixed keys) of a scancode, or 0 for a key the table
// does not hold.
quint32 xkbKeycodeOfScancode(SDL_Scancode scancode);
quint32 windowsScanCodeOfScancode(SDL_Scancode scancode);

// One row of a table: a platform's code for a key and that key's SDL scancode.
struct NativeKey {
    quint32 code;
    SDL_Scancode scancode;
};

inline SDL_Scancode findScancode(std::span<const NativeKey> table, quint32 code) {
    const auto row = std::ranges::find(table, code, &NativeKey::code);
    return row == table.end() ? SDL_SCANCODE_UNKNOWN : row->scancode;
}

// The first code of a table for `scancode`; 0 when it has none.
inline quint32 findCode(std::span<const NativeKey> table, SDL_Scancode scancode) {
    const auto row = std::ranges::find(table, scancode, &NativeKey::scancode);
    return row == table.end() ? 0 : row->code;
}
