/*
 * Recognises the game's data and builds the paths inside an extraction. Folder and file names come
 * from the header's constants, so checks and paths agree. Only the two holds functions touch the
 * disk.
 */
#include "paths/GameDataLayout.h"

#include <QFileInfo>

namespace GameDataLayout {

// The character after the game code picks the release: "Z7WP01" is European, and a bare "Z7W" is
// Other.
Release releaseOf(const QString& gameId) {
    const QString code = QLatin1String(gameCode);
    if (gameId.startsWith(code + QLatin1Char('P')))
        return Release::European;
    if (gameId.startsWith(code + QLatin1Char('J')))
        return Release::Japanese;
    if (gameId.startsWith(code + QLatin1Char('E')))
        return Release::American;
    return Release::Other;
}

bool holdsMarkerFile(const QString& folder) {
    const QString marker = QLatin1String(markerFileName);
    return QFileInfo::exists(folder + QLatin1Char('/') + marker) ||
           QFileInfo::exists(folder + QLatin1Char('/') + marker.toUpper());
}

bool holdsFilesFolder(const QString& folder) {
    return QFileInfo::exists(filesFolderIn(folder) + QLatin1Char('/') +
                             QLatin1String(markerFileName));
}

QString filesFolderIn(const QString& extractionFolder) {
    return extractionFolder + QLatin1Char('/') + QLatin1String(filesFolderName);
}

QString sysFolderIn(const QString& extractionFolder) {
    return extractionFolder + QLatin1Char('/') + QLatin1String(sysFolderName);
}

// The ".." stays in the path: "/x/files" gives "/x/files/../sys/boot.bin".
QString bootFileBeside(const QString& filesFolder) {
    return filesFolder + QStringLiteral("/../") + sysFilePath(bootFileName);
}

QString sysFilePath(const char* name) {
    return QLatin1String(sysFolderName) + QLatin1Char('/') + QLatin1String(name);
}

} // namespace GameDataLayout
