#pragma once

// How the game's data is laid out, in one place: the folder of extracted files and the file
// that marks it, the disc header kept beside it, and the codes of the game's releases.

#include <QString>

namespace GameDataLayout {

// The file at the root of the game's data that tells it apart from any other folder or disc.
// Plain characters, so the disc walk can compare entries with it.
inline constexpr char markerFileName[] = "common.ini";

// An extraction's folder holds the disc's files in "files" and its header files in "sys".
inline constexpr char filesFolderName[] = "files";
inline constexpr char sysFolderName[] = "sys";
inline constexpr char bootFileName[] = "boot.bin";

// The first three characters of every release's game ID.
inline constexpr char gameCode[] = "Z7W";

enum class Release { Other, American, European, Japanese };

// The release a game ID belongs to; Other for any other game or an empty ID.
Release releaseOf(const QString& gameId);

// Whether `folder` holds the marker file, in either letter case.
bool holdsMarkerFile(const QString& folder);

// Whether `folder` is an extraction's folder: its "files" folder holds the marker file.
bool holdsFilesFolder(const QString& folder);

// The "files" and "sys" folders inside an extraction's folder.
QString filesFolderIn(const QString& extractionFolder);
QString sysFolderIn(const QString& extractionFolder);

// "sys/boot.bin" beside an extracted "files" folder.
QString bootFileBeside(const QString& filesFolder);

// "sys/NAME", as an extraction lays out the disc's header files.
QString sysFilePath(const char* name);

} // namespace GameDataLayout
