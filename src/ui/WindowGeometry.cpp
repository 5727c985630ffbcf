/*
 * Keeps the window's geometry as one byte array in the application's default QSettings, read and
 * written under one key.
 */
#include "ui/WindowGeometry.h"

#include <QSettings>
#include <QString>

namespace {

const QString geometryKey = QStringLiteral("window/geometry");

} // namespace

QByteArray savedWindowGeometry() {
    return QSettings().value(geometryKey).toByteArray();
}

void saveWindowGeometry(const QByteArray& geometry) {
    QSettings().setValue(geometryKey, geometry);
}
