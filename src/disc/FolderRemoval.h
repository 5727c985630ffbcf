#pragma once

#include <QString>

// Removes whatever is at `path`: a folder with everything in it, a file, or a symbolic link.
// Links are removed as links, never followed, so nothing outside `path` is touched even when
// `path` itself is a link to a folder. True when nothing is left at `path`.
bool removeFolderTree(const QString& path);
