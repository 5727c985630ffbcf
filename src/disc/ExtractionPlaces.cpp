#include "disc/ExtractionPlaces.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <climits>
#include <unistd.h>

namespace {

const QLatin1String workingSuffix(".extracting");
const QLatin1String lockSuffix(".lock");
// QLockFile takes over a stale lock through a file of the lock's name plus this.
const QLatin1String staleLockSuffix(".rmlock");
// The hash that keeps a shortened name specific: "-" and 8 hex digits.
constexpr int hashLength = 9;

// The longest name, in bytes, that the folder's file system takes.
qsizetype nameLimit(const QString& folder) {
    const long limit = ::pathconf(QFile::encodeName(folder).constData(), _PC_NAME_MAX);
    return limit > 0 ? limit : NAME_MAX;
}

// The part of every hidden name that stands for the destination.
QString hiddenStem(const QString& folder, const QString& name) {
    const qsizetype longestSuffix =
        std::max(workingSuffix.size(), lockSuffix.size() + staleLockSuffix.size());
    const qsizetype room = nameLimit(folder) - 1 - longestSuffix;
    if (QFile::encodeName(name).size() <= room)
        return QLatin1Char('.') + name;
    const QByteArray hash =
        QCryptographicHash::hash(QFile::encodeName(name), QCryptographicHash::Sha1).toHex();
    // Cut whole characters until the encoded prefix fits beside the hash.
    QString prefix = name;
    while (!prefix.isEmpty() && QFile::encodeName(prefix).size() > room - hashLength)
        prefix.chop(prefix.back().isLowSurrogate() ? 2 : 1);
    return QLatin1Char('.') + prefix + QLatin1Char('-') +
           QString::fromLatin1(hash.left(hashLength - 1));
}

} // namespace

ExtractionPlaces extractionPlaces(const QString& destination) {
    const QFileInfo target(destination);
    const QString folder = target.path();
    const QString stem = hiddenStem(folder, target.fileName());
    return {QDir(folder).filePath(stem + workingSuffix), QDir(folder).filePath(stem + lockSuffix)};
}
