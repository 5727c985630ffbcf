#pragma once

#include <QString>

// The --paths report: which executable, game folder, INI file, seed example and game
// executable this run would use. Always returns exit code 0.
int pathsReport(const QString& iniPath);
