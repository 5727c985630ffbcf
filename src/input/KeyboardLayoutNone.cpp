#include "input/KeyboardLayout.h"

// Platforms whose keymap the program does not read: keys are shown by SDL's names there.
struct KeyboardLayout::Platform {};

KeyboardLayout::KeyboardLayout() = default;

KeyboardLayout::~KeyboardLayout() = default;

bool KeyboardLayout::hasKeymap() const {
    return false;
}

QString KeyboardLayout::typedCharacter(int) {
    return {};
}
