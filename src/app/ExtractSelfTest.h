#pragma once

#include <QString>

// --selftest-extract: drives the window's extraction flow on a real image, answering its
// dialogs, and prints one line per check. 0 when every check passed, else 1.
int runExtractSelfTest(const QString& imagePath);
