#pragma once

#include <QString>
#include <QTextStream>

// --selftest-extract: drives the window's extraction flow on a real image, answering its
// dialogs, and prints one line per check on `out`. 0 when every check passed, else 1.
int runExtractSelfTest(QTextStream& out, const QString& imagePath);
