#pragma once

// The disc's header files that an extracted game folder keeps under "sys", sized from the
// disc header, the apploader header and the main program header.

#include "disc/DiscError.h"
#include "disc/DiscReader.h"

#include <QList>
#include <QString>
#include <QtGlobal>

struct SysFile {
    QString relativePath; // "sys/boot.bin" and so on
    qint64 offset = 0;    // on the disc
    qint64 size = 0;
};

// The five header files in the order they are written.
DiscError readSysFiles(DiscReader& reader, QList<SysFile>& files);
