#include "app/ConsoleOut.h"

#include <QIODevice>
#include <cstdio>

QTextStream& consoleOut() {
    // Function-local static: created once on first use, even when threads race, and kept
    // until the process ends so late writers never see a dead stream.
    static QTextStream stream(stdout, QIODevice::WriteOnly);
    return stream;
}
