/*
 * Puts extracted game folders and disc images on disk for tests. Loose files go through
 * writeFile(), which creates missing parent folders first; images are built in memory by a
 * DiscImageBuilder and written out by writeDisc(). BesideTheGame records each path it hands out,
 * and clear() deletes what it finds there.
 */
#include "ui/GameFolderFixtures.h"

#include "disc/TestDiscs.h"
#include "paths/AppPaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

const QString testData = QStringLiteral(PELLTIDE_TEST_DATA);

namespace {

constexpr std::uint32_t pastTheEnd = 0x7000000;

bool writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

bool writeDisc(const QString& path, const DiscImageBuilder& disc) {
    return writeDiscBytes(QFile::encodeName(path).toStdString(), disc.build());
}

} // namespace

QString makeExtractedFolder(const QString& folder, const QString& gameId,
                            const QString& markerName) {
    const QString files = folder + QStringLiteral("/files");
    writeFile(files + QLatin1Char('/') + markerName, "[game]\n");
    // The ID is followed by 64 zero bytes, so a six-character ID makes a 70-byte file.
    if (!gameId.isEmpty())
        writeFile(folder + QStringLiteral("/sys/boot.bin"), gameId.toLatin1() + QByteArray(64, 0));
    return files;
}

bool writeOwnDisc(const QString& path, const QString& gameId) {
    return writeDisc(path, ownDisc(gameId.toStdString()));
}

bool writeDamagedTableDisc(const QString& path) {
    DiscImageBuilder disc = ownDisc();
    disc.overrideFileTableOffset(pastTheEnd);
    return writeDisc(path, disc);
}

bool copyFile(const QString& from, const QString& to) {
    // QFile::copy() refuses to overwrite, so an existing target has to go first.
    QFile::remove(to);
    return QFile::copy(from, to);
}

QString BesideTheGame::path(const QString& name) {
    const QString path = AppPaths::gameFolder() + QLatin1Char('/') + name;
    made.append(path);
    return path;
}

void BesideTheGame::clear() {
    for (const QString& path : std::as_const(made)) {
        // path() cannot know what the caller will create, so file or folder is decided only here.
        if (QFileInfo(path).isDir())
            QDir(path).removeRecursively();
        else
            QFile::remove(path);
    }
    made.clear();
}
