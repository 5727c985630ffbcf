#pragma once

#include <QString>

// The folder that holds the game's default user folder: APPDATA when it is set, otherwise the
// per-user generic data folder. Never the file system's root.
QString defaultUserDataBase();
