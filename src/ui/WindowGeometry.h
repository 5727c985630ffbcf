#pragma once

#include <QByteArray>

// The window's size and place as the player last left it, kept between sessions in the
// program's settings; empty before the first session ends.
QByteArray savedWindowGeometry();
void saveWindowGeometry(const QByteArray& geometry);
