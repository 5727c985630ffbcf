#pragma once

#include <QString>

// --inspect: prints what inspecting the image found. 0 when the image is usable, else 1.
int inspectReport(const QString& imagePath);

// --extract: extracts the image into a new folder with a percentage display. 0 on success.
int extractImage(const QString& imagePath, const QString& destination);
