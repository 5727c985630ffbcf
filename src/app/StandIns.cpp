#include "app/StandIns.h"

#include "app/ConsoleOut.h"

#include <QApplication>
#include <QDir>
#include <QLabel>

int runUnavailableMode(const char* option) {
    consoleOut() << option << " is not available in this build yet\n";
    consoleOut().flush();
    return 1;
}

int runPlaceholderWindow(const QString& iniPath) {
    QLabel window(QStringLiteral("Settings file: %1").arg(QDir::toNativeSeparators(iniPath)));
    window.setWindowTitle(QStringLiteral("Pelltide Settings"));
    window.setMargin(24);
    window.show();
    return QApplication::exec();
}
