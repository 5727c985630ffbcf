#pragma once

#include <QString>

// How many files `folder` holds, hidden ones included, through every folder inside it.
int countFilesUnder(const QString& folder);
