#include "settings/IniDocument.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

bool fail(QString* error, const QString& file, const QString& reason) {
    if (error)
        *error = QStringLiteral("%1: %2").arg(file, reason);
    return false;
}

// Overwrites the file's bytes where they are: a write that breaks off leaves it cut short,
// which is why this is only done when the player chose it over not saving at all.
bool writeInPlace(const QString& path, const QByteArray& bytes, QString* error) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
        return fail(error, path, file.errorString());
    if (file.write(bytes) != bytes.size() || !file.flush())
        return fail(error, path, file.errorString());
    return true;
}

} // namespace

bool IniDocument::readFile(const QString& path, QByteArray& bytes, QString* error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(error, QFileInfo(path).fileName(), file.errorString());
    bytes = file.readAll();
    // A read that breaks off must not pass for the whole file: saving that part later
    // would cut the player's file short.
    if (file.error() != QFileDevice::NoError)
        return fail(error, QFileInfo(path).fileName(), file.errorString());
    return true;
}

bool IniDocument::load(const QString& path, QString* error) {
    QByteArray bytes;
    if (!readFile(path, bytes, error))
        return false;
    parse(bytes);
    return true;
}

bool IniDocument::save(const QString& path, QString* error, SaveMode mode) const {
    const QByteArray bytes = toBytes();
    QSaveFile file(path);
    file.setDirectWriteFallback(mode == SaveMode::inPlaceIfFolderRefuses);
    if (!file.open(QIODevice::WriteOnly)) {
        // Qt falls back to the file itself only on Unix; elsewhere (Windows) the file is
        // written in place here, as the player agreed to.
        if (mode == SaveMode::inPlaceIfFolderRefuses)
            return writeInPlace(path, bytes, error);
        return fail(error, path, file.errorString());
    }
    // Without a commit the save file is discarded and the old file stays as it was.
    if (file.write(bytes) != bytes.size() || !file.commit())
        return fail(error, path, file.errorString());
    return true;
}
