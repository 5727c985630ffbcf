#pragma once

#include <QString>

// --inspect: prints what inspecting the image found. 0 when the image is usable, else 1.
int inspectReport(const QString& imagePath);

// --extract: extracts the image into a new folder with a percentage display. 0 on success, 1
// on failure; SIGINT, SIGTERM or SIGHUP cancel it, which returns 128 + the signal's number.
int extractImage(const QString& imagePath, const QString& destination);
