#include "input/NativeScancodes.h"

namespace {

// The virtual key codes of the Carbon key-code list (HIToolbox's Events.h), which name the
// keys by their place on a US keyboard.
constexpr NativeKey macVirtualKeys[] = {
    {0x00, SDL_SCANCODE_A}, // kVK_ANSI_A
    {0x01, SDL_SCANCODE_S}, // kVK_ANSI_S
    {0x02, SDL_SCANCODE_D}, // kVK_ANSI_D
    {0x03, SDL_SCANCODE_F}, // kVK_ANSI_F
    {0x04, SDL_SCANCODE_H}, // kVK_ANSI_H
    {0x05, SDL_SCANCODE_G}, // kVK_ANSI_G
    {0x06, SDL_SCANCODE_Z}, // kVK_ANSI_Z
    {0x07, SDL_SCANCODE_X}, // kVK_ANSI_X
    {0x08, SDL_SCANCODE_C}, // kVK_ANSI_C
    {0x09, SDL_SCANCODE_V}, // kVK_ANSI_V
    // On an ISO keyboard the key left of 1, which SDL names like the ANSI key there; see
    // kVK_ANSI_Grave below.
    {0x0A, SDL_SCANCODE_GRAVE},        // kVK_ISO_Section
    {0x0B, SDL_SCANCODE_B},            // kVK_ANSI_B
    {0x0C, SDL_SCANCODE_Q},            // kVK_ANSI_Q
    {0x0D, SDL_SCANCODE_W},            // kVK_ANSI_W
    {0x0E, SDL_SCANCODE_E},            // kVK_ANSI_E
    {0x0F, SDL_SCANCODE_R},            // kVK_ANSI_R
    {0x10, SDL_SCANCODE_Y},            // kVK_ANSI_Y
    {0x11, SDL_SCANCODE_T},            // kVK_ANSI_T
    {0x12, SDL_SCANCODE_1},            // kVK_ANSI_1
    {0x13, SDL_SCANCODE_2},            // kVK_ANSI_2
    {0x14, SDL_SCANCODE_3},            // kVK_ANSI_3
    {0x15, SDL_SCANCODE_4},            // kVK_ANSI_4
    {0x16, SDL_SCANCODE_6},            // kVK_ANSI_6
    {0x17, SDL_SCANCODE_5},            // kVK_ANSI_5
    {0x18, SDL_SCANCODE_EQUALS},       // kVK_ANSI_Equal
    {0x19, SDL_SCANCODE_9},            // kVK_ANSI_9
    {0x1A, SDL_SCANCODE_7},            // kVK_ANSI_7
    {0x1B, SDL_SCANCODE_MINUS},        // kVK_ANSI_Minus
    {0x1C, SDL_SCANCODE_8},            // kVK_ANSI_8
    {0x1D, SDL_SCANCODE_0},            // kVK_ANSI_0
    {0x1E, SDL_SCANCODE_RIGHTBRACKET}, // kVK_ANSI_RightBracket
    {0x1F, SDL_SCANCODE_O},            // kVK_ANSI_O
    {0x20, SDL_SCANCODE_U},            // kVK_ANSI_U
    {0x21, SDL_SCANCODE_LEFTBRACKET},  // kVK_ANSI_LeftBracket
    {0x22, SDL_SCANCODE_I},            // kVK_ANSI_I
    {0x23, SDL_SCANCODE_P},            // kVK_ANSI_P
    {0x24, SDL_SCANCODE_RETURN},       // kVK_Return
    {0x25, SDL_SCANCODE_L},            // kVK_ANSI_L
    {0x26, SDL_SCANCODE_J},            // kVK_ANSI_J
    {0x27, SDL_SCANCODE_APOSTROPHE},   // kVK_ANSI_Quote
    {0x28, SDL_SCANCODE_K},            // kVK_ANSI_K
    {0x29, SDL_SCANCODE_SEMICOLON},    // kVK_ANSI_Semicolon
    {0x2A, SDL_SCANCODE_BACKSLASH},    // kVK_ANSI_Backslash
    {0x2B, SDL_SCANCODE_COMMA},        // kVK_ANSI_Comma
    {0x2C, SDL_SCANCODE_SLASH},        // kVK_ANSI_Slash
    {0x2D, SDL_SCANCODE_N},            // kVK_ANSI_N
    {0x2E, SDL_SCANCODE_M},            // kVK_ANSI_M
    {0x2F, SDL_SCANCODE_PERIOD},       // kVK_ANSI_Period
    {0x30, SDL_SCANCODE_TAB},          // kVK_Tab
    {0x31, SDL_SCANCODE_SPACE},        // kVK_Space
    // The key left of 1 on ANSI keyboards. An ISO keyboard reports this code for the key
    // right of the left Shift instead, which SDL leaves unnamed when it can ask the system
    // for the keyboard's type; the code alone cannot tell the two apart.
    {0x32, SDL_SCANCODE_GRAVE},       // kVK_ANSI_Grave
    {0x33, SDL_SCANCODE_BACKSPACE},   // kVK_Delete
    {0x35, SDL_SCANCODE_ESCAPE},      // kVK_Escape
    {0x36, SDL_SCANCODE_RGUI},        // kVK_RightCommand
    {0x37, SDL_SCANCODE_LGUI},        // kVK_Command
    {0x38, SDL_SCANCODE_LSHIFT},      // kVK_Shift
    {0x39, SDL_SCANCODE_CAPSLOCK},    // kVK_CapsLock
    {0x3A, SDL_SCANCODE_LALT},        // kVK_Option
    {0x3B, SDL_SCANCODE_LCTRL},       // kVK_Control
    {0x3C, SDL_SCANCODE_RSHIFT},      // kVK_RightShift
    {0x3D, SDL_SCANCODE_RALT},        // kVK_RightOption
    {0x3E, SDL_SCANCODE_RCTRL},       // kVK_RightControl
    {0x40, SDL_SCANCODE_F17},         // kVK_F17
    {0x41, SDL_SCANCODE_KP_PERIOD},   // kVK_ANSI_KeypadDecimal
    {0x43, SDL_SCANCODE_KP_MULTIPLY}, // kVK_ANSI_KeypadMultiply
    {0x45, SDL_SCANCODE_KP_PLUS},     // kVK_ANSI_KeypadPlus
    // The key in Num Lock's place on a Mac keypad.
    {0x47, SDL_SCANCODE_NUMLOCKCLEAR}, // kVK_ANSI_KeypadClear
    {0x4B, SDL_SCANCODE_KP_DIVIDE},    // kVK_ANSI_KeypadDivide
    {0x4C, SDL_SCANCODE_KP_ENTER},     // kVK_ANSI_KeypadEnter
    {0x4E, SDL_SCANCODE_KP_MINUS},     // kVK_ANSI_KeypadMinus
    {0x4F, SDL_SCANCODE_F18},          // kVK_F18
    {0x50, SDL_SCANCODE_F19},          // kVK_F19
    {0x51, SDL_SCANCODE_KP_EQUALS},    // kVK_ANSI_KeypadEquals
    {0x52, SDL_SCANCODE_KP_0},         // kVK_ANSI_Keypad0
    {0x53, SDL_SCANCODE_KP_1},         // kVK_ANSI_Keypad1
    {0x54, SDL_SCANCODE_KP_2},         // kVK_ANSI_Keypad2
    {0x55, SDL_SCANCODE_KP_3},         // kVK_ANSI_Keypad3
    {0x56, SDL_SCANCODE_KP_4},         // kVK_ANSI_Keypad4
    {0x57, SDL_SCANCODE_KP_5},         // kVK_ANSI_Keypad5
    {0x58, SDL_SCANCODE_KP_6},         // kVK_ANSI_Keypad6
    {0x59, SDL_SCANCODE_KP_7},         // kVK_ANSI_Keypad7
    {0x5A, SDL_SCANCODE_F20},          // kVK_F20
    {0x5B, SDL_SCANCODE_KP_8},         // kVK_ANSI_Keypad8
    {0x5C, SDL_SCANCODE_KP_9},         // kVK_ANSI_Keypad9
    {0x5F, SDL_SCANCODE_KP_COMMA},     // kVK_JIS_KeypadComma
    {0x60, SDL_SCANCODE_F5},           // kVK_F5
    {0x61, SDL_SCANCODE_F6},           // kVK_F6
    {0x62, SDL_SCANCODE_F7},           // kVK_F7
    {0x63, SDL_SCANCODE_F3},           // kVK_F3
    {0x64, SDL_SCANCODE_F8},           // kVK_F8
    {0x65, SDL_SCANCODE_F9},           // kVK_F9
    {0x67, SDL_SCANCODE_F11},          // kVK_F11
    // Apple's extended keyboards print F13 to F15 where a PC keyboard has Print Screen,
    // Scroll Lock and Pause, and SDL names these keys as the PC keys.
    {0x69, SDL_SCANCODE_PRINTSCREEN}, // kVK_F13
    {0x6A, SDL_SCANCODE_F16},         // kVK_F16
    {0x6B, SDL_SCANCODE_SCROLLLOCK},  // kVK_F14
    {0x6D, SDL_SCANCODE_F10},         // kVK_F10
    // The Menu key of a PC keyboard.
    {0x6E, SDL_SCANCODE_APPLICATION}, // kVK_ContextualMenu
    {0x6F, SDL_SCANCODE_F12},         // kVK_F12
    {0x71, SDL_SCANCODE_PAUSE},       // kVK_F15
    // Insert on a PC keyboard.
    {0x72, SDL_SCANCODE_INSERT},   // kVK_Help
    {0x73, SDL_SCANCODE_HOME},     // kVK_Home
    {0x74, SDL_SCANCODE_PAGEUP},   // kVK_PageUp
    {0x75, SDL_SCANCODE_DELETE},   // kVK_ForwardDelete
    {0x76, SDL_SCANCODE_F4},       // kVK_F4
    {0x77, SDL_SCANCODE_END},      // kVK_End
    {0x78, SDL_SCANCODE_F2},       // kVK_F2
    {0x79, SDL_SCANCODE_PAGEDOWN}, // kVK_PageDown
    {0x7A, SDL_SCANCODE_F1},       // kVK_F1
    {0x7B, SDL_SCANCODE_LEFT},     // kVK_LeftArrow
    {0x7C, SDL_SCANCODE_RIGHT},    // kVK_RightArrow
    {0x7D, SDL_SCANCODE_DOWN},     // kVK_DownArrow
    {0x7E, SDL_SCANCODE_UP},       // kVK_UpArrow
};

} // namespace

SDL_Scancode scancodeFromMacVirtualKey(quint32 virtualKey) {
    return findScancode(macVirtualKeys, virtualKey);
}
