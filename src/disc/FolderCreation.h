#pragma once

#include <QString>

// Creates the folder `path` inside a folder that must already exist: a missing parent is an
// error, never created, and so is anything already at `path`. On failure `reason` receives
// the system's error text.
bool createFolder(const QString& path, QString* reason);

// Creates the folder `path` with any missing ancestors; a folder already there is fine. On
// failure `reason` receives the system's error text.
bool createFolderPath(const QString& path, QString* reason);
