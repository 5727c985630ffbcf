#pragma once

#include <QString>

// Where the game, its INI file and its data are. The editor is installed beside the game,
// so everything is found from the folder of the running executable; nothing is searched for.
// Paths use "/" inside the program and native separators only when shown.
namespace AppPaths {

// The game's executable inside the game folder.
extern const QString gameExecutableName;

QString gameFolder();
QString defaultIniPath();
QString findSeedExample(const QString& iniPath, const QString& gameFolder);
QString findGameExecutable(const QString& gameFolder, QString* error = nullptr);
QString findGameData(const QString& folder);
bool looksLikeDiscImageName(const QString& name);
QString resolveGamePath(const QString& value);
QString userFolder(const QString& configured);
QString modsFolder(const QString& base, const QString& kind);
bool isSteamDeck();

} // namespace AppPaths
