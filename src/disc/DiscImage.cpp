/*
 * Inspects a disc image in stages: the path, the container, the disc header, the file table, then
 * a count of its files. A stage that fails sets info.error and returns at once, keeping what the
 * earlier stages found. The disc is usable when its ID begins with the game code and the marker
 * file lies at its root; the reader and the walked tree stay in the result for later use. Two
 * separate helpers give a release its title and read the ID beside an extracted folder.
 */
#include "disc/DiscImage.h"

#include "paths/GameDataLayout.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <array>
#include <cstring>

namespace {

// The part of the disc header an inspection reads: game ID, title and the NKit marker.
constexpr int inspectedHeaderSize = 0x220;
constexpr int titleOffset = 0x20;
constexpr int titleCapacity = 64;
constexpr int nkitOffset = 0x200;

DiscError failure(DiscErrorKind kind, QString value = {}) {
    return DiscError{kind, value.toStdString(), {}};
}

// Counts the files and their bytes into `info`; true when the disc has its marker file. Only
// the marker file at the disc's root marks this game's data.
bool countFiles(const DiscFileTree& files, DiscInfo& info) {
    bool hasMarkerFile = false;
    for (std::size_t position = 0; position < files.size(); ++position) {
        if (files.isDirectory(position))
            continue;
        ++info.fileCount;
        // Lengths are 32-bit values, so the sum is kept in 64 bits: two files of 3 GiB would
        // already wrap a 32-bit total.
        info.totalBytes += files.fileLength(position);
        const std::string_view name = files.name(position);
        // Comparing the lengths first keeps a longer name that merely begins like the marker from
        // matching; letter case is ignored.
        if (files.parent(position) == DiscFileTree::atRoot &&
            name.size() == std::strlen(GameDataLayout::markerFileName) &&
            qstrnicmp(name.data(), GameDataLayout::markerFileName, name.size()) == 0)
            hasMarkerFile = true;
    }
    return hasMarkerFile;
}

} // namespace

InspectedDisc openDiscImage(const QString& path) {
    InspectedDisc disc;
    DiscInfo& info = disc.info;
    const QFileInfo file(path);
    // The order picks the most telling error: isFile() is false for a missing path and for a
    // folder as well, so those two are told apart first.
    if (!file.exists()) {
        info.error = failure(DiscErrorKind::NoSuchFile);
        return disc;
    }
    if (file.isDir()) {
        info.error = failure(DiscErrorKind::IsFolder);
        return disc;
    }
    // A FIFO, device or socket: opening or reading one could wait for ever or never end.
    if (!file.isFile()) {
        info.error = failure(DiscErrorKind::NotRegularFile);
        return disc;
    }

    // UTF-8, the file-name encoding of POSIX systems, and what the reader takes on Windows.
    DiscOpening opening = discOpen(path.toUtf8().constData());
    if (!opening.reader) {
        info.error = std::move(opening.error);
        return disc;
    }
    // From here on the result holds the open reader even if a later step fails, so callers go by
    // info.usable, not by the reader being set.
    disc.reader = std::move(opening.reader);

    std::array<char, inspectedHeaderSize> header{};
    if (disc.reader->read(0, header.size(), header.data()) != inspectedHeaderSize) {
        info.error = failure(DiscErrorKind::HeaderUnreadable);
        return disc;
    }
    info.format = QString::fromLatin1(disc.reader->formatName());
    info.gameId = QString::fromLatin1(header.data(), 6);
    const char* title = header.data() + titleOffset;
    // A title that fills all 64 bytes has no NUL, so the length is bounded by the field.
    info.title = QString::fromLatin1(title, qstrnlen(title, titleCapacity)).trimmed();
    info.nkit = std::memcmp(header.data() + nkitOffset, "NKIT", 4) == 0;

    if (DiscError error = disc.files.load(*disc.reader)) {
        info.error = std::move(error);
        return disc;
    }
    const bool hasMarkerFile = countFiles(disc.files, info);

    if (info.gameId.startsWith(QLatin1String(GameDataLayout::gameCode)) && hasMarkerFile) {
        info.usable = true;
    } else {
        // A readable disc of another game gets an error too, naming its title, or its ID when the
        // title is blank after trimming.
        info.otherGame = true;
        info.error =
            failure(DiscErrorKind::OtherGame, info.title.isEmpty() ? info.gameId : info.title);
    }
    return disc;
}

DiscInfo inspectDiscImage(const QString& path) {
    return openDiscImage(path).info;
}

QString releaseTitle(const QString& gameId) {
    switch (GameDataLayout::releaseOf(gameId)) {
    case GameDataLayout::Release::European:
        return QCoreApplication::translate("DiscImage", "Brindlecup (Europe)");
    case GameDataLayout::Release::Japanese:
        return QCoreApplication::translate("DiscImage", "Pelltide (Japan)");
    case GameDataLayout::Release::American:
        return QCoreApplication::translate("DiscImage", "Pelltide (USA)");
    case GameDataLayout::Release::Other:
        break;
    }
    return gameId;
}

QString extractedFolderGameId(const QString& filesFolder) {
    QFile bootFile(GameDataLayout::bootFileBeside(filesFolder));
    if (!bootFile.open(QIODevice::ReadOnly))
        return {};
    const QByteArray gameId = bootFile.read(6);
    // Fewer than 6 bytes means the boot file is cut short, so even a matching start gives no ID.
    if (gameId.size() != 6 || !gameId.startsWith(GameDataLayout::gameCode))
        return {};
    return QString::fromLatin1(gameId);
}
