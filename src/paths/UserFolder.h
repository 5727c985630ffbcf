#pragma once

#include <QString>

class IniDocument;

// The game's user folder as the file sets it: USER_DIR, taken from the game folder when
// relative, while the file has an active line for it; the default user folder otherwise.
QString currentUserFolder(const IniDocument& document);
