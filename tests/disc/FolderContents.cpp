/*
 * Reads folder trees and a checksum list into containers keyed by relative path, so that a test
 * can compare two trees with plain equality. checksumsOf and fixtureChecksums give the same shape,
 * hex digests by path, one from files on disk and one from the recorded list. Input that cannot be
 * opened ends the test run through qFatal instead of giving a shorter result.
 */
#include "disc/FolderContents.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>

QStringList treeOf(const QString& folder) {
    QStringList entries;
    // QDir::System brings in links whose target is gone, which would otherwise be left out.
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        entries.append(QDir(folder).relativeFilePath(it.next()));
    entries.sort();
    return entries;
}

QMap<QString, QByteArray> checksumsOf(const QString& folder) {
    QMap<QString, QByteArray> sums;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (!file.open(QIODevice::ReadOnly))
            qFatal("cannot read %s", qPrintable(file.fileName()));
        QCryptographicHash hash(QCryptographicHash::Md5);
        hash.addData(&file);
        sums.insert(QDir(folder).relativeFilePath(file.fileName()), hash.result().toHex());
    }
    return sums;
}

QMap<QString, QByteArray> fixtureChecksums(const QString& testData) {
    QFile file(testData + "/z7we.extracted.md5");
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        qFatal("z7we.extracted.md5 is missing");
    QMap<QString, QByteArray> sums;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        // The gap is four characters, two spaces and "./": "ab12  ./sys/boot.bin" gives key
        // "sys/boot.bin" and value "ab12". Lines without it are skipped.
        const qsizetype gap = line.indexOf("  ./");
        if (gap > 0)
            sums.insert(QString::fromUtf8(line.mid(gap + 4)), line.left(gap));
    }
    return sums;
}
