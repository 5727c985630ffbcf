#include "disc/ExtractionPlaces.h"

#include "disc/Platform.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace {

const QLatin1String workingSuffix(".extracting");
const QLatin1String lockSuffix(".lock");
// QLockFile takes over a stale lock through a file of the lock's name plus this.
const QLatin1String staleLockSuffix(".rmlock");
// The hash that keeps a shortened name specific: "-" and 8 hex digits.
constexpr qsizetype hashLength = 9;

// The length of `name` as the file system counts it (bytes, or UTF-16 units on Windows).
qsizetype nameLength(const QString& name) {
    const QByteArray utf8 = name.toUtf8();
    return static_cast<qsizetype>(
        platform::fileNameLength(std::string_view(utf8.constData(), utf8.size())));
}

// The part of every hidden name that stands for the destination.
QString hiddenStem(const QString& folder, const QString& name) {
    const qsizetype longestSuffix =
        std::max(workingSuffix.size(), lockSuffix.size() + staleLockSuffix.size());
    const auto nameLimit =
        static_cast<qsizetype>(platform::longestFileName(folder.toUtf8().constData()));
    const qsizetype room = nameLimit - 1 - longestSuffix;
    if (nameLength(name) <= room)
        return QLatin1Char('.') + name;
    const QByteArray hash =
        QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Sha1).toHex();
    // Cut whole characters until the prefix fits beside the hash.
    QString prefix = name;
    while (!prefix.isEmpty() && nameLength(prefix) > room - hashLength)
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
