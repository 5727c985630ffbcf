#include "paths/UserDataBase.h"

#include <QDir>
#include <QStandardPaths>

QString defaultUserDataBase() {
    const QString appData = QDir::fromNativeSeparators(qEnvironmentVariable("APPDATA").trimmed());
    if (!appData.isEmpty())
        return appData;
    // Without APPDATA a bare "/Pelltide" would land at the root of the drive; the per-user
    // data folder is where such a folder belongs on every platform.
    const QString dataFolder =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return dataFolder.isEmpty() ? QDir::homePath() : dataFolder;
}
