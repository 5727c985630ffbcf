/*
 * Gathers the locations a run with this INI path would use, then prints them on the console
 * stream, one labelled line each. Something missing becomes text in its own line and does not
 * change the exit code.
 */
#include "app/PathsReport.h"

#include "app/ConsoleOut.h"
#include "paths/AppPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

int pathsReport(const QString& iniPath) {
    const QString folder = AppPaths::gameFolder();
    QString executableError;
    // When this path comes back empty, the last line of the report prints executableError in its
    // place.
    const QString executable = AppPaths::findGameExecutable(folder, &executableError);
    const QString example = AppPaths::findSeedExample(iniPath, folder);

    QTextStream& out = consoleOut();
    out << "executable:   " << QDir::toNativeSeparators(QCoreApplication::applicationDirPath())
        << '\n';
    out << "game folder:  " << QDir::toNativeSeparators(folder) << '\n';
    out << "pelltide.ini: " << QDir::toNativeSeparators(iniPath);
    if (!QFileInfo::exists(iniPath))
        out << "   (not there yet)";
    out << '\n';
    out << "seed from:    "
        << (example.isEmpty() ? QStringLiteral("(no pelltide.ini.example found)")
                              : QDir::toNativeSeparators(example))
        << '\n';
    out << "game:         "
        << (executable.isEmpty() ? executableError : QDir::toNativeSeparators(executable)) << '\n';
    out.flush();
    return 0;
}
