#pragma once

#include <QString>
#include <QTextStream>

// Console modes that drive the real settings window without a user, for checking a build.
// Each prints its report on `out` and returns the process exit code.

// Values set through the controls survive a save and a reload; shows what the save changed.
int runSelfTest(QTextStream& out, const QString& iniPath);

// The layout settles after each of `rounds` resizes instead of feeding back into the geometry.
int runStressResize(QTextStream& out, const QString& iniPath, int rounds);

// Renders the window into an image file: optionally on tab N[.N], at WxH, with the help of
// `helpKey` open and with every collapsible section open.
int takeScreenshot(QTextStream& out, const QString& iniPath, const QString& outFile,
                   const QString& tabSpec, const QString& sizeSpec, const QString& helpKey,
                   bool expand);
