#pragma once

#include <QString>

// What the player reads for a key binding. The file holds SDL's name of the key's position
// ("Z", "Space"); the player knows the key by what their layout prints on it ("Y" on a German
// keyboard) and by its name in their language ("Leertaste"). Keys that type a character are
// labelled with it, read from the current layout; named keys (Space, arrows, Shift, the keypad)
// take the names Qt's own catalogues give them. Where no keymap can be read, a key keeps SDL's
// name, in SDL's own spelling.

// The label of the key SDL reads from `sdlName`, whatever its case; `sdlName` itself when SDL
// reads no key from it.
QString keyLabel(const QString& sdlName);
