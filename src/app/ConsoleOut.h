#pragma once

#include <QTextStream>

// The one stream every console mode prints its report through (standard output).
QTextStream& consoleOut();
