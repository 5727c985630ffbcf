#include "input/NativeScancodes.h"

namespace {

// The kernel's evdev key codes, named as in linux/input-event-codes.h.
constexpr NativeKey evdevKeys[] = {
    {1, SDL_SCANCODE_ESCAPE},        // KEY_ESC
    {2, SDL_SCANCODE_1},             // KEY_1
    {3, SDL_SCANCODE_2},             // KEY_2
    {4, SDL_SCANCODE_3},             // KEY_3
    {5, SDL_SCANCODE_4},             // KEY_4
    {6, SDL_SCANCODE_5},             // KEY_5
    {7, SDL_SCANCODE_6},             // KEY_6
    {8, SDL_SCANCODE_7},             // KEY_7
    {9, SDL_SCANCODE_8},             // KEY_8
    {10, SDL_SCANCODE_9},            // KEY_9
    {11, SDL_SCANCODE_0},            // KEY_0
    {12, SDL_SCANCODE_MINUS},        // KEY_MINUS
    {13, SDL_SCANCODE_EQUALS},       // KEY_EQUAL
    {14, SDL_SCANCODE_BACKSPACE},    // KEY_BACKSPACE
    {15, SDL_SCANCODE_TAB},          // KEY_TAB
    {16, SDL_SCANCODE_Q},            // KEY_Q
    {17, SDL_SCANCODE_W},            // KEY_W
    {18, SDL_SCANCODE_E},            // KEY_E
    {19, SDL_SCANCODE_R},            // KEY_R
    {20, SDL_SCANCODE_T},            // KEY_T
    {21, SDL_SCANCODE_Y},            // KEY_Y
    {22, SDL_SCANCODE_U},            // KEY_U
    {23, SDL_SCANCODE_I},            // KEY_I
    {24, SDL_SCANCODE_O},            // KEY_O
    {25, SDL_SCANCODE_P},            // KEY_P
    {26, SDL_SCANCODE_LEFTBRACKET},  // KEY_LEFTBRACE
    {27, SDL_SCANCODE_RIGHTBRACKET}, // KEY_RIGHTBRACE
    {28, SDL_SCANCODE_RETURN},       // KEY_ENTER
    {29, SDL_SCANCODE_LCTRL},        // KEY_LEFTCTRL
    {30, SDL_SCANCODE_A},            // KEY_A
    {31, SDL_SCANCODE_S},            // KEY_S
    {32, SDL_SCANCODE_D},            // KEY_D
    {33, SDL_SCANCODE_F},            // KEY_F
    {34, SDL_SCANCODE_G},            // KEY_G
    {35, SDL_SCANCODE_H},            // KEY_H
    {36, SDL_SCANCODE_J},            // KEY_J
    {37, SDL_SCANCODE_K},            // KEY_K
    {38, SDL_SCANCODE_L},            // KEY_L
    {39, SDL_SCANCODE_SEMICOLON},    // KEY_SEMICOLON
    {40, SDL_SCANCODE_APOSTROPHE},   // KEY_APOSTROPHE
    {41, SDL_SCANCODE_GRAVE},        // KEY_GRAVE
    {42, SDL_SCANCODE_LSHIFT},       // KEY_LEFTSHIFT
    // Also the ISO keyboard's key left of Return (# on a German layout).
    {43, SDL_SCANCODE_BACKSLASH},    // KEY_BACKSLASH
    {44, SDL_SCANCODE_Z},            // KEY_Z
    {45, SDL_SCANCODE_X},            // KEY_X
    {46, SDL_SCANCODE_C},            // KEY_C
    {47, SDL_SCANCODE_V},            // KEY_V
    {48, SDL_SCANCODE_B},            // KEY_B
    {49, SDL_SCANCODE_N},            // KEY_N
    {50, SDL_SCANCODE_M},            // KEY_M
    {51, SDL_SCANCODE_COMMA},        // KEY_COMMA
    {52, SDL_SCANCODE_PERIOD},       // KEY_DOT
    {53, SDL_SCANCODE_SLASH},        // KEY_SLASH
    {54, SDL_SCANCODE_RSHIFT},       // KEY_RIGHTSHIFT
    {55, SDL_SCANCODE_KP_MULTIPLY},  // KEY_KPASTERISK
    {56, SDL_SCANCODE_LALT},         // KEY_LEFTALT
    {57, SDL_SCANCODE_SPACE},        // KEY_SPACE
    {58, SDL_SCANCODE_CAPSLOCK},     // KEY_CAPSLOCK
    {59, SDL_SCANCODE_F1},           // KEY_F1
    {60, SDL_SCANCODE_F2},           // KEY_F2
    {61, SDL_SCANCODE_F3},           // KEY_F3
    {62, SDL_SCANCODE_F4},           // KEY_F4
    {63, SDL_SCANCODE_F5},           // KEY_F5
    {64, SDL_SCANCODE_F6},           // KEY_F6
    {65, SDL_SCANCODE_F7},           // KEY_F7
    {66, SDL_SCANCODE_F8},           // KEY_F8
    {67, SDL_SCANCODE_F9},           // KEY_F9
    {68, SDL_SCANCODE_F10},          // KEY_F10
    {69, SDL_SCANCODE_NUMLOCKCLEAR}, // KEY_NUMLOCK
    {70, SDL_SCANCODE_SCROLLLOCK},   // KEY_SCROLLLOCK
    // The keypad reports the same codes whatever Num Lock makes of its keys.
    {71, SDL_SCANCODE_KP_7},      // KEY_KP7
    {72, SDL_SCANCODE_KP_8},      // KEY_KP8
    {73, SDL_SCANCODE_KP_9},      // KEY_KP9
    {74, SDL_SCANCODE_KP_MINUS},  // KEY_KPMINUS
    {75, SDL_SCANCODE_KP_4},      // KEY_KP4
    {76, SDL_SCANCODE_KP_5},      // KEY_KP5
    {77, SDL_SCANCODE_KP_6},      // KEY_KP6
    {78, SDL_SCANCODE_KP_PLUS},   // KEY_KPPLUS
    {79, SDL_SCANCODE_KP_1},      // KEY_KP1
    {80, SDL_SCANCODE_KP_2},      // KEY_KP2
    {81, SDL_SCANCODE_KP_3},      // KEY_KP3
    {82, SDL_SCANCODE_KP_0},      // KEY_KP0
    {83, SDL_SCANCODE_KP_PERIOD}, // KEY_KPDOT
    // The ISO keyboard's key right of the left Shift (< and > on European layouts).
    {86, SDL_SCANCODE_NONUSBACKSLASH}, // KEY_102ND
    {87, SDL_SCANCODE_F11},            // KEY_F11
    {88, SDL_SCANCODE_F12},            // KEY_F12
    {96, SDL_SCANCODE_KP_ENTER},       // KEY_KPENTER
    {97, SDL_SCANCODE_RCTRL},          // KEY_RIGHTCTRL
    {98, SDL_SCANCODE_KP_DIVIDE},      // KEY_KPSLASH
    {99, SDL_SCANCODE_PRINTSCREEN},    // KEY_SYSRQ
    // AltGr on layouts that have it.
    {100, SDL_SCANCODE_RALT},      // KEY_RIGHTALT
    {102, SDL_SCANCODE_HOME},      // KEY_HOME
    {103, SDL_SCANCODE_UP},        // KEY_UP
    {104, SDL_SCANCODE_PAGEUP},    // KEY_PAGEUP
    {105, SDL_SCANCODE_LEFT},      // KEY_LEFT
    {106, SDL_SCANCODE_RIGHT},     // KEY_RIGHT
    {107, SDL_SCANCODE_END},       // KEY_END
    {108, SDL_SCANCODE_DOWN},      // KEY_DOWN
    {109, SDL_SCANCODE_PAGEDOWN},  // KEY_PAGEDOWN
    {110, SDL_SCANCODE_INSERT},    // KEY_INSERT
    {111, SDL_SCANCODE_DELETE},    // KEY_DELETE
    {117, SDL_SCANCODE_KP_EQUALS}, // KEY_KPEQUAL
    {119, SDL_SCANCODE_PAUSE},     // KEY_PAUSE
    {121, SDL_SCANCODE_KP_COMMA},  // KEY_KPCOMMA
    {125, SDL_SCANCODE_LGUI},      // KEY_LEFTMETA
    {126, SDL_SCANCODE_RGUI},      // KEY_RIGHTMETA
    // The Menu key.
    {127, SDL_SCANCODE_APPLICATION}, // KEY_COMPOSE
    {183, SDL_SCANCODE_F13},         // KEY_F13
    {184, SDL_SCANCODE_F14},         // KEY_F14
    {185, SDL_SCANCODE_F15},         // KEY_F15
    {186, SDL_SCANCODE_F16},         // KEY_F16
    {187, SDL_SCANCODE_F17},         // KEY_F17
    {188, SDL_SCANCODE_F18},         // KEY_F18
    {189, SDL_SCANCODE_F19},         // KEY_F19
    {190, SDL_SCANCODE_F20},         // KEY_F20
    {191, SDL_SCANCODE_F21},         // KEY_F21
    {192, SDL_SCANCODE_F22},         // KEY_F22
    {193, SDL_SCANCODE_F23},         // KEY_F23
    {194, SDL_SCANCODE_F24},         // KEY_F24
};

// XKB keeps the codes below 8 free, so it numbers the evdev codes from there.
constexpr quint32 xkbKeycodeOffset = 8;

} // namespace

SDL_Scancode scancodeFromXkbKeycode(quint32 keycode) {
    if (keycode < xkbKeycodeOffset)
        return SDL_SCANCODE_UNKNOWN;
    return findScancode(evdevKeys, keycode - xkbKeycodeOffset);
}

quint32 xkbKeycodeOfScancode(SDL_Scancode scancode) {
    const quint32 evdevCode = findCode(evdevKeys, scancode);
    return evdevCode == 0 ? 0 : evdevCode + xkbKeycodeOffset;
}
