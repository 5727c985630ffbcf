/*
 * Counts files in one walk of the tree that doesn't follow links to folders.
 */
#include "paths/FileCount.h"

#include <QDir>
#include <QDirIterator>

int countFilesUnder(const QString& folder) {
    int count = 0;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        ++count;
    }
    return count;
}
