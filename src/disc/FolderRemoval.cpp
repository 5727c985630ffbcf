#include "disc/FolderRemoval.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

bool removeFolderTree(const QString& path) {
    const QFileInfo entry(path);
    // QDir::removeRecursively does not descend into links it meets inside the folder, but
    // given a link to a folder it empties the folder the link points to.
    if (entry.isSymLink() || (entry.exists() && !entry.isDir()))
        return QFile::remove(path);
    if (!entry.exists())
        return true;
    return QDir(path).removeRecursively();
}
